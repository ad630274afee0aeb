// Pixel-exact checks for drawing code: 32-bit device-independent bitmaps whose
// pixels the test reads and writes directly, and a few region and message
// helpers for GUI tests.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "DeviceContexts.h"
#include "GdiObjects.h"

// A top-down 32-bit DIB section selected into its own memory DC.
class CPixelCanvas {
 public:
  CPixelCanvas(int width, int height, COLORREF fill = RGB(0, 0, 0));
  CPixelCanvas(const CPixelCanvas&) = delete;
  CPixelCanvas& operator=(const CPixelCanvas&) = delete;

  HDC DC() const { return m_dc; }
  HBITMAP Bitmap() const { return m_bitmap; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  COLORREF Pixel(int x, int y) const;  // flushes GDI first
  void SetPixel(int x, int y, COLORREF colour);
  void Fill(COLORREF colour);

 private:
  int m_width, m_height;
  DWORD* m_bits = nullptr;
  CBitmap m_bitmap;
  CMemoryDC m_dc;
  CDCSelection m_selection;
};

// A new 32-bit DIB section whose pixel (x, y) is colour(x, y).
CBitmap MakeBitmap(int width, int height, const std::function<COLORREF(int x, int y)>& colour);
// A new device-dependent bitmap (compatible with the screen) filled the same way.
CBitmap MakeScreenBitmap(int width, int height, const std::function<COLORREF(int x, int y)>& colour);
// Pixel (x, y) of any bitmap, read through GetDIBits.
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y);

// The rectangles of a region, as GetRegionData gives them.
std::vector<RECT> RegionRects(HRGN region);
// A rectangular region.
CRgn RectRegion(int left, int top, int right, int bottom);
std::string DescribeColour(COLORREF colour);

// Dispatches what is queued, then waits up to milliseconds for condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 2000);
void PumpMessages();
