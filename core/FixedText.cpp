/*
 * Both copies turn away a null or zero-sized field, then leave the writing to CopyPrefix, which
 * needs a length below the capacity to have room for the terminator.
 */
#include "FixedText.h"

namespace core {
namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

void CopyPrefix(wchar_t* field, const std::wstring& text, std::size_t length) {
  text.copy(field, length);
  field[length] = L'\0';
}

}  // namespace

bool CopyWholeText(wchar_t* field, std::size_t capacity, const std::wstring& text) {
  if (field == nullptr || capacity == 0) return false;
  if (text.size() >= capacity) {
    field[0] = L'\0';
    return false;
  }
  CopyPrefix(field, text, text.size());
  return true;
}

void CopyCutText(wchar_t* field, std::size_t capacity, const std::wstring& text) {
  if (field == nullptr || capacity == 0) return;
  std::size_t length = text.size();
  if (length >= capacity) {
    length = capacity - 1;
    // With capacity 3, "a" plus a surrogate pair is cut to "a" alone.
    if (length > 0 && IsHighSurrogate(text[length - 1])) --length;
  }
  CopyPrefix(field, text, length);
}

}  // namespace core
