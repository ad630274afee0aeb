/*
 * Turns a GDI bitmap into a PNG file: the pixels are read at four bytes each, reduced to RGB,
 * encoded in memory and written in one call. The result is true only when the whole encoded
 * picture reached the file.
 */
#include "PngFile.h"

#include <vector>

#include "DeviceContexts.h"
#include "GdiObjects.h"
#include "PngEncoding.h"
#include "ScopedHandles.h"

bool SavePngFile(HBITMAP bitmap, const std::wstring& path) {
  BITMAP facts = {};
  if (bitmap == nullptr || ::GetObjectW(bitmap, sizeof(facts), &facts) == 0) return false;
  const int width = facts.bmWidth, height = facts.bmHeight;
  BITMAPINFO info = TopDownDibInfo(width, height);
  std::vector<std::uint8_t> bgra(static_cast<std::size_t>(width) * height * 4);
  CMemoryDC dc(nullptr);
  if (::GetDIBits(dc, bitmap, 0, static_cast<UINT>(height), bgra.data(), &info, DIB_RGB_COLORS) != height) return false;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * height * 3);
  // GDI gives each pixel as blue, green, red and a fourth byte. The fourth is dropped, so 10, 20,
  // 30, 0 becomes 30, 20, 10.
  for (std::size_t i = 0; i < bgra.size(); i += 4) rgb.insert(rgb.end(), {bgra[i + 2], bgra[i + 1], bgra[i]});
  const std::string png = core::EncodePng(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), rgb);
  CFileHandle file(
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return !png.empty() && !file.IsNull() &&
         ::WriteFile(file.Handle(), png.data(), static_cast<DWORD>(png.size()), &written, nullptr) &&
         written == png.size();
}
