#include "PngEncoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Chunk {
  std::string type, data;
};

std::vector<Chunk> Chunks(const std::string& png) {
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t length = BigEndian(png, at);
    chunks.push_back(Chunk{png.substr(at + 4, 4), png.substr(at + 8, length)});
    at += 12 + length;
  }
  return chunks;
}

// The bytes of a zlib stream made of stored blocks only.
std::string Unstored(const std::string& stream) {
  std::string raw;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    last = (stream[at] & 1) != 0;
    const std::size_t length =
        static_cast<unsigned char>(stream[at + 1]) | (static_cast<unsigned char>(stream[at + 2]) << 8);
    raw += stream.substr(at + 5, length);
    at += 5 + length;
  }
  return raw;
}

}  // namespace

// Known bytes of every 1 x 1 truecolour PNG: its header chunk and the end chunk.
TEST(PngEncoding, HeaderAndEndChunksMatchKnownBytes) {
  const std::string png = core::EncodePng(1, 1, {255, 0, 0});
  ASSERT_GE(png.size(), 45u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png.substr(8, 25), std::string("\0\0\0\x0dIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0\x90\x77\x53\xde", 25));
  EXPECT_EQ(png.substr(png.size() - 12), std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12));
}

TEST(PngEncoding, RowsSurviveInStoredBlocks) {
  const struct { std::uint32_t width, height; } cases[] = {{3, 2}, {200, 120}};  // the second needs two stored blocks
  for (const auto& c : cases) {
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(c.width) * c.height * 3);
    for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>(i * 7);
    const std::vector<Chunk> chunks = Chunks(core::EncodePng(c.width, c.height, rgb));
    ASSERT_EQ(chunks.size(), 3u) << c.width;
    ASSERT_EQ(chunks[1].type, "IDAT") << c.width;
    const std::string raw = Unstored(chunks[1].data);
    ASSERT_EQ(raw.size(), (c.width * 3 + 1) * c.height) << c.width;
    for (std::uint32_t y = 0; y < c.height; ++y) {
      const std::size_t row = y * (c.width * 3 + 1);
      EXPECT_EQ(raw[row], '\0') << c.width << " row " << y;
      EXPECT_EQ(raw.substr(row + 1, c.width * 3),
                std::string(reinterpret_cast<const char*>(rgb.data()) + y * c.width * 3, c.width * 3))
          << c.width << " row " << y;
    }
  }
}

TEST(PngEncoding, RefusesPixelsThatDoNotFitTheSize) {
  EXPECT_TRUE(core::EncodePng(0, 1, {}).empty());
  EXPECT_TRUE(core::EncodePng(2, 1, {1, 2, 3}).empty());
}
