// The combo boxes' history: a text file of one entry per line, newest last in
// the file and first in the list. The list keeps at most ten entries, none
// empty and none twice (compared without regard to case by the comparison
// the caller passes).
#pragma once

#include <string>
#include <vector>

#include "TextCase.h"

namespace core {

inline constexpr std::size_t kMaxHistoryEntries = 10;
// The most of a history file that is read: its end, where the newest entries
// are. Ten entries of what people type fit many times over.
inline constexpr std::size_t kMaxHistoryFileBytes = 64 * 1024;

// The bytes of a history file that hold its text, as the file's code page
// encodes it: up to the first end-of-file mark (Ctrl+Z, as text mode reads),
// without NUL bytes (no entry can hold one). When only the file's last bytes
// were read (cutAtFront), the text starts after the first line feed, so no
// entry is the tail of a line.
std::string HistoryFileText(std::string bytes, bool cutAtFront);

// The entries of a history file's text (line feeds, with or without carriage
// returns): the file's non-empty lines from the last to the first, the first
// of equal entries kept, at most ten.
std::vector<std::wstring> ParseHistoryText(const std::wstring& text, CaseInsensitiveEquals equals);

// The text a history file holds for entries: at most the first ten, from the
// last to the first, each followed by a line break.
std::wstring HistoryText(const std::vector<std::wstring>& entries);

}  // namespace core
