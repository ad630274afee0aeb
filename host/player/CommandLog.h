// What the player's executives received, in order: one line per command,
// "name type value", the value being the context's value (or its text).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ICommandExecutive.h"

class CCommandLog {
 public:
  void Add(const wchar_t* dialog, LPCWSTR name, LONG type, const CommandContext* context);
  const std::vector<std::wstring>& Lines() const { return m_lines; }
  // The lines as UTF-8 text, one a line.
  std::string Text() const;

 private:
  std::vector<std::wstring> m_lines;
};
