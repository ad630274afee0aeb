#include "WindowCapture.h"

#include <vector>

#include "DeviceContexts.h"
#include "ScopedHandles.h"

namespace {

// WM_PRINT draws a window's frame and client area but not its children, so
// they are printed one by one over it, bottom of the z-order first. The client
// area is printed at its own origin: Wine does not offset it past the frame.
void PrintWindowTree(HWND window, HDC dc, const POINT& captureOrigin) {
  RECT rect = {};
  ::GetWindowRect(window, &rect);
  POINT client = {0, 0};
  ::ClientToScreen(window, &client);
  RECT clientRect = {};
  ::GetClientRect(window, &clientRect);
  {
    // The clip is set before the origin moves, because IntersectClipRect takes logical coordinates
    // and would otherwise be shifted twice. A child at screen (130, 90) in a capture from (100,
    // 50) is clipped and drawn from (30, 40).
    CSavedDCState state(dc);
    ::IntersectClipRect(dc, rect.left - captureOrigin.x, rect.top - captureOrigin.y, rect.right - captureOrigin.x,
                        rect.bottom - captureOrigin.y);
    ::SetViewportOrgEx(dc, rect.left - captureOrigin.x, rect.top - captureOrigin.y, nullptr);
    ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_NONCLIENT);
  }
  {
    CSavedDCState state(dc);
    const int left = client.x - captureOrigin.x, top = client.y - captureOrigin.y;
    ::IntersectClipRect(dc, left, top, left + clientRect.right, top + clientRect.bottom);
    ::SetViewportOrgEx(dc, left, top, nullptr);
    ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  }
  HWND top = ::GetWindow(window, GW_CHILD);
  if (top == nullptr) return;
  // GW_CHILD gave the topmost child. Starting from its last sibling and going back paints upper
  // children over lower ones.
  for (HWND child = ::GetWindow(top, GW_HWNDLAST); child != nullptr; child = ::GetWindow(child, GW_HWNDPREV)) {
    // The child's own style bit is tested, since IsWindowVisible is false for every child of a
    // hidden parent and would leave a hidden window's picture without controls.
    if (::GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) PrintWindowTree(child, dc, captureOrigin);
  }
}

enum class CaptureSource { Screen, Print };

CBitmap Capture(HWND window, CaptureSource source) {
  if (!::IsWindow(window)) return CBitmap();
  RECT rect = {};
  ::GetWindowRect(window, &rect);
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return CBitmap();

  void* bits = nullptr;
  CBitmap picture = CreateTopDownDib(width, height, &bits);
  CMemoryDC dc;
  if (picture.IsNull() || dc.IsNull()) return CBitmap();
  CDCSelection selection(dc, picture);
  if (source == CaptureSource::Screen) {
    // What the screen shows, freshly painted.
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CWindowDC screen(window);
    ::BitBlt(dc, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  } else {
    PrintWindowTree(window, dc, POINT{rect.left, rect.top});
  }
  // Outside the window's region the screen shows whatever lies there; white
  // makes the shape plain to see.
  CRgn shape(::CreateRectRgn(0, 0, 0, 0));
  // The region is in window coordinates, which are also those of the bitmap. A window without a
  // region gives ERROR here, and its picture stays whole.
  const int kind = ::GetWindowRgn(window, shape);
  if (kind == SIMPLEREGION || kind == COMPLEXREGION) {
    CRgn outside(::CreateRectRgn(0, 0, width, height));
    ::CombineRgn(outside, outside, shape, RGN_DIFF);
    ::FillRgn(dc, outside, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  }
  ::GdiFlush();
  // GDI may hold drawing back in a batch; after the flush the bits of the DIB can be read
  // directly.
  return picture;
}

}  // namespace

CBitmap CaptureWindow(HWND window) {
  return Capture(window, ::IsWindowVisible(window) ? CaptureSource::Screen : CaptureSource::Print);
}

CBitmap PrintWindowPicture(HWND window) { return Capture(window, CaptureSource::Print); }

bool SaveBitmapFile(HBITMAP bitmap, const std::wstring& path) {
  const SIZE size = BitmapSize(bitmap);
  if (size.cx <= 0 || size.cy <= 0) return false;
  BITMAPINFO info = DibInfo(size.cx, size.cy, 24, false);  // bottom-up, as BMP files usually are
  const size_t stride = (static_cast<size_t>(size.cx) * 3 + 3) & ~static_cast<size_t>(3);
  std::vector<BYTE> pixels(stride * static_cast<size_t>(size.cy));
  CMemoryDC dc;
  if (dc.IsNull() ||
      ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), pixels.data(), &info, DIB_RGB_COLORS) != size.cy)
    return false;

  BITMAPFILEHEADER header = {};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  header.bfSize = static_cast<DWORD>(header.bfOffBits + pixels.size());
  info.bmiHeader.biSizeImage = static_cast<DWORD>(pixels.size());

  CFileHandle file(
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.IsNull()) return false;
  auto write = [&file](const void* data, size_t bytes) {
    DWORD written = 0;
    return ::WriteFile(file.Handle(), data, static_cast<DWORD>(bytes), &written, nullptr) && written == bytes;
  };
  const bool ok = write(&header, sizeof(header)) && write(&info.bmiHeader, sizeof(info.bmiHeader)) &&
                  write(pixels.data(), pixels.size());
  file.Close();
  if (!ok) ::DeleteFileW(path.c_str());
  return ok;
}
