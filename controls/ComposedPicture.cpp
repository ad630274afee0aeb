#include "ComposedPicture.h"

#include <algorithm>

#include "CompositionDC.h"
#include "DeviceContexts.h"

namespace nsSkin {

namespace {

// A picture that grows is given this much room to grow on, in each direction.
constexpr int kGrowthMargin = 128;

}  // namespace

CComposedPicture CComposedPicture::Compose(int width, int height, const Draw& draw) {
  CComposedPicture picture;
  if (!picture.Allocate(width, height) || !picture.Recompose(width, height, draw)) return CComposedPicture();
  return picture;
}

bool CComposedPicture::Allocate(int width, int height) {
  void* bits = nullptr;
  CBitmap bitmap = CreateTopDownDib(width, height, &bits);
  if (bitmap.IsNull() || bits == nullptr) return false;
  m_bitmap = std::move(bitmap);
  m_bits = bits;
  m_capacity = SIZE{width, height};
  return true;
}

bool CComposedPicture::Recompose(int width, int height, const Draw& draw) {
  m_size = SIZE{0, 0};
  if (width <= 0 || height <= 0) return false;
  if (width > m_capacity.cx || height > m_capacity.cy) {
    // Room for the window to grow a little further without new memory.
    const bool grown = !m_bitmap.IsNull();
    const int roomX = grown ? std::max<int>(width, m_capacity.cx + kGrowthMargin) : width;
    const int roomY = grown ? std::max<int>(height, m_capacity.cy + kGrowthMargin) : height;
    m_bitmap.DeleteObject();
    m_bits = nullptr;
    m_capacity = SIZE{0, 0};
    if (!Allocate(roomX, roomY) && !Allocate(width, height)) return false;
  }
  HDC dc = CompositionDC();
  if (dc == nullptr) return false;
  {
    CDCSelection select(dc, m_bitmap);
    if (!select.Succeeded()) return false;
    CSavedDCState state(dc);
    ::IntersectClipRect(dc, 0, 0, width, height);
    draw(dc);
  }
  ::GdiFlush();  // the pixels are read without GDI from now on
  m_size = SIZE{width, height};
  return true;
}

std::size_t CComposedPicture::Bytes() const {
  return static_cast<std::size_t>(m_capacity.cx) * static_cast<std::size_t>(m_capacity.cy) * 4;
}

bool CComposedPicture::CopyTo(HDC dc, int x, int y) const {
  if (dc == nullptr || m_bits == nullptr || m_size.cx <= 0) return false;
  const BITMAPINFO info = TopDownDibInfo(m_capacity.cx, m_capacity.cy);
  // The picture is the top rows of the section; for a top-down section the
  // scan lines given count from its top.
  return ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(m_size.cx), static_cast<DWORD>(m_size.cy), 0, 0, 0,
                             static_cast<UINT>(m_size.cy), m_bits, &info, DIB_RGB_COLORS) != 0;
}

}  // namespace nsSkin
