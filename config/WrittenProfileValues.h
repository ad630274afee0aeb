// What this process last wrote to a profile file, for as long as the file
// stays exactly as those writes left it. A profile write rewrites the whole
// file (about 5 ms once it holds a thousand sections), even one that stores
// the value the file holds already, which changes nothing: such a write is
// left out. Anything that changed the file since (another writer, this
// process through another path) makes every value unknown again.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "FileSystem.h"

class CWrittenProfileValues {
 public:
  // Before each write to file: whether it holds value under section and key
  // because a write of this process put it there and nothing changed the
  // file since. (A writer that changes the file between this look and the
  // write goes unseen, as two processes writing one profile file at once
  // lose one of their writes anyway.)
  bool Holds(const std::wstring& file, LPCWSTR section, LPCWSTR key, LPCWSTR value);
  // After each write to file, with its result.
  void Wrote(const std::wstring& file, LPCWSTR section, LPCWSTR key, LPCWSTR value, BOOL written);

 private:
  // A file as it is now: its stamp and a hash of its bytes (a stamp alone
  // misses changes within the time resolution of some file systems).
  struct FileState {
    FileStamp stamp;
    std::size_t contentHash = 0;
    bool operator==(const FileState& other) const { return stamp == other.stamp && contentHash == other.contentHash; }
  };
  static bool ReadState(const std::wstring& file, FileState* state);
  void Forget();

  std::wstring m_file;
  bool m_known = false;  // m_state is what the file was after the last write remembered
  FileState m_state;
  std::unordered_map<std::wstring, std::wstring> m_values;  // by the folded section and key
};
