/*
 * Normalises a path to a folder ending in a backslash, then cuts a prefix at each later backslash,
 * parents first. "C:\a\b.txt" gives the folder "C:\a\" and the prefixes "C:" and "C:\a".
 */
#include "FolderCreation.h"

namespace core {

FolderCreationPlan PlanFolderCreation(const std::wstring& path) {
  FolderCreationPlan plan;
  std::wstring folder = path;
  const std::size_t lastSlash = folder.rfind(L'\\');
  const std::size_t nameStart = lastSlash == std::wstring::npos ? 0 : lastSlash + 1;
  if (folder.find(L'.', nameStart) != std::wstring::npos) folder.erase(nameStart);
  if (folder.empty() || folder.back() != L'\\') folder.push_back(L'\\');
  plan.folder = folder;

  std::size_t position;
  if (folder.compare(0, 2, L"\\\\") == 0) {
    // Skip "\\server\share\": the walk begins at the backslash after the share.
    const std::size_t serverEnd = folder.find(L'\\', 2);
    const std::size_t shareEnd = serverEnd == std::wstring::npos ? serverEnd : folder.find(L'\\', serverEnd + 1);
    // Without a complete server and share there is nothing to create, so the prefixes stay empty.
    if (shareEnd == std::wstring::npos) return plan;
    position = folder.find(L'\\', shareEnd + 1);
  } else {
    position = folder.find(L'\\');
  }
  while (position != std::wstring::npos) {
    // A path starting with a single backslash would otherwise yield an empty prefix.
    if (position > 0) plan.prefixes.push_back(folder.substr(0, position));
    position = folder.find(L'\\', position + 1);
  }
  return plan;
}

}  // namespace core
