#include "ComposedPicture.h"

#include "CompositionDC.h"
#include "DeviceContexts.h"

namespace nsSkin {

namespace {

BITMAPINFO TopDownInfo(SIZE size) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

CComposedPicture CComposedPicture::Compose(int width, int height, const std::function<void(HDC)>& draw) {
  CComposedPicture picture;
  if (width <= 0 || height <= 0) return picture;
  HDC dc = CompositionDC();
  if (dc == nullptr) return picture;
  void* bits = nullptr;
  CBitmap bitmap = CreateTopDownDib(width, height, &bits);
  if (bitmap.IsNull() || bits == nullptr) return picture;
  {
    CDCSelection select(dc, bitmap);
    if (!select.Succeeded()) return picture;
    CSavedDCState state(dc);
    draw(dc);
  }
  ::GdiFlush();  // the pixels are read without GDI from now on
  picture.m_bitmap = std::move(bitmap);
  picture.m_bits = bits;
  picture.m_size = SIZE{width, height};
  return picture;
}

std::size_t CComposedPicture::Bytes() const {
  return static_cast<std::size_t>(m_size.cx) * static_cast<std::size_t>(m_size.cy) * 4;
}

bool CComposedPicture::CopyTo(HDC dc, int x, int y) const {
  if (dc == nullptr || m_bits == nullptr) return false;
  const BITMAPINFO info = TopDownInfo(m_size);
  return ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(m_size.cx), static_cast<DWORD>(m_size.cy), 0, 0, 0,
                             static_cast<UINT>(m_size.cy), m_bits, &info, DIB_RGB_COLORS) != 0;
}

}  // namespace nsSkin
