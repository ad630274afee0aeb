/*
 * Measures bitmaps and creates top-down pixel buffers.
 */
#include "GdiObjects.h"

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info = {};
  // Null or a handle that is no bitmap gives 0 by 0.
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(info), &info) != sizeof(info)) return SIZE{0, 0};
  return SIZE{info.bmWidth, info.bmHeight};
}

// The memory behind bits lives only as long as the bitmap.
CBitmap CreateTopDownDib(int width, int height, void** bits) {
  const BITMAPINFO info = TopDownDibInfo(width, height);
  return CBitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0));
}
