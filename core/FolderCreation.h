// Which folders to create so that a folder path exists.
#pragma once

#include <string>
#include <vector>

namespace core {

struct FolderCreationPlan {
  // The folder that must exist afterwards. A last name containing a dot is
  // taken for a file name and dropped, so only its parent is made.
  std::wstring folder;
  // Prefixes of that folder in creation order, each without trailing backslash.
  // A UNC path starts below its \\server\share root; a drive path at its first
  // backslash (the drive itself comes first and already exists).
  std::vector<std::wstring> prefixes;
};

FolderCreationPlan PlanFolderCreation(const std::wstring& path);

}  // namespace core
