#include "PixelCanvas.h"

#include <cstdio>

#include "MessageLoop.h"

namespace {
// COLORREF keeps red in the low byte, a DIB pixel keeps blue there: RGB(1, 2, 3) is 0x030201 and
// becomes 0x010203.
DWORD ToDib(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
COLORREF FromDib(DWORD d) { return RGB((d >> 16) & 0xFF, (d >> 8) & 0xFF, d & 0xFF); }

CBitmap CreatePixelDib(int width, int height, DWORD** bits) {
  void* pixels = nullptr;
  CBitmap bitmap = CreateTopDownDib(width, height, &pixels);
  *bits = static_cast<DWORD*>(pixels);
  return bitmap;
}

}  // namespace

CPixelCanvas::CPixelCanvas(int width, int height, COLORREF fill)
    : m_width(width), m_height(height), m_bitmap(CreatePixelDib(width, height, &m_bits)), m_selection(m_dc, m_bitmap) {
  Fill(fill);
}

COLORREF CPixelCanvas::Pixel(int x, int y) const {
  ::GdiFlush();
  return FromDib(m_bits[static_cast<size_t>(y) * m_width + x]);
}

void CPixelCanvas::SetPixel(int x, int y, COLORREF colour) {
  ::GdiFlush();
  m_bits[static_cast<size_t>(y) * m_width + x] = ToDib(colour);
}

void CPixelCanvas::Fill(COLORREF colour) {
  ::GdiFlush();
  for (size_t i = 0; i < static_cast<size_t>(m_width) * m_height; ++i) m_bits[i] = ToDib(colour);
}

CBitmap MakeBitmap(int width, int height, const std::function<COLORREF(int x, int y)>& colour) {
  DWORD* bits = nullptr;
  CBitmap bitmap = CreatePixelDib(width, height, &bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bits[static_cast<size_t>(y) * width + x] = ToDib(colour(x, y));
  return bitmap;
}

CBitmap MakeScreenBitmap(int width, int height, const std::function<COLORREF(int x, int y)>& colour) {
  CBitmap source = MakeBitmap(width, height, colour);
  CClientDC screen(nullptr);
  CBitmap result(::CreateCompatibleBitmap(screen, width, height));
  CMemoryDC from, to;
  CDCSelection selectFrom(from, source), selectTo(to, result);
  ::BitBlt(to, 0, 0, width, height, from, 0, 0, SRCCOPY);
  return result;
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y) {
  const SIZE size = BitmapSize(bitmap);
  // GetPixel-style answer for points outside the bitmap, which also keeps the index below in
  // range.
  if (x < 0 || y < 0 || x >= size.cx || y >= size.cy) return CLR_INVALID;
  BITMAPINFO info = TopDownDibInfo(size.cx, size.cy);
  std::vector<DWORD> pixels(static_cast<size_t>(size.cx) * size.cy);
  CMemoryDC dc;
  if (::GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS) != size.cy)
    return CLR_INVALID;
  return FromDib(pixels[static_cast<size_t>(y) * size.cx + x]);
}

std::vector<RECT> RegionRects(HRGN region) {
  std::vector<RECT> rects;
  const DWORD bytes = ::GetRegionData(region, 0, nullptr);
  if (bytes == 0) return rects;
  // Rounded up to whole DWORDs so that the buffer is aligned for RGNDATA: 48 bytes give 12
  // elements, 49 would give 13.
  std::vector<DWORD> buffer((bytes + sizeof(DWORD) - 1) / sizeof(DWORD));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (::GetRegionData(region, bytes, data) == 0) return rects;
  const RECT* first = reinterpret_cast<const RECT*>(data->Buffer);
  rects.assign(first, first + data->rdh.nCount);
  return rects;
}

CRgn RectRegion(int left, int top, int right, int bottom) { return CRgn(::CreateRectRgn(left, top, right, bottom)); }

std::string DescribeColour(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof(text), "(%d,%d,%d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

void PumpMessages() { DispatchPendingMessages(); }

// The condition is tested at least once, even with a limit of 0.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    DispatchPendingMessages();
    if (condition()) return true;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (::GetTickCount() - start > milliseconds) return false;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}
