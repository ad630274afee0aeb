// File names in skins are relative to a folder (the skin's, or for extension
// images the Default skin's) and are joined to it as they are written. Where
// such a name leads.
#pragma once

#include <string>

namespace core {

enum class SkinPathPlace {
  Inside,   // stays in the folder or below it
  Rooted,   // names a drive: joined to a folder it names no file at all
  Outside,  // climbs above the folder with ".."
};

// "\" and "/" both separate, and repeated ones count as one (the folder ends
// in a backslash, so a leading one only doubles it); "." stays, ".." goes up.
SkinPathPlace PlaceOfSkinPath(const std::wstring& path);

// What the engine accepts for extension images: not empty, relative and
// without any ".." step.
bool IsPlainRelativePath(const std::wstring& path);

}  // namespace core

namespace core {

// A folder as a user gave it, ending in the separator it already uses ("\"
// unless it holds only "/"), so that joined names read as the user wrote it.
std::wstring WithTrailingSeparator(const std::wstring& folder);

}  // namespace core
