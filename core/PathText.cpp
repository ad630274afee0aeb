#include "PathText.h"

namespace core {

std::wstring WithTrailingBackslash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'\\') folder.push_back(L'\\');
  return folder;
}

std::wstring WithoutTrailingBackslash(std::wstring folder) {
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder;
}

std::wstring WithoutTrailingBackslashes(std::wstring folder) {
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return folder;
}

// npos + 1 is 0: without a backslash the folder part is empty and the name
// part is everything.
std::wstring FolderPart(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\') + 1); }

std::wstring NamePart(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

}  // namespace core
