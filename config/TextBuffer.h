// Texts handed out through a caller's buffer.
#pragma once

#include <cwchar>
#include <string_view>

// Copies a text cut to fit the buffer with its NUL; nothing for a null or empty buffer.
inline void CopyToBuffer(std::wstring_view text, wchar_t* buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  const std::size_t count =
      text.size() < static_cast<std::size_t>(size) ? text.size() : static_cast<std::size_t>(size) - 1;
  wmemcpy(buffer, text.data(), count);
  buffer[count] = L'\0';
}
