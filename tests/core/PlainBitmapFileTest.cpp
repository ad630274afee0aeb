/*
 * Builds bitmap files byte by byte and checks which of them ReadPlainBitmapLayout accepts and what
 * pixels DecodePlainBitmap produces. The layout filled by the first call is the input of the
 * second, so decoding is tried only after the layout was accepted. Bmp writes the pixels from a
 * formula in x and y, and Expected24 and Expected8 repeat that formula in the decoded form, so the
 * three have to change together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "PlainBitmapFile.h"
#include "LittleEndianBytes.h"

using core::DecodePlainBitmap;
using core::PlainBitmapLayout;
using core::ReadPlainBitmapLayout;

namespace {

// Cases fill this by position, so the order of the members matters: {3, 2, 24, 0, 0, 40, 2}
// reaches planes with its last number. Members left out keep defaults that describe an acceptable
// file.
struct BmpHeaderFields {
  std::int32_t width = 3, height = 2;
  int bitCount = 24;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::uint32_t infoSize = 40;
  int planes = 1;
};

// A bitmap file whose pixel (x, y) of the picture (y = 0 the top row) is
// blue x*40+1, green y*50+2, red x+y+3; colour-table entries i are
// (blue i, green 2i, red 3i) and 8-bit pixels index i = x + 2y.
Bytes Bmp(const BmpHeaderFields& fields) {
  const std::uint32_t entries = fields.bitCount == 8 ? (fields.coloursUsed ? fields.coloursUsed : 256u) : 0u;
  // Impossible dimensions get no pixels.
  const std::uint32_t columns =
      fields.width > 0 && fields.width <= 20000 ? static_cast<std::uint32_t>(fields.width) : 0;
  // Three 24-bit pixels are 72 bits, rounded up to 96: a row of 12 bytes, of which 3 are padding.
  const std::uint32_t stride = (columns * fields.bitCount + 31) / 32 * 4;
  const std::int64_t height = fields.height;
  const std::uint32_t rows = static_cast<std::uint32_t>(height == INT32_MIN ? 0 : height < 0 ? -height : height);
  const std::uint32_t offset = 14 + fields.infoSize + 4 * entries;
  Bytes b(offset + stride * rows, 0xEE);  // padding bytes are not zero
  b[0] = 'B';
  b[1] = 'M';
  PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  PutLe(b, 10, offset, 4);
  PutLe(b, 14, fields.infoSize, 4);
  PutLe(b, 18, static_cast<std::uint32_t>(fields.width), 4);
  PutLe(b, 22, static_cast<std::uint32_t>(fields.height), 4);
  PutLe(b, 26, static_cast<std::uint32_t>(fields.planes), 2);
  PutLe(b, 28, static_cast<std::uint32_t>(fields.bitCount), 2);
  PutLe(b, 30, fields.compression, 4);
  PutLe(b, 46, fields.coloursUsed, 4);
  for (std::uint32_t i = 0; i < entries; ++i) {
    b[14 + fields.infoSize + 4 * i] = static_cast<std::uint8_t>(i);
    b[14 + fields.infoSize + 4 * i + 1] = static_cast<std::uint8_t>(2 * i);
    b[14 + fields.infoSize + 4 * i + 2] = static_cast<std::uint8_t>(3 * i);
    b[14 + fields.infoSize + 4 * i + 3] = 0x77;  // the reserved byte is not a colour
  }
  for (std::uint32_t y = 0; y < rows; ++y) {
    // Bottom-up files store the last row first: of two rows, picture row 0 is file row 1. A
    // negative height means that the file already has the top row first.
    const std::uint32_t fileRow = fields.height < 0 ? y : rows - 1 - y;
    std::uint8_t* row = &b[offset + fileRow * stride];
    for (std::uint32_t x = 0; x < columns; ++x) {
      if (fields.bitCount == 24) {
        row[3 * x] = static_cast<std::uint8_t>(x * 40 + 1);
        row[3 * x + 1] = static_cast<std::uint8_t>(y * 50 + 2);
        row[3 * x + 2] = static_cast<std::uint8_t>(x + y + 3);
      } else if (fields.bitCount == 8) {
        row[x] = static_cast<std::uint8_t>(x + 2 * y);
      }
    }
  }
  return b;
}

// Blue goes in the low byte, green and red above it, and the top byte stays 0: pixel (2, 1) is 81,
// 52, 6 or 0x00063451. Nothing is cut to a byte here, so x may be at most 6 and y at most 5 before
// a value runs into its neighbour.
std::uint32_t Expected24(std::uint32_t x, std::uint32_t y) {
  return (x * 40 + 1) | (y * 50 + 2) << 8 | (x + y + 3) << 16;
}
std::uint32_t Expected8(std::uint32_t x, std::uint32_t y) {
  // Matches the table for indexes up to 85, where 3 * i is 255; beyond that Bmp wraps the red byte
  // and this does not.
  const std::uint32_t i = x + 2 * y;
  return i | (2 * i) << 8 | (3 * i) << 16;
}

}  // namespace

TEST(PlainBitmapFile, DecodesRowsTopFirstWithoutPaddingOrReservedBytes) {
  const struct {
    const char* what;
    BmpHeaderFields fields;
  } cases[] = {
      {"24 bits, bottom-up, rows padded", {3, 2, 24}},
      {"24 bits, top-down", {3, -2, 24}},
      {"24 bits, one pixel", {1, 1, 24}},
      {"8 bits, whole table", {5, 3, 8}},
      {"8 bits, top-down, a table of 16", {5, -3, 8, 0, 16}},
  };
  for (const auto& c : cases) {
    const Bytes file = Bmp(c.fields);
    PlainBitmapLayout layout;
    ASSERT_TRUE(ReadPlainBitmapLayout(file.data(), file.size(), &layout)) << c.what;
    const std::uint32_t rows = static_cast<std::uint32_t>(c.fields.height < 0 ? -c.fields.height : c.fields.height);
    EXPECT_EQ(layout.width, static_cast<std::uint32_t>(c.fields.width)) << c.what;
    EXPECT_EQ(layout.height, rows) << c.what;
    // The fill has a non-zero top byte, which no expected value has, so a pixel left unwritten
    // cannot pass.
    std::vector<std::uint32_t> pixels(layout.width * layout.height, 0xDEADBEEF);
    ASSERT_TRUE(DecodePlainBitmap(file.data(), layout, pixels.data())) << c.what;
    for (std::uint32_t y = 0; y < rows; ++y) {
      for (std::uint32_t x = 0; x < layout.width; ++x) {
        const std::uint32_t expected = c.fields.bitCount == 24 ? Expected24(x, y) : Expected8(x, y);
        ASSERT_EQ(pixels[y * layout.width + x], expected) << c.what << ": pixel " << x << "," << y;
      }
    }
  }
}

TEST(PlainBitmapFile, LeavesEveryOtherFileToTheSystemDecoder) {
  // Works on a copy and leaves the header as it was, so the file size stored at byte 2 still names
  // the uncut length.
  const auto cut = [](Bytes b, std::size_t bytes) {
    b.resize(b.size() - bytes);
    return b;
  };
  const auto pixelOffset = [](Bytes b, std::uint32_t offset) {
    PutLe(b, 10, offset, 4);
    return b;
  };
  // Bmp writes all 20000 pixels of the wide case, so it is refused for its width and not for
  // missing data. The pixel offset of 154 lies inside a table that runs from byte 54 to 1078.
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"32 bits", Bmp({3, 2, 32})},
      {"16 bits", Bmp({3, 2, 16})},
      {"4 bits", Bmp({3, 2, 4, 0, 16})},
      {"1 bit", Bmp({3, 2, 1, 0, 2})},
      {"run-length coded", Bmp({3, 2, 8, 1})},
      {"bit fields", Bmp({3, 2, 24, 3})},
      {"a longer info header", Bmp({3, 2, 24, 0, 0, 124})},
      {"an old core header", Bmp({3, 2, 24, 0, 0, 12})},
      {"two planes", Bmp({3, 2, 24, 0, 0, 40, 2})},
      {"a table of 300 colours", Bmp({3, 2, 8, 0, 300})},
      {"the last row cut short", cut(Bmp({3, 2, 24}), 1)},
      {"pixels inside the colour table", pixelOffset(Bmp({5, 3, 8}), 14 + 40 + 100)},
      {"no width", Bmp({0, 2, 24})},
      {"a negative width", Bmp({-3, 2, 24})},
      {"the most negative height", Bmp({1, INT32_MIN, 24})},
      {"wider than a picture may be", Bmp({20000, 1, 24})},
      {"not a bitmap", Bytes(60, 'x')},
      {"only the headers' start", cut(Bmp({3, 2, 24}), 30)},
  };
  for (const auto& c : cases) {
    PlainBitmapLayout layout;
    EXPECT_FALSE(ReadPlainBitmapLayout(c.file.data(), c.file.size(), &layout)) << c.what;
  }
  PlainBitmapLayout layout;
  EXPECT_FALSE(ReadPlainBitmapLayout(nullptr, 100, &layout));
}

TEST(PlainBitmapFile, AColourIndexOutsideTheTableIsLeftToTheSystemDecoder) {
  // A table of 4 colours; the picture's indexes go up to 4 + 2 * 2 = 8.
  const Bytes file = Bmp({5, 3, 8, 0, 4});
  PlainBitmapLayout layout;
  // The layout is accepted because the headers and sizes agree. Index 4 at pixel (4, 0) is already
  // outside a table of 0 to 3, but that shows only when the pixels are decoded.
  ASSERT_TRUE(ReadPlainBitmapLayout(file.data(), file.size(), &layout));
  std::vector<std::uint32_t> pixels(layout.width * layout.height);
  EXPECT_FALSE(DecodePlainBitmap(file.data(), layout, pixels.data()));
}
