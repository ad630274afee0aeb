// Folders of skin definition files, as plain text on an absolute path.
#pragma once

#include <string>

namespace core {

// The folder of an absolute path with exactly one trailing backslash: the
// last component goes (a path ending in a backslash has an empty one), so do
// the backslashes before it, then one is put back. "C:\Skins\Blue\skin.ini" -> "C:\Skins\Blue\",
// "C:\skin.ini" -> "C:\". Empty for a text without any backslash.
std::wstring FolderOfAbsolutePath(const std::wstring& path);

// folder + one backslash + name, without doubling a backslash the folder
// already ends with.
std::wstring JoinFolderAndName(const std::wstring& folder, const std::wstring& name);

}  // namespace core
