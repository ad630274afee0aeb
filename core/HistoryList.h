// The combo boxes' history: a text file of one entry per line, newest last in
// the file and first in the list. The list keeps at most ten entries, none
// empty and none twice (compared ignoring ASCII case, as the C runtime's
// case-insensitive comparison does for multibyte text).
#pragma once

#include <string>
#include <vector>

namespace core {

inline constexpr std::size_t kMaxHistoryEntries = 10;

// The entries of a history file's text (line feeds, with or without carriage
// returns): the file's non-empty lines from the last to the first, the first
// of equal entries kept, at most ten.
std::vector<std::wstring> ParseHistoryText(const std::wstring& text);

// The text a history file holds for entries: at most the first ten, from the
// last to the first, each followed by a line break.
std::wstring HistoryText(const std::vector<std::wstring>& entries);

}  // namespace core
