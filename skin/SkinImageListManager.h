// The current skin's image list: one picture ("ImageList" of "SKININFO") cut
// into named parts ("IMAGELISTINFO"), shared by every skinned dialog.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "GdiObjects.h"

namespace nsSkin {

class CSkinImageListManager {
 public:
  // path: a definition file or a skin folder; the parts always come from the
  // folder's "skin.ini". A picture that cannot be loaded leaves no entries and
  // keeps the old picture. Always true.
  bool LoadImageList(const std::wstring& path);
  // The whole picture (borrowed); part receives the named rectangle, matched
  // without regard to case, or an empty one.
  HBITMAP GetImagePart(const std::wstring& name, RECT* part) const;
  // A new bitmap holding the named part; none when there is no such part.
  CBitmap CopyImagePart(const std::wstring& name) const;

  const std::wstring& Folder() const { return m_folder; }
  std::size_t Count() const { return m_names.size(); }

 private:
  const RECT* FindPart(const std::wstring& name) const;

  std::wstring m_folder;
  CBitmap m_picture;
  std::vector<std::wstring> m_names;  // upper case
  std::vector<RECT> m_parts;
};

CSkinImageListManager& SkinImageList();

}  // namespace nsSkin
