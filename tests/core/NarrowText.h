// Wide test texts in failure messages.
#pragma once

#include <string>

// The text with every character outside printable ASCII shown as "?".
inline std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  return narrow;
}
