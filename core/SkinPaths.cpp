/*
 * Judges skin file names as text, without touching the disk, by splitting them into steps and
 * counting their depth; it also ends folder names in a separator.
 */
#include "SkinPaths.h"

#include <vector>

namespace core {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

std::vector<std::wstring> Steps(const std::wstring& path) {
  std::vector<std::wstring> steps(1);
  for (wchar_t c : path) {
    if (IsSeparator(c)) {
      steps.emplace_back();
    } else {
      steps.back() += c;
    }
  }
  return steps;
}

}  // namespace

SkinPathPlace PlaceOfSkinPath(const std::wstring& path) {
  if (path.find(L':') != std::wstring::npos) return SkinPathPlace::Rooted;
  int depth = 0;
  for (const std::wstring& step : Steps(path)) {
    if (step == L"..") {
      // Tested at each step, so "a/../../b" (depth 1, 0, -1) is Outside although its last step
      // goes down again.
      if (--depth < 0) return SkinPathPlace::Outside;
    } else if (!step.empty() && step != L".") {
      ++depth;
    }
  }
  return SkinPathPlace::Inside;
}

bool IsPlainRelativePath(const std::wstring& path) {
  if (path.empty() || IsSeparator(path[0]) || PlaceOfSkinPath(path) == SkinPathPlace::Rooted) return false;
  for (const std::wstring& step : Steps(path)) {
    if (step == L"..") return false;
  }
  return true;
}

}  // namespace core

namespace core {

std::wstring WithTrailingSeparator(const std::wstring& folder) {
  if (!folder.empty() && (folder.back() == L'\\' || folder.back() == L'/')) return folder;
  // A folder name that holds no separator, or both kinds, gets a backslash.
  const bool slashes = folder.find(L'/') != std::wstring::npos && folder.find(L'\\') == std::wstring::npos;
  return folder + (slashes ? L'/' : L'\\');
}

}  // namespace core
