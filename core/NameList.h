// ";"-separated name lists: the persisted parameter name chunks and the version
// file's "EncryptedKeys".
#pragma once

#include <string>
#include <vector>

namespace core {

inline constexpr std::size_t kNamesPerChunk = 20;

// The pieces between separators, empty ones kept, so that two lists split
// alike pair by position ("a;;b" gives a, "", b).
std::vector<std::wstring> SplitKeepingEmpty(const std::wstring& text, wchar_t separator);

// The pieces between separators, empty pieces dropped.
std::vector<std::wstring> SplitNonEmpty(const std::wstring& text, wchar_t separator);

// Number of chunks for a number of names: (count + 19) / 20.
std::size_t NameChunkCount(std::size_t names);

// Consecutive runs of 20 names, each name followed by ";".
std::vector<std::wstring> BuildNameChunks(const std::vector<std::wstring>& names);

// Longest registry value name, so the longest persistable parameter name.
inline constexpr std::size_t kMaxValueName = 16383;

// A name that survives a save and a load: not empty, without ";", not longer
// than a registry value name, and not one of the list values it would
// overwrite ("ItemIntCount", "ItemStrCount", "ItemIntIndex<n>", "ItemStrIndex<n>",
// compared ignoring case as registry value names are).
bool IsPersistableName(const std::wstring& name);

}  // namespace core
