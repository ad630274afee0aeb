// Bitmaps shared by every caller (button strips, progress pictures), made
// again when their file changes: a skin edited while it is shown takes the
// new picture on its next application. The cache holds the bitmap of each
// file as it is now; one it replaced lives while a caller still holds it.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "FileSystem.h"
#include "GdiObjects.h"

namespace nsSkin {

template <typename Key>
class CSharedBitmaps {
 public:
  // The bitmap of key, made by make() from the file at path on first use and
  // again once the file changed; none (nothing kept) when make() fails. A
  // caller that draws with the bitmap later holds it.
  template <typename Make>
  std::shared_ptr<const CBitmap> Get(const Key& key, const std::wstring& path, Make make) {
    FileStamp stamp;
    const bool stamped = ReadFileStamp(path, &stamp);
    const auto found = m_entries.find(key);
    if (found != m_entries.end() && (!stamped || found->second.stamp == stamp)) return found->second.bitmap;
    auto bitmap = std::make_shared<const CBitmap>(make());
    if (bitmap->IsNull()) return nullptr;
    if (found != m_entries.end()) {
      found->second = Entry{stamp, bitmap};
    } else {
      m_entries.emplace(key, Entry{stamp, bitmap});
    }
    return bitmap;
  }

 private:
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const CBitmap> bitmap;
  };
  std::map<Key, Entry> m_entries;
};

}  // namespace nsSkin
