// Pictures from files: decoding with the system picture decoder, and the
// process-wide cache of bitmaps loaded with the image-file loader.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "GdiObjects.h"

namespace nsSkin {

// Decodes a picture file (any format the system picture decoder turns into a
// bitmap: BMP, JPEG, GIF, ...) into a new bitmap. None for a file that cannot
// be read or decoded, is truncated, or claims dimensions beyond the picture
// limits; every intermediate resource is released on every path. When size is
// given and a bitmap is made, it receives the bitmap's width and height.
// Decoded pictures are kept (a few megapixels in all) while their files stay
// as they were: a later load of an unchanged file gets a copy without
// decoding again.
CBitmap LoadPictureFile(const std::wstring& path, SIZE* size = nullptr);

// As LoadPictureFile, for a check of a picture that may never be shown: a
// kept decoded picture answers, and a picture decoded here is not kept.
CBitmap LoadPictureFileUnkept(const std::wstring& path, SIZE* size = nullptr);

// While one lives (on the user-interface thread), each picture file is decoded
// once: a skin may name one file for every picture of a dialog, and decoding
// is by far the dearest step of building one. Later loads of the same path get
// copies of the first result, or the same failure. Scopes nest.
class CPictureDecodeScope {
 public:
  CPictureDecodeScope();
  ~CPictureDecodeScope();
  CPictureDecodeScope(const CPictureDecodeScope&) = delete;
  CPictureDecodeScope& operator=(const CPictureDecodeScope&) = delete;
};

// A bitmap file loaded with the image-file loader into a new bitmap, kept by
// no cache: a check of a picture that may never be shown. None for a file
// that cannot be loaded.
CBitmap LoadImageFile(const std::wstring& path);

// The bitmap loaded from path (exact, case-sensitive) on its first use, and
// again once the file changed, shared by every caller: the cache holds the
// file's bitmap as it is now, a caller that draws with it later holds it too.
// None for a file that cannot be loaded; nothing is cached then, so a later
// call tries again.
std::shared_ptr<const CBitmap> GetCachedBitmap(const std::wstring& path);

}  // namespace nsSkin
