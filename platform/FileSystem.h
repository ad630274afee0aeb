// Paths and files as the platform reports them.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

// The full file name of a module (null: the program) as Windows writes it,
// cut to MAX_PATH - 1 characters; complete, when given, tells whether the name
// was had at all and fit.
std::wstring ModuleFilePath(HMODULE module, bool* complete = nullptr);
// The host executable's folder (not this library's), with a trailing
// backslash; empty when the executable's name does not fit MAX_PATH.
std::wstring ProgramFolder();
// Whether a file or folder of that name exists.
bool PathExists(const std::wstring& path);
// What a file is now: its size and last write time.
struct FileStamp {
  ULONGLONG size = 0;
  ULONGLONG written = 0;
  bool operator==(const FileStamp& other) const { return size == other.size && written == other.written; }
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};
// False when the file's attributes cannot be read.
bool ReadFileStamp(const std::wstring& path, FileStamp* stamp);
// The first maxBytes bytes of a file (all of a smaller one); nothing when it
// cannot be opened for reading.
std::optional<std::string> ReadFileBytes(const std::wstring& path, std::size_t maxBytes);
