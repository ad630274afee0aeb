// Rules for the names a version file gives the product. They become a registry
// key path and a folder below the all-users data folder, so a name that is
// empty, cut, or able to climb out of its place is refused instead of used.
#pragma once

#include <string>

namespace core {

// Longest name a registry key or a folder may have in one component.
inline constexpr std::size_t kMaxNameComponent = 255;

// A product or company name: 1 to 255 characters, no control character, none
// of \ / : * ? " < > |, not "." or "..", no trailing dot or space (Windows
// drops those from folder names, so the folder would differ from the name).
bool IsUsableNameComponent(const std::wstring& name);

// A registry key path below HKEY_CURRENT_USER: components separated by single
// backslashes, none empty, each at most 255 characters without control
// characters; no leading or trailing backslash.
bool IsUsableRegistryPath(const std::wstring& path);

// A folder path relative to a base folder: usable name components separated
// by single backslashes, optionally ending with one backslash.
bool IsUsableRelativeFolder(const std::wstring& path);

}  // namespace core
