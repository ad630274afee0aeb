/*
 * Splits and joins backslash-separated paths purely as text, without touching the file system.
 */
#include "SkinFolderPath.h"

namespace core {

std::wstring FolderOfAbsolutePath(const std::wstring& path) {
  const std::size_t lastBackslash = path.find_last_of(L'\\');
  if (lastBackslash == std::wstring::npos) return std::wstring();
  std::wstring folder = path.substr(0, lastBackslash);
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder + L"\\";
}

std::wstring JoinFolderAndName(const std::wstring& folder, const std::wstring& name) {
  // An empty folder takes the other path, so the result starts with a backslash.
  if (!folder.empty() && folder.back() == L'\\') return folder + name;
  return folder + L"\\" + name;
}

}  // namespace core
