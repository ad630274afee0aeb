/*
 * Copies window or screen pixels through GDI and either saves them as a BMP file or returns the
 * raw rows. The public functions obtain a device context and pass a rectangle on to CopyPixels,
 * which blits it into a 24-bit bitmap in memory; the saving ones go through SavePixels, which adds
 * the file header. Empty rows mean failure, and the smart pointers free the GDI handles on early
 * returns too.
 */
#include "WindowSnapshot.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

struct WindowDcRelease {
  HWND window;
  void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
struct MemoryDcDelete {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct BitmapDelete {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using WindowDc = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDcRelease>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDelete>;
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDelete>;

// Puts the DC's previous bitmap back before either goes.
class Selection {
 public:
  Selection(HDC dc, HBITMAP bitmap) : m_dc(dc), m_previous(SelectObject(dc, bitmap)) {}
  ~Selection() { SelectObject(m_dc, m_previous); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// A bottom-up 24-bit picture: its header and its rows just as a BMP file
// stores them.
struct Pixels {
  BITMAPINFOHEADER header = {};
  std::vector<char> rows;
};

// Copies width x height pixels of source from (x, y); no rows on failure.
Pixels CopyPixels(HDC source, int x, int y, int width, int height) {
  Pixels pixels;
  if (width <= 0 || height <= 0) return pixels;
  BITMAPINFOHEADER& header = pixels.header;
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // Rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, 15 + 3 = 18, and
  // clearing the two low bits leaves 16.
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  header.biSizeImage = stride * static_cast<DWORD>(height);
  void* bits = nullptr;
  // A 24-bit BI_RGB bitmap needs no colour table, so the header alone can stand for a BITMAPINFO.
  // The bitmap owns the memory that bits points to.
  Bitmap picture(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
  MemoryDc memory(CreateCompatibleDC(source));
  if (picture == nullptr || memory == nullptr) return pixels;
  {
    Selection selection(memory.get(), picture.get());
    if (!BitBlt(memory.get(), 0, 0, width, height, source, x, y, SRCCOPY)) return pixels;
  }
  // GDI may batch its drawing calls; the flush completes the blit before the pixels are read
  // directly.
  GdiFlush();
  const char* first = static_cast<const char*>(bits);
  // Copied because the memory at bits goes when picture is deleted on return.
  pixels.rows.assign(first, first + header.biSizeImage);
  return pixels;
}

// Writes width x height pixels of source from (x, y) as a 24-bit BMP file.
bool SavePixels(HDC source, int x, int y, int width, int height, const std::wstring& path) {
  const Pixels pixels = CopyPixels(source, x, y, width, height);
  if (pixels.rows.empty()) return false;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;  // "BM"
  // The rows follow both headers directly: 14 + 40 = 54 bytes into the file.
  file.bfOffBits = sizeof(file) + sizeof(pixels.header);
  file.bfSize = file.bfOffBits + pixels.header.biSizeImage;
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof(file));
  out.write(reinterpret_cast<const char*>(&pixels.header), sizeof(pixels.header));
  out.write(pixels.rows.data(), static_cast<std::streamsize>(pixels.rows.size()));
  return static_cast<bool>(out);
}

}  // namespace

bool SaveWindowSnapshot(HWND window, const std::wstring& path) {
  RECT rect = {};
  if (!IsWindowVisible(window) || !GetWindowRect(window, &rect)) return false;
  // Repaints frame, background and child windows before returning, so the copy shows their current
  // state.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  WindowDc dc(GetWindowDC(window), WindowDcRelease{window});
  // A window DC starts at the window's top left corner, frame included, hence 0, 0 and not the
  // screen position.
  return dc != nullptr && SavePixels(dc.get(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, path);
}

bool SaveScreenSnapshot(const RECT& area, const std::wstring& path) {
  WindowDc screen(GetDC(nullptr), WindowDcRelease{nullptr});
  return screen != nullptr &&
         SavePixels(screen.get(), area.left, area.top, area.right - area.left, area.bottom - area.top, path);
}

// Takes the pixels as they stand: unlike SaveWindowSnapshot, it forces no repaint first.
std::vector<char> WindowPixels(HWND window) {
  RECT rect = {};
  if (!IsWindowVisible(window) || !GetWindowRect(window, &rect)) return {};
  WindowDc dc(GetWindowDC(window), WindowDcRelease{window});
  if (dc == nullptr) return {};
  return CopyPixels(dc.get(), 0, 0, rect.right - rect.left, rect.bottom - rect.top).rows;
}

// The rows come bottom-up and padded, without a header, so the caller must know the area's size to
// find a pixel.
std::vector<char> ScreenPixels(const RECT& area) {
  WindowDc screen(GetDC(nullptr), WindowDcRelease{nullptr});
  if (screen == nullptr) return {};
  return CopyPixels(screen.get(), area.left, area.top, area.right - area.left, area.bottom - area.top).rows;
}
