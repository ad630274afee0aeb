#include "BitmapDrawing.h"

#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "BlitClip.h"
#include "DeviceContexts.h"
#include "FadeStep.h"
#include "PictureHeader.h"
#include "RegionRuns.h"
#include "SkinRectConversion.h"

namespace nsSkin {

namespace {

static_assert(sizeof(RGNDATAHEADER) == 32, "the run buffer is laid out as a region-data header");

// Unions regions like a binary counter: level i holds the union of 2^i
// batches. Every rectangle is copied a logarithmic number of times, where
// adding each batch to one growing region would copy the region every time
// (quadratic in the number of batches for masks of many runs).
class RegionUnion {
 public:
  bool Add(CRgn region) {
    for (size_t level = 0;; ++level) {
      if (level == m_levels.size()) {
        m_levels.push_back(std::move(region));
        return true;
      }
      if (m_levels[level].IsNull()) {
        m_levels[level] = std::move(region);
        return true;
      }
      if (::CombineRgn(region, m_levels[level], region, RGN_OR) == ERROR) return false;
      m_levels[level].DeleteObject();
    }
  }

  CRgn Result() {
    CRgn result;
    for (CRgn& level : m_levels) {
      if (level.IsNull()) continue;
      if (result.IsNull()) {
        result = std::move(level);
      } else if (::CombineRgn(result, result, level, RGN_OR) == ERROR) {
        return CRgn();
      }
    }
    return result;
  }

 private:
  std::vector<CRgn> m_levels;
};

// Fresh pages cost more than the read itself (under Wine about 24 ms of the 29
// of a 1920 x 1080 mask): the pixel buffer is kept for the next mask, up to
// the size of such a mask, so a rare larger picture does not stay in memory
// all day. One caller at a time uses it.
class ScratchPixels {
 public:
  ScratchPixels() : m_lock(Mutex()) {}
  ~ScratchPixels() {
    if (Buffer().size() > kKeptPixels) std::vector<std::uint32_t>().swap(Buffer());
  }
  ScratchPixels(const ScratchPixels&) = delete;
  ScratchPixels& operator=(const ScratchPixels&) = delete;

  // count pixels, or null when they cannot be had.
  std::uint32_t* Get(std::size_t count) {
    std::vector<std::uint32_t>& buffer = Buffer();
    if (buffer.size() < count) {
      try {
        std::vector<std::uint32_t>().swap(buffer);
        buffer.resize(count);
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
    }
    return buffer.data();
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<std::uint32_t>& Buffer() {
    static std::vector<std::uint32_t> buffer;
    return buffer;
  }

  static constexpr std::size_t kKeptPixels = 1920 * 1080;
  std::lock_guard<std::mutex> m_lock;
};

}  // namespace

CRgn CreateRegionFromBitmap(HBITMAP bitmap, COLORREF low, COLORREF tolerance) {
  if (bitmap == nullptr) return CRgn();
  const SIZE size = BitmapSize(bitmap);
  if (size.cx <= 0 || size.cy <= 0) return CRgn();
  const std::size_t pixelCount = static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy);
  if (pixelCount / static_cast<std::size_t>(size.cx) != static_cast<std::size_t>(size.cy) ||
      pixelCount > SIZE_MAX / sizeof(std::uint32_t)) {
    return CRgn();
  }
  CMemoryDC dc;
  if (dc.IsNull()) return CRgn();

  // A 32-bit bottom-up copy of the pixels, read in one call. The buffer is not
  // cleared first: every pixel is written by the read.
  BITMAPINFO info = DibInfo(size.cx, size.cy, 32, false);
  ScratchPixels scratch;
  std::uint32_t* const pixels = scratch.Get(pixelCount);
  if (pixels == nullptr) return CRgn();
  if (::GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels, &info, DIB_RGB_COLORS) != size.cy) {
    return CRgn();
  }

  core::PixelView view;
  view.width = size.cx;
  view.height = size.cy;
  view.rowStride = -static_cast<std::ptrdiff_t>(size.cx) * 4;  // image row 0 is the last row in memory
  view.topRow = reinterpret_cast<const std::uint8_t*>(pixels + pixelCount - static_cast<std::size_t>(size.cx));

