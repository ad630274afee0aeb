// Uncompressed bitmap files (BITMAPINFOHEADER, 8 bits with a colour table or
// 24 bits, rows bottom-up or top-down) read straight into 32-bit pixels. Skin
// pictures are such files, and decoding them here takes a few copies and a
// conversion out of the first build of a dialog. Any other file, or one whose
// pixels this reading would have to guess at (a colour index outside its
// table), is left to the system decoder.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

struct PlainBitmapLayout {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t bitCount = 0;  // 8 or 24
  bool topDown = false;
  std::size_t pixelOffset = 0;
  std::size_t stride = 0;  // bytes of one row in the file
  std::size_t tableOffset = 0;
  std::size_t tableEntries = 0;  // 8 bits: colours in the table
};

// Whether file (size bytes, the whole file) is a plain bitmap whose every row
// is in it, within the picture limits; its layout when it is.
bool ReadPlainBitmapLayout(const std::uint8_t* file, std::size_t size, PlainBitmapLayout* layout);

// Writes width x height pixels, the top row first, each 0x00RRGGBB (the bytes
// blue, green, red, 0 of a 32-bit DIB). False, with pixels partly written,
// when a colour index lies outside the table.
bool DecodePlainBitmap(const std::uint8_t* file, const PlainBitmapLayout& layout, std::uint32_t* pixels);

}  // namespace core
