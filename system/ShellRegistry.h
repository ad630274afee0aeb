// What the shell integration reads and writes through its owner: text values
// of the registry, and the product's name.
#pragma once

#include <windows.h>

#include <string>

class IShellRegistry {
 public:
  // A text value below root; an empty key path names the product's own key.
  // Empty when the key or the value is missing or is no text.
  virtual std::wstring ReadText(HKEY root, const wchar_t* keyPath, const wchar_t* name) = 0;
  // Writes a text value, making the key when it is missing; what the registry
  // answered (ERROR_ACCESS_DENIED when the user may not write there).
  virtual LONG WriteText(HKEY root, const wchar_t* keyPath, const wchar_t* name, const wchar_t* value) = 0;
  // Deletes a value of an existing key; what the registry answered.
  virtual LONG DeleteText(HKEY root, const wchar_t* keyPath, const wchar_t* name) = 0;
  // The product's name ("AppName"), under which it starts with Windows.
  virtual std::wstring ProductName() = 0;

 protected:
  ~IShellRegistry() = default;
};
