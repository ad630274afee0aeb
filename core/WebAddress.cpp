#include "WebAddress.h"

#include "TextCase.h"

namespace core {

namespace {

bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Blanks split a command line; quotes end an argument; control characters
// (C0, DEL, C1) have no place in an address.
bool MayAppearInAddress(wchar_t c) { return c > L' ' && c != L'"' && (c < 0x7F || c > 0x9F); }

}  // namespace

bool IsWebAddress(const std::wstring& text) {
  std::size_t host = 0;
  if (StartsWithIgnoringCase(text, L"http://")) {
    host = 7;
  } else if (StartsWithIgnoringCase(text, L"https://")) {
    host = 8;
  } else {
    return false;
  }
  if (host >= text.size() || text[host] == L'/') return false;
  for (const wchar_t c : text) {
    if (!MayAppearInAddress(c)) return false;
  }
  return true;
}

}  // namespace core