  core::RegionRectBuffer buffer;
  RegionUnion merged;
  const auto addPiece = [&merged](const void* block, std::size_t byteSize) {
    CRgn piece(::ExtCreateRegion(nullptr, static_cast<DWORD>(byteSize), static_cast<const RGNDATA*>(block)));
    return !piece.IsNull() && merged.Add(std::move(piece));
  };
  const bool collected =
      core::CollectRegionRects(view, core::ColourKeyRange::FromColours(low, tolerance), buffer,
                               [&addPiece](const core::RegionRectBuffer& batch) {
                                 return core::ForEachRegionPiece(batch, core::kRegionPieceCount, addPiece);
                               });
  if (!collected) return CRgn();
  return merged.Result();
}

void StretchTransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, COLORREF key) {
  if (dest == nullptr || source == nullptr || width <= 0 || height <= 0) return;
  CBitmap colour(::CreateCompatibleBitmap(dest, width, height));
  CBitmap mask(::CreateBitmap(width, height, 1, 1, nullptr));
  CMemoryDC colourDC(dest), maskDC(dest);
  if (colour.IsNull() || mask.IsNull() || colourDC.IsNull() || maskDC.IsNull()) return;
  CDCSelection selectColour(colourDC, colour), selectMask(maskDC, mask);

  if (sourceWidth == width && sourceHeight == height) {
    ::BitBlt(colourDC, 0, 0, width, height, source, sourceX, sourceY, SRCCOPY);
  } else {
    // Whole pixels only: a blended edge would no longer match the key.
    ::SetStretchBltMode(colourDC, COLORONCOLOR);
    ::StretchBlt(colourDC, 0, 0, width, height, source, sourceX, sourceY, sourceWidth, sourceHeight, SRCCOPY);
  }
  // Mask: key pixels white, the others black.
  ::SetBkColor(colourDC, key);
  ::BitBlt(maskDC, 0, 0, width, height, colourDC, 0, 0, SRCCOPY);
  // Key pixels of the colour copy become black.
  ::SetBkColor(colourDC, RGB(0, 0, 0));
  ::SetTextColor(colourDC, RGB(255, 255, 255));
  ::BitBlt(colourDC, 0, 0, width, height, maskDC, 0, 0, SRCAND);
  // Clear the destination under opaque pixels, then put them in.
  const COLORREF oldBackground = ::SetBkColor(dest, RGB(255, 255, 255));
  const COLORREF oldText = ::SetTextColor(dest, RGB(0, 0, 0));
  ::BitBlt(dest, x, y, width, height, maskDC, 0, 0, SRCAND);
  ::BitBlt(dest, x, y, width, height, colourDC, 0, 0, SRCPAINT);
  ::SetBkColor(dest, oldBackground);
  ::SetTextColor(dest, oldText);
}

void DrawTransparentBitmap(HDC dest, HBITMAP bitmap, COLORREF key, int x, int y) {
  if (dest == nullptr || bitmap == nullptr) return;
  CMemoryDC bitmapDC(dest);
  if (bitmapDC.IsNull()) return;
  CDCSelection selectBitmap(bitmapDC, bitmap);
  if (!selectBitmap.Succeeded()) return;
  ::SetMapMode(bitmapDC, ::GetMapMode(dest));
  const SIZE pixels = BitmapSize(bitmap);
  POINT size = {pixels.cx, pixels.cy};
  ::DPtoLP(bitmapDC, &size, 1);
  if (size.x <= 0 || size.y <= 0) return;

  CMemoryDC maskDC(dest), inverseDC(dest), workDC(dest), pictureDC(dest);
  CBitmap mask(::CreateBitmap(size.x, size.y, 1, 1, nullptr));
  CBitmap inverse(::CreateBitmap(size.x, size.y, 1, 1, nullptr));
  CBitmap work(::CreateCompatibleBitmap(dest, size.x, size.y));
  CBitmap picture(::CreateCompatibleBitmap(dest, size.x, size.y));
  if (maskDC.IsNull() || inverseDC.IsNull() || workDC.IsNull() || pictureDC.IsNull() || mask.IsNull() ||
      inverse.IsNull() || work.IsNull() || picture.IsNull())
    return;
  CDCSelection selectMask(maskDC, mask), selectInverse(inverseDC, inverse), selectWork(workDC, work),
      selectPicture(pictureDC, picture);
  for (HDC dc :
       {static_cast<HDC>(maskDC), static_cast<HDC>(inverseDC), static_cast<HDC>(workDC), static_cast<HDC>(pictureDC)}) {
    ::SetMapMode(dc, ::GetMapMode(dest));
    ::SetBkColor(dc, RGB(255, 255, 255));
    ::SetTextColor(dc, RGB(0, 0, 0));
  }

  // A copy of the picture is masked, so the caller's bitmap is never changed.
  ::BitBlt(pictureDC, 0, 0, size.x, size.y, bitmapDC, 0, 0, SRCCOPY);
  // Mask: key pixels set; and its inverse.
  const COLORREF oldBackground = ::SetBkColor(bitmapDC, key);
  ::BitBlt(maskDC, 0, 0, size.x, size.y, bitmapDC, 0, 0, SRCCOPY);
  ::SetBkColor(bitmapDC, oldBackground);
  ::BitBlt(inverseDC, 0, 0, size.x, size.y, maskDC, 0, 0, NOTSRCCOPY);
  // The destination area with black under the opaque pixels.
  ::BitBlt(workDC, 0, 0, size.x, size.y, dest, x, y, SRCCOPY);
  ::BitBlt(workDC, 0, 0, size.x, size.y, maskDC, 0, 0, SRCAND);
  // The picture with black key pixels, put over it.
  ::BitBlt(pictureDC, 0, 0, size.x, size.y, inverseDC, 0, 0, SRCAND);
  ::BitBlt(workDC, 0, 0, size.x, size.y, pictureDC, 0, 0, SRCPAINT);
  ::BitBlt(dest, x, y, size.x, size.y, workDC, 0, 0, SRCCOPY);
}

