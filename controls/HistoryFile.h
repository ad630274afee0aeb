// The file in which editable combo boxes keep what was typed into them:
// "config\HistroyRecord.bin" beside the host program, one entry per line, the
// newest last, text in code page 936 (simplified Chinese). The code page is
// used for this file only; the process's C runtime locale is never changed.
#pragma once

#include <string>
#include <vector>

namespace nsSkin {

// The history file's path: the host program's folder + "config\HistroyRecord.bin";
// empty when the host's path does not fit MAX_PATH.
std::wstring HistoryFilePath();

// The file's entries, newest first, at most ten, no two equal ignoring case.
// Only the file's last part is read when it is large. False (and no entries)
// when the file cannot be opened or read.
bool ReadHistoryFile(const std::wstring& path, std::vector<std::wstring>* entries);

// Writes at most the first ten entries, newest last. The file is replaced
// whole or not at all: a write that fails leaves the previous file. False
// when it cannot be written (no rights, no such folder); characters the code
// page lacks are written as "?".
bool WriteHistoryFile(const std::wstring& path, const std::vector<std::wstring>& entries);

}  // namespace nsSkin
