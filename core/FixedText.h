// Copying texts into fixed, zero-terminated character fields of records that
// cross module boundaries.
#pragma once

#include <cstddef>
#include <string>

namespace core {

// Copies the whole text when it fits (with its terminator) and answers true.
// A text that does not fit leaves the field empty and answers false: a cut
// path could name another file.
bool CopyWholeText(wchar_t* field, std::size_t capacity, const std::wstring& text);

// Copies as much of a display text as fits, never splitting a UTF-16
// surrogate pair.
void CopyCutText(wchar_t* field, std::size_t capacity, const std::wstring& text);

template <std::size_t N>
bool CopyWholeText(wchar_t (&field)[N], const std::wstring& text) {
  return CopyWholeText(field, N, text);
}

template <std::size_t N>
void CopyCutText(wchar_t (&field)[N], const std::wstring& text) {
  CopyCutText(field, N, text);
}

}  // namespace core
