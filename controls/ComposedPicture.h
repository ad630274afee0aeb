// A control's complete picture, drawn once and painted by one copy. It is a
// 32-bit DIB section, copied to a DC straight from its pixels: selecting a
// bitmap into a DC is the dearest step of a copy on some systems, and a
// paint selects nothing. A picture drawn again at another size keeps its
// pixels' memory when they fit (fresh memory is what a large picture costs
// most), so a window being resized does not allocate at every step.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>

#include "GdiObjects.h"

namespace nsSkin {

class CComposedPicture {
 public:
  using Draw = std::function<void(HDC)>;

  // A picture of width x height drawn by draw into a DC that holds it (a
  // memory DC kept for the thread, in its default state); none when it
  // cannot be made.
  static CComposedPicture Compose(int width, int height, const Draw& draw);
  // Draws the picture anew at width x height, in the memory it holds when it
  // fits (a larger one grows by a margin); false, and no picture, when it
  // cannot be made.
  bool Recompose(int width, int height, const Draw& draw);

  bool IsNull() const { return m_bitmap.IsNull(); }
  // The DIB section, for blending from it; it may be larger than Size().
  HBITMAP Bitmap() const { return m_bitmap; }
  SIZE Size() const { return m_size; }
  // The memory its pixels take.
  std::size_t Bytes() const;
  // Copies the picture to (x, y) of dc, in dc's logical units and clip.
  bool CopyTo(HDC dc, int x = 0, int y = 0) const;

 private:
  bool Allocate(int width, int height);

  CBitmap m_bitmap;
  void* m_bits = nullptr;    // the DIB section's pixels, owned by m_bitmap
  SIZE m_capacity = {0, 0};  // the DIB section's size
  SIZE m_size = {0, 0};      // the picture's, at its top-left
};

}  // namespace nsSkin
