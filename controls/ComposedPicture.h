// A control's complete picture, drawn once and painted by one copy. It is a
// 32-bit DIB section, copied to a DC straight from its pixels: selecting a
// bitmap into a DC is the dearest step of a copy on some systems, and a
// paint selects nothing.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>

#include "GdiObjects.h"

namespace nsSkin {

class CComposedPicture {
 public:
  // A picture of width x height drawn by draw into a DC that holds it (a
  // memory DC kept for the thread, in its default state); none when it
  // cannot be made.
  static CComposedPicture Compose(int width, int height, const std::function<void(HDC)>& draw);

  bool IsNull() const { return m_bitmap.IsNull(); }
  HBITMAP Bitmap() const { return m_bitmap; }
  SIZE Size() const { return m_size; }
  std::size_t Bytes() const;
  // Copies the picture to (x, y) of dc, in dc's logical units and clip.
  bool CopyTo(HDC dc, int x = 0, int y = 0) const;

 private:
  CBitmap m_bitmap;
  void* m_bits = nullptr;  // the DIB section's pixels, owned by m_bitmap
  SIZE m_size = {0, 0};
};

}  // namespace nsSkin
