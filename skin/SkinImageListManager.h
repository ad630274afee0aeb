// The current skin's image list: one picture ("ImageList" of "SKININFO") cut
// into named parts ("IMAGELISTINFO"), shared by every skinned dialog.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GdiObjects.h"
#include "ScaledPictures.h"

namespace nsSkin {

class CSkinImageListManager {
 public:
  // path: a definition file or a skin folder; the parts always come from the
  // folder's "skin.ini". A picture that cannot be loaded leaves no entries and
  // keeps the old picture. Always true.
  bool LoadImageList(const std::wstring& path);
  // The whole picture for a window at dpi (borrowed); part receives the named
  // rectangle at that DPI, matched without regard to case, or an empty one.
  HBITMAP GetImagePart(const std::wstring& name, RECT* part, int dpi = 96);
  // A new bitmap holding the named part at dpi, for showing or as a shape
  // (nearest neighbour: region parts); none when there is no such part.
  CBitmap CopyImagePart(const std::wstring& name, int dpi = 96, PictureUse use = PictureUse::kShown);

  const std::wstring& Folder() const { return m_folder; }
  std::size_t Count() const { return m_names.size(); }

 private:
  const RECT* FindPart(const std::wstring& name) const;
  // The picture at dpi, made on first use (from the skin's variant or resampled).
  HBITMAP PictureAt(int dpi, PictureUse use);

  std::wstring m_folder;
  std::wstring m_pictureFile;
  CBitmap m_picture;
  std::map<std::pair<int, PictureUse>, CBitmap> m_scaledPictures;
  std::vector<std::wstring> m_names;  // upper case
  std::vector<RECT> m_parts;
};

CSkinImageListManager& SkinImageList();

}  // namespace nsSkin
