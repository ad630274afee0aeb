/*
 * Builds small picture files in memory and checks the verdict, format and dimensions that
 * InspectPicture reports for them. Bmp and Jpeg lay out the bytes, and many of the cases then cut
 * them short or overwrite single fields with PutLe. Inspect hands over a whole file, while the
 * last test calls InspectPicture directly to give the prefix length and the file size different
 * values. The tests share no state, and each table case carries a label that names it when an
 * expectation fails.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "PictureHeader.h"
#include "LittleEndianBytes.h"

using core::InspectPicture;
using core::PictureFormat;
using core::PictureVerdict;

namespace {

// A complete bitmap file with a 40-byte info header.
Bytes Bmp(std::int32_t width, std::int32_t height, int bitCount, std::uint32_t compression = 0,
          std::uint32_t coloursUsed = 0) {
  // Depths up to 8 bits have a colour table of four bytes an entry, and a colour count of 0 stands
  // for the full table: 8 bits with 0 give 4 * 256 = 1024 bytes, with 16 only 64.
  const std::uint32_t table = bitCount <= 8 ? 4u * (coloursUsed ? coloursUsed : 1u << bitCount) : 0;
  // Rows are padded to whole groups of 32 bits: 7 pixels of 24 bits are 168 bits, which round up
  // to 6 groups or 24 bytes. The 64-bit type keeps stride times rows from wrapping for a claim
  // such as 60000 x 60000.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width < 0 ? 0 : width) * bitCount + 31) / 32 * 4;
  const std::uint64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  const std::uint32_t offset = 14 + 40 + table;
  const std::uint64_t pixels = stride * rows;
  // Pixel data of 2,000,000 bytes or more is left out, so a huge claim costs no memory. Such a
  // file holds only headers and colour table, yet the cases expect TooLarge for it and not
  // Truncated.
  Bytes b(offset + (pixels < 2000000 ? pixels : 0), 0);
  b[0] = 'B';
  b[1] = 'M';
  PutLe(b, 2, static_cast<std::uint32_t>(b.size()), 4);
  PutLe(b, 10, offset, 4);
  PutLe(b, 14, 40, 4);
  PutLe(b, 18, static_cast<std::uint32_t>(width), 4);
  PutLe(b, 22, static_cast<std::uint32_t>(height), 4);
  PutLe(b, 26, 1, 2);
  PutLe(b, 28, bitCount, 2);
  PutLe(b, 30, compression, 4);
  PutLe(b, 46, coloursUsed, 4);
  return b;
}

Bytes Jpeg(std::uint16_t width, std::uint16_t height) {
  // Segment lengths count their own two bytes but not the marker: the frame header's 0x000B covers
  // itself, the precision byte, both dimensions and four more bytes. Height comes before width,
  // high byte first, so 640 x 480 is stored as 01 E0 02 80. In the data, FF 00 is a stuffed FF and
  // not a marker.
  Bytes b = {0xFF,
             0xD8,  // start of image
             0xFF,
             0xE0,
             0x00,
             0x06,
             'J',
             'F',
             'I',
             'F',  // an application segment
             0xFF,
             0xFF,  // fill byte
             0xFF,
             0xC0,
             0x00,
             0x0B,
             0x08,  // baseline frame header
             static_cast<std::uint8_t>(height >> 8),
             static_cast<std::uint8_t>(height),
             static_cast<std::uint8_t>(width >> 8),
             static_cast<std::uint8_t>(width),
             0x01,
             0x01,
             0x11,
             0x00,
             0xFF,
             0xDA,
             0x00,
             0x08,
             0x01,
             0x01,
             0x00,
             0x00,
             0x3F,
             0x00,  // start of scan
             0x12,
             0xFF,
             0x00,
             0x34,  // entropy-coded data
             0xFF,
             0xD9};  // end of image
  return b;
}

core::PictureInspection Inspect(const Bytes& b) { return InspectPicture(b.data(), b.size(), b.size()); }

}  // namespace

TEST(PictureHeader, ReadsFormatAndDimensions) {
  // The PNG stops right after its dimensions, which are big-endian (00 00 01 00 is 256), while the
  // GIF's are little-endian (40 01 is 320).
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 1, 0, 0, 0, 0, 64};
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 0x40, 0x01, 0xF0, 0x00};
  struct Case {
    const char* what;
    Bytes bytes;
    PictureFormat format;
    std::uint32_t width, height;
  } cases[] = {
      {"24-bit bitmap", Bmp(7, 3, 24), PictureFormat::Bmp, 7, 3},
      {"top-down bitmap", Bmp(5, -4, 32), PictureFormat::Bmp, 5, 4},
      {"8-bit bitmap with 16 colours", Bmp(9, 2, 8, 0, 16), PictureFormat::Bmp, 9, 2},
      {"1-bit bitmap", Bmp(33, 2, 1), PictureFormat::Bmp, 33, 2},
      {"bitmap of a 3840 x 2160 screen", Bmp(3840, 2160, 1), PictureFormat::Bmp, 3840, 2160},
      {"JPEG", Jpeg(640, 480), PictureFormat::Jpeg, 640, 480},
      {"PNG", png, PictureFormat::Png, 256, 64},
      {"GIF", gif, PictureFormat::Gif, 320, 240},
  };
  for (const Case& c : cases) {
    const core::PictureInspection result = Inspect(c.bytes);
    EXPECT_EQ(result.verdict, PictureVerdict::Acceptable) << c.what;
    EXPECT_EQ(result.format, c.format) << c.what;
    EXPECT_EQ(result.width, c.width) << c.what;
    EXPECT_EQ(result.height, c.height) << c.what;
  }
}

TEST(PictureHeader, RejectsTruncatedOversizedAndImpossibleHeaders) {
  Bytes cutPixels = Bmp(100, 100, 24);
  cutPixels.resize(cutPixels.size() - 1);
  Bytes cutPalette = Bmp(4, 4, 8);
  cutPalette.resize(14 + 40 + 100);
  Bytes offsetBeyond = Bmp(2, 2, 24);
  PutLe(offsetBeyond, 10, 0x7FFFFFF0, 4);
  Bytes offsetInHeader = Bmp(2, 2, 24);
  PutLe(offsetInHeader, 10, 20, 4);
  Bytes jpegCut = Jpeg(64, 64);
  jpegCut.resize(12);
  Bytes jpegNoEnd = Jpeg(64, 64);
  jpegNoEnd.resize(jpegNoEnd.size() - 2);
  Bytes jpegNoFrame = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1, 2, 3, 4, 5, 6};
  // A segment length includes its own two bytes, so 0 is impossible even with bytes to spare.
  Bytes jpegZeroLength = {0xFF, 0xD8, 0xFF, 0xE1, 0x00, 0x00, 0, 0, 0, 0};
  // A run-length bitmap of a few bytes can claim any size.
  Bytes rleBomb = Bmp(5700, 5700, 8, 1, 1);
  // The header declares two bytes of compressed data and the two pushed below supply them, so
  // nothing is missing and only the claimed dimensions can be refused.
  PutLe(rleBomb, 34, 2, 4);
  rleBomb.push_back(0);
  rleBomb.push_back(1);
  Bytes pngHuge = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13,
                   'I',  'H', 'D', 'R', 0,    1,    0,    0,    0, 1, 0, 0};
  // The 3840 x 2185 bitmap has 8,390,400 pixels and is refused, while the 3840 x 2160 one accepted
  // above has 8,294,400, so the two enclose the limit.
  struct Case {
    const char* what;
    Bytes bytes;
    PictureVerdict verdict;
  } cases[] = {
      {"bitmap one byte short of its pixels", cutPixels, PictureVerdict::Truncated},
      {"bitmap cut inside its colour table", cutPalette, PictureVerdict::Truncated},
      {"bitmap cut inside its header", Bytes(cutPixels.begin(), cutPixels.begin() + 30), PictureVerdict::Truncated},
      {"pixel offset past the end", offsetBeyond, PictureVerdict::Truncated},
      {"pixel offset inside the header", offsetInHeader, PictureVerdict::Malformed},
      {"bitmap claiming 60000 x 60000", Bmp(60000, 60000, 24), PictureVerdict::TooLarge},
      {"bitmap wider than the side limit", Bmp(20000, 1, 24), PictureVerdict::TooLarge},
      {"bitmap of 8192 x 8192 pixels", Bmp(8192, 8192, 1), PictureVerdict::TooLarge},
      {"bitmap of 3840 x 2185 pixels", Bmp(3840, 2185, 1), PictureVerdict::TooLarge},
      {"run-length bitmap of 62 bytes claiming 5700 x 5700", rleBomb, PictureVerdict::TooLarge},
      {"bitmap of zero width", Bmp(0, 5, 24), PictureVerdict::Malformed},
      {"bitmap of 7 bits per pixel", Bmp(4, 4, 7), PictureVerdict::Malformed},
      {"bitmap with embedded JPEG", Bmp(4, 4, 24, 4), PictureVerdict::Malformed},
      {"bitmap with more colours than its depth", Bmp(4, 4, 1, 0, 3), PictureVerdict::Malformed},
      {"JPEG cut before its frame header", jpegCut, PictureVerdict::Truncated},
      {"JPEG cut inside its data", jpegNoEnd, PictureVerdict::Truncated},
      {"JPEG without a frame header", jpegNoFrame, PictureVerdict::Malformed},
      {"JPEG segment of length 0", jpegZeroLength, PictureVerdict::Malformed},
      {"JPEG of 0 x 0", Jpeg(0, 0), PictureVerdict::Malformed},
      {"PNG claiming 65536 x 65536", pngHuge, PictureVerdict::TooLarge},
      {"text file", Bytes{'h', 'e', 'l', 'l', 'o'}, PictureVerdict::Unrecognised},
      {"empty file", Bytes{}, PictureVerdict::Unrecognised},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Inspect(c.bytes).verdict, c.verdict) << c.what;
  }
}

TEST(PictureHeader, UsesTheFileSizeWhenOnlyAPrefixIsGiven) {
  const Bytes whole = Bmp(64, 64, 24);
  // The 64 bytes cover the 54 of headers; whether the pixels are all there is judged from the
  // third argument, here 54 + 192 * 64 = 12342 bytes.
  EXPECT_EQ(InspectPicture(whole.data(), 64, whole.size()).verdict, PictureVerdict::Acceptable);
  EXPECT_EQ(InspectPicture(whole.data(), 64, whole.size() - 1).verdict, PictureVerdict::Truncated);
  EXPECT_EQ(InspectPicture(whole.data(), whole.size(), 40).verdict, PictureVerdict::Truncated)
      << "a prefix longer than the file counts only up to the file size";
}
