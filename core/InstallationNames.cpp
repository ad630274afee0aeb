/*
 * Decides whether names can serve as folder or registry paths, answering yes or no without
 * altering them. Folder components go through IsUsableNameComponent, so ".." is refused at every
 * level; registry components are checked only for length and control characters.
 */
#include "InstallationNames.h"

#include "NameList.h"

namespace core {

namespace {

bool HasControlCharacter(const std::wstring& text) {
  for (wchar_t c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

bool IsUsableNameComponent(const std::wstring& name) {
  if (name.empty() || name.size() > kMaxNameComponent || HasControlCharacter(name)) return false;
  if (name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos) return false;
  if (name == L"." || name == L"..") return false;
  const wchar_t last = name.back();
  return last != L'.' && last != L' ';
}

bool IsUsableRegistryPath(const std::wstring& path) {
  if (path.empty()) return false;
  // Empty components are kept so that a leading, trailing or doubled backslash shows up as one and
  // is refused.
  for (const std::wstring& component : SplitKeepingEmpty(path, L'\\')) {
    if (component.empty() || component.size() > kMaxNameComponent || HasControlCharacter(component)) return false;
  }
  return true;
}

bool IsUsableRelativeFolder(const std::wstring& path) {
  if (path.empty()) return false;
  // Just one trailing backslash is dropped; a second one would leave an empty last component,
  // which fails below.
  const std::wstring trimmed = path.back() == L'\\' ? path.substr(0, path.size() - 1) : path;
  if (trimmed.empty()) return false;
  for (const std::wstring& component : SplitKeepingEmpty(trimmed, L'\\')) {
    if (!IsUsableNameComponent(component)) return false;
  }
  return true;
}

}  // namespace core
