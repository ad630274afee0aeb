// What the player's executives received, in order: one line per command,
// "name type value", the value being the context's value (or its text).
// The lines are kept only for a session that writes them: a person's
// session may run for hours, and its commands are only counted.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ICommandExecutive.h"

class CCommandLog {
 public:
  explicit CCommandLog(bool keepLines) : m_keepLines(keepLines) {}

  void Add(const wchar_t* dialog, LPCWSTR name, LONG type, const CommandContext* context);
  // The commands received.
  std::size_t Count() const { return m_count; }
  // Their lines, when they are kept.
  const std::vector<std::wstring>& Lines() const { return m_lines; }
  // The lines as UTF-8 text, one a line.
  std::string Text() const;

 private:
  bool m_keepLines;
  std::size_t m_count = 0;
  std::vector<std::wstring> m_lines;
};
