// Bitmaps shared by every caller (button strips, progress pictures) and owned
// until the module unloads, made again when their file changes: a skin edited
// while it is shown takes the new picture on its next application.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GdiObjects.h"

namespace nsSkin {

// What a file is now: its size and last write time.
struct FileStamp {
  ULONGLONG size = 0;
  ULONGLONG written = 0;
  bool operator==(const FileStamp& other) const { return size == other.size && written == other.written; }
  bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// False when the file's attributes cannot be read.
bool ReadFileStamp(const std::wstring& path, FileStamp* stamp);

template <typename Key>
class CSharedBitmaps {
 public:
  // The bitmap of key, made by make() from the file at path on first use and
  // again once the file changed; none (nothing kept) when make() fails. A
  // bitmap given out earlier stays valid: callers may still draw with it.
  template <typename Make>
  CBitmap* Get(const Key& key, const std::wstring& path, Make make) {
    FileStamp stamp;
    const bool stamped = ReadFileStamp(path, &stamp);
    const auto found = m_entries.find(key);
    if (found != m_entries.end() && (!stamped || found->second.stamp == stamp)) return found->second.bitmap.get();
    auto bitmap = std::make_unique<CBitmap>(make());
    if (bitmap->IsNull()) return nullptr;
    CBitmap* shared = bitmap.get();
    if (found != m_entries.end()) {
      m_retired.push_back(std::move(found->second.bitmap));
      found->second = Entry{stamp, std::move(bitmap)};
    } else {
      m_entries.emplace(key, Entry{stamp, std::move(bitmap)});
    }
    return shared;
  }

 private:
  struct Entry {
    FileStamp stamp;
    std::unique_ptr<CBitmap> bitmap;
  };
  std::map<Key, Entry> m_entries;
  std::vector<std::unique_ptr<CBitmap>> m_retired;
};

}  // namespace nsSkin
