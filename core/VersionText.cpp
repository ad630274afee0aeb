/*
 * Turns comma-separated version texts into dotted ones in two replacement passes.
 */
#include "VersionText.h"

namespace core {

std::wstring ReplaceAll(std::wstring text, const std::wstring& pattern, const std::wstring& replacement) {
  if (pattern.empty()) return text;
  std::size_t position = 0;
  while ((position = text.find(pattern, position)) != std::wstring::npos) {
    text.replace(position, pattern.size(), replacement);
    // Steps over the inserted text, so a replacement containing the pattern is not matched again.
    position += replacement.size();
  }
  return text;
}

std::wstring DottedVersion(const std::wstring& fileVersion) {
  // The longer pattern goes first; otherwise "2, 0" would become "2. 0".
  return ReplaceAll(ReplaceAll(fileVersion, L", ", L"."), L",", L".");
}

}  // namespace core
