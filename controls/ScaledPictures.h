// Skin pictures for a window at another DPI than 96: from the high-resolution
// variant the skin ships beside a picture ("main@2x.bmp", see DisplayScale.h),
// else resampled from the picture itself.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "GdiObjects.h"

namespace nsSkin {

// What a picture is for: shown pictures are resampled smoothly; masks and
// region pictures by nearest neighbour, so their shapes stay exact.
enum class PictureUse { kShown, kShape };

// The picture of path for a window at dpi, as a 32-bit DIB section of the
// picture's scaled size (core::ScaledPictureSize). At 96 DPI exactly
// LoadPictureFile's picture. Otherwise a variant is taken in the order of
// core::VariantPreference when it loads and has exactly the scaled size for
// its factor: the one drawn for dpi as it is, another resampled (a shape
// only from the one drawn for dpi). Without one the picture is resampled.
// None when the picture itself does not load or its scaled size is beyond
// the picture limits.
CBitmap LoadPictureFileAt(const std::wstring& path, int dpi, PictureUse use, SIZE* size = nullptr);

// A new 32-bit DIB section of bitmap scaled by dpi / 96 (nearest neighbour
// for a shape); a copy at 96 DPI. None on failure.
CBitmap ScaledBitmap(HBITMAP bitmap, int dpi, PictureUse use);

// Like GetCachedBitmap (the same bitmap at 96 DPI), for a window at dpi: the
// scaled picture made once per path and DPI, shared as GetCachedBitmap's.
std::shared_ptr<const CBitmap> GetCachedBitmapAt(const std::wstring& path, int dpi);

}  // namespace nsSkin
