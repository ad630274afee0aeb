#include "ScaledPictures.h"

#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "DeviceContexts.h"
#include "DisplayScale.h"
#include "PictureFiles.h"
#include "PictureHeader.h"
#include "PixelScaling.h"
#include "SharedBitmaps.h"

namespace nsSkin {

namespace {

// The pixels of a bitmap as 32-bit values, rows top-down.
core::PixelBlock PixelsOf(HBITMAP bitmap) {
  const SIZE size = BitmapSize(bitmap);
  if (!core::WithinPictureLimits(size.cx, size.cy)) return core::PixelBlock();
  core::PixelBlock block{size.cx, size.cy, std::vector<std::uint32_t>(static_cast<std::size_t>(size.cx) * size.cy)};
  BITMAPINFO info = TopDownDibInfo(size.cx, size.cy);
  CClientDC screen(nullptr);
  if (::GetDIBits(screen, bitmap, 0, static_cast<UINT>(size.cy), block.pixels.data(), &info, DIB_RGB_COLORS) !=
      size.cy) {
    return core::PixelBlock();
  }
  return block;
}

CBitmap BitmapOf(const core::PixelBlock& block, SIZE* size) {
  if (block.pixels.empty()) return CBitmap();
  void* bits = nullptr;
  CBitmap bitmap = CreateTopDownDib(block.width, block.height, &bits);
  if (bitmap.IsNull() || bits == nullptr) return CBitmap();
  // One copy suffices: at 32 bits per pixel DIB rows have no padding, and both sides are top-down.
  std::memcpy(bits, block.pixels.data(), block.pixels.size() * sizeof(std::uint32_t));
  if (size != nullptr) *size = SIZE{block.width, block.height};
  return bitmap;
}

CBitmap Resampled(HBITMAP bitmap, core::PictureSize target, SIZE* size) {
  return BitmapOf(core::ResampleSmooth(PixelsOf(bitmap), target.width, target.height), size);
}

bool FileExists(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

CBitmap ScaledBitmap(HBITMAP bitmap, int dpi, PictureUse use) {
  if (bitmap == nullptr) return CBitmap();
  const SIZE size = BitmapSize(bitmap);
  if (use == PictureUse::kShape) return BitmapOf(core::ScaleNearest(PixelsOf(bitmap), dpi), nullptr);
  return Resampled(bitmap, core::ScaledPictureSize({size.cx, size.cy}, dpi), nullptr);
}

CBitmap LoadPictureFileAt(const std::wstring& path, int dpi, PictureUse use, SIZE* size) {
  if (dpi == core::kDefaultDpi) return LoadPictureFile(path, size);
  SIZE baseSize = {};
  CBitmap base = LoadPictureFile(path, &baseSize);
  if (base.IsNull()) return base;
  const core::PictureSize target = core::ScaledPictureSize({baseSize.cx, baseSize.cy}, dpi);
  // The target is checked before any variant is opened, so a usable variant cannot get round the
  // limit.
  if (!core::WithinPictureLimits(target.width, target.height)) return CBitmap();
  for (const int variantDpi : core::VariantPreference(dpi)) {
    // A shape skips variants drawn for another DPI, as smooth resampling would blur its edges; it
    // falls through to nearest neighbour below.
    if (use == PictureUse::kShape && variantDpi != dpi) continue;
    const std::wstring variantPath = core::VariantFileName(path, variantDpi);
    if (!FileExists(variantPath)) continue;
    SIZE variantSize = {};
    CBitmap variant = LoadPictureFile(variantPath, &variantSize);
    // A variant of another size than its factor gives is not used (the skin
    // linter reports it).
    const core::PictureSize expected = core::ScaledPictureSize({baseSize.cx, baseSize.cy}, variantDpi);
    if (variant.IsNull() || variantSize.cx != expected.width || variantSize.cy != expected.height) continue;
    if (variantDpi == dpi) {
      if (size != nullptr) *size = variantSize;
      return variant;
    }
    // For example, a 100 x 40 picture at 144 DPI has a target of 150 x 60. A variant for 192 DPI
    // must measure 200 x 80 and is resampled down to that target.
    return Resampled(variant, target, size);
  }
  if (use == PictureUse::kShape) return BitmapOf(core::ScaleNearest(PixelsOf(base), dpi), size);
  return Resampled(base, target, size);
}

std::shared_ptr<const CBitmap> GetCachedBitmapAt(const std::wstring& path, int dpi) {
  if (dpi == core::kDefaultDpi) return GetCachedBitmap(path);
  static CSharedBitmaps<std::pair<std::wstring, int>> cache;
  return cache.Get(std::make_pair(path, dpi), path, [&path, dpi] {
    // The picture itself goes through the image-file loader's checks first.
    if (GetCachedBitmap(path) == nullptr) return CBitmap();
    return LoadPictureFileAt(path, dpi, PictureUse::kShown);
  });
}

}  // namespace nsSkin
