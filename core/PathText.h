// Windows paths as plain text: the backslash at a folder's end, and the folder
// and name parts of a path.
#pragma once

#include <string>

namespace core {

// The folder with one backslash at its end: one is added when it has none
// ("" becomes "\").
std::wstring WithTrailingBackslash(std::wstring folder);
// The folder without the backslash at its end, when it has one; only one goes.
std::wstring WithoutTrailingBackslash(std::wstring folder);
// The folder without any backslash at its end ("C:\a\\" becomes "C:\a").
std::wstring WithoutTrailingBackslashes(std::wstring folder);

// What comes before the last backslash of a path, with that backslash
// ("C:\a\b.dll" gives "C:\a\"); empty for a path without a backslash.
std::wstring FolderPart(const std::wstring& path);
// What comes after the last backslash of a path ("C:\a\b.dll" gives
// "b.dll"); the whole path when it has no backslash.
std::wstring NamePart(const std::wstring& path);

}  // namespace core
