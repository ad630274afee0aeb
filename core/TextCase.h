// Case-insensitive comparison. Names from skins and commands fold A-Z only;
// what users type is compared by a function the caller passes, which on the
// platform folds all of Unicode.
#pragma once

#include <cstddef>
#include <string>

namespace core {

// Whether count UTF-16 units at a and at b are equal without regard to case.
using CaseInsensitiveEquals = bool (*)(const wchar_t* a, const wchar_t* b, std::size_t count);

inline wchar_t FoldAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// The text with a-z upper-cased, as names are kept that compare in any case.
inline std::wstring UpperAscii(std::wstring text) {
  for (wchar_t& c : text) {
    if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
  }
  return text;
}

inline bool AsciiCaseInsensitiveEquals(const wchar_t* a, const wchar_t* b, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

inline bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b, CaseInsensitiveEquals equals) {
  return a.size() == b.size() && equals(a.data(), b.data(), a.size());
}

inline bool EqualsIgnoringCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

}  // namespace core