bool AlphaFadeStep(HDC dest, HBITMAP from, const RECT& fromRect, HBITMAP to, const RECT& toRect, BYTE step, HRGN clip) {
  if (dest == nullptr || from == nullptr || to == nullptr) return false;
  if (clip != nullptr) ::SelectClipRgn(dest, clip);
  const core::FadeFrame frame = core::FadeFrameForStep(step);
  const HBITMAP bitmap = frame.drawsNewImage ? to : from;
  const RECT& part = frame.drawsNewImage ? toRect : fromRect;
  CMemoryDC sourceDC(dest);
  if (sourceDC.IsNull()) return false;
  CDCSelection selectSource(sourceDC, bitmap);
  if (!selectSource.Succeeded()) return false;
  const int width = part.right - part.left, height = part.bottom - part.top;
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, frame.opacity, 0};  // constant opacity, no per-pixel alpha
  return ::AlphaBlend(dest, 0, 0, width, height, sourceDC, part.left, part.top, width, height, blend) != FALSE;
}

bool CopyBitmapPart(HDC dc, CBitmap* out, HBITMAP source, const RECT* part) {
  if (dc == nullptr || out == nullptr || source == nullptr) return false;
  const SIZE whole = BitmapSize(source);
  RECT rect = part != nullptr ? *part : RECT{0, 0, whole.cx, whole.cy};
  if (!core::WithinPictureLimits(static_cast<std::int64_t>(rect.right) - rect.left,
                                 static_cast<std::int64_t>(rect.bottom) - rect.top)) {
    // Larger than any picture, the part reaches past its bitmap (skins give
    // any rectangle): only what lies inside is copied.
    const auto inside = core::ClipRectToBitmap(ToSkinRect(rect), whole.cx, whole.cy);
    if (!inside) return false;
    rect = RECT{inside->left, inside->top, inside->right, inside->bottom};
  }
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;
  // A 32-bit DIB section: selecting a screen bitmap into a DC costs far more
  // on some systems, and skin pictures are selected at every drawing.
  void* bits = nullptr;
  CBitmap copy = CreateTopDownDib(width, height, &bits);
  if (copy.IsNull()) return false;
  bool copied = false;
  {
    CMemoryDC sourceDC(dc), copyDC(dc);
    if (!sourceDC.IsNull() && !copyDC.IsNull()) {
      CDCSelection selectSource(sourceDC, source), selectCopy(copyDC, copy);
      copied = selectSource.Succeeded() && selectCopy.Succeeded() &&
               ::BitBlt(copyDC, 0, 0, width, height, sourceDC, rect.left, rect.top, SRCCOPY) != FALSE;
    }
  }
  // Stored after copying, so that source may be the bitmap out held.
  *out = std::move(copy);
  return copied;
}

}  // namespace nsSkin
