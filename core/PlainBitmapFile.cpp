/*
 * Reads a bitmap in two steps: the header is checked and turned into a layout, then the rows are
 * converted by that layout. The second step tests colour indexes but not file bounds, so it relies
 * on a layout that the first step accepted for the same bytes. The caller's pixel buffer must hold
 * width times height values.
 */
#include "PlainBitmapFile.h"

#include "ByteOrder.h"
#include "PictureHeader.h"

namespace core {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

std::uint32_t Pixel(std::uint8_t blue, std::uint8_t green, std::uint8_t red) {
  return static_cast<std::uint32_t>(blue) | static_cast<std::uint32_t>(green) << 8 |
         static_cast<std::uint32_t>(red) << 16;
}

}  // namespace

bool ReadPlainBitmapLayout(const std::uint8_t* file, std::size_t size, PlainBitmapLayout* layout) {
  if (file == nullptr || layout == nullptr || size < kFileHeader + kInfoHeader) return false;
  if (file[0] != 'B' || file[1] != 'M' || ReadLittle32(file + 14) != kInfoHeader) return false;
  const auto width = static_cast<std::int32_t>(ReadLittle32(file + 18));
  const auto height = static_cast<std::int32_t>(ReadLittle32(file + 22));
  const std::uint32_t planes = ReadLittle16(file + 26);
  const std::uint32_t bitCount = ReadLittle16(file + 28);
  const std::uint32_t compression = ReadLittle32(file + 30);
  const std::uint32_t coloursUsed = ReadLittle32(file + 46);
  if (planes != 1 || compression != 0 || (bitCount != 8 && bitCount != 24)) return false;
  // The most negative height has no positive counterpart.
  if (height == INT32_MIN) return false;
  const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  // This also refuses a zero or negative width, so the unsigned casts below keep the value.
  if (!WithinPictureLimits(width, rows)) return false;

  PlainBitmapLayout result;
  result.width = static_cast<std::uint32_t>(width);
  result.height = static_cast<std::uint32_t>(rows);
  result.bitCount = bitCount;
  result.topDown = height < 0;
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, and 151 / 32 *
  // 4 gives 16 bytes for 15 bytes of colour.
  result.stride = (static_cast<std::size_t>(result.width) * bitCount + 31) / 32 * 4;
  result.tableOffset = kFileHeader + kInfoHeader;
  if (bitCount == 8) {
    // A count of 0 means a full table of 256; more would overrun the decoder's fixed table.
    result.tableEntries = coloursUsed != 0 ? coloursUsed : 256;
    if (result.tableEntries > 256) return false;
  }
  const std::uint64_t tableEnd = result.tableOffset + static_cast<std::uint64_t>(result.tableEntries) * 4;
  const std::uint64_t pixelOffset = ReadLittle32(file + 10);
  const std::uint64_t pixelEnd = pixelOffset + static_cast<std::uint64_t>(result.stride) * result.height;
  // The sums are 64-bit, so a huge offset cannot wrap past this test. A gap between table and
  // pixels is accepted.
  if (pixelOffset < tableEnd || pixelEnd > size) return false;
  result.pixelOffset = static_cast<std::size_t>(pixelOffset);
  *layout = result;
  return true;
}

bool DecodePlainBitmap(const std::uint8_t* file, const PlainBitmapLayout& layout, std::uint32_t* pixels) {
  std::uint32_t table[256] = {};
  for (std::size_t i = 0; i < layout.tableEntries; ++i) {
    const std::uint8_t* entry = file + layout.tableOffset + 4 * i;
    table[i] = Pixel(entry[0], entry[1], entry[2]);
  }
  for (std::uint32_t y = 0; y < layout.height; ++y) {
    // In a bottom-up file of 3 rows, output row 0 comes from file row 2.
    const std::uint32_t fileRow = layout.topDown ? y : layout.height - 1 - y;
    const std::uint8_t* in = file + layout.pixelOffset + static_cast<std::size_t>(fileRow) * layout.stride;
    std::uint32_t* out = pixels + static_cast<std::size_t>(y) * layout.width;
    if (layout.bitCount == 24) {
      for (std::uint32_t x = 0; x < layout.width; ++x, in += 3) out[x] = Pixel(in[0], in[1], in[2]);
    } else {
      for (std::uint32_t x = 0; x < layout.width; ++x) {
        // Only a table shorter than 256 entries can fail here.
        if (in[x] >= layout.tableEntries) return false;
        out[x] = table[in[x]];
      }
    }
  }
  return true;
}

}  // namespace core
