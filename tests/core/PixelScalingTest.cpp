// Pictures resampled for another DPI: smooth for what is shown, nearest
// neighbour along the scaled edges for masks and regions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "DisplayScale.h"
#include "PixelScaling.h"

using namespace core;

namespace {

PixelBlock Block(std::int32_t width, std::int32_t height, std::vector<std::uint32_t> pixels) {
  return PixelBlock{width, height, std::move(pixels)};
}

std::uint32_t Grey(std::uint32_t level) { return level | level << 8 | level << 16; }

}  // namespace

TEST(PixelScaling, SmoothResamplingKeepsFlatAreasAndBlendsEdges) {
  // One flat colour stays exactly that colour at any size.
  const PixelBlock flat = Block(3, 2, std::vector<std::uint32_t>(6, 0x80336699u));
  const PixelBlock grown = ResampleSmooth(flat, 7, 5);
  ASSERT_EQ(grown.pixels.size(), 35u);
  for (const std::uint32_t pixel : grown.pixels) EXPECT_EQ(pixel, 0x80336699u);

  // Black beside white, doubled: the outer pixels keep their colours, the two
  // at the edge are blended, and the run rises from black to white.
  const PixelBlock edge = ResampleSmooth(Block(2, 1, {Grey(0), Grey(255)}), 4, 1);
  ASSERT_EQ(edge.pixels.size(), 4u);
  EXPECT_EQ(edge.pixels[0], Grey(0));
  EXPECT_EQ(edge.pixels[3], Grey(255));
  EXPECT_GT(edge.pixels[1] & 0xFF, 0u);
  EXPECT_LT(edge.pixels[1] & 0xFF, edge.pixels[2] & 0xFF);
  EXPECT_LT(edge.pixels[2] & 0xFF, 255u);

  // Halved, each target pixel comes mostly from the pair under it: every
  // source pixel counts, none is skipped.
  const PixelBlock halved = ResampleSmooth(Block(4, 1, {Grey(0), Grey(100), Grey(200), Grey(200)}), 2, 1);
  ASSERT_EQ(halved.pixels.size(), 2u);
  const int low = static_cast<int>(halved.pixels[0] & 0xFF), high = static_cast<int>(halved.pixels[1] & 0xFF);
  EXPECT_GT(low, 0);
  EXPECT_LT(std::abs(low - 50), std::abs(low - 200));
  EXPECT_LT(std::abs(high - 200), std::abs(high - 50));

  // The same size gives the same pixels.
  const PixelBlock source = Block(3, 1, {Grey(10), Grey(200), Grey(30)});
  EXPECT_EQ(ResampleSmooth(source, 3, 1).pixels, source.pixels);
}

TEST(PixelScaling, NearestScalingCoversTheScaledEdgesWithSourceColoursOnly) {
  // Columns 0, 1, 2 of a 3 x 1 picture at 150 %: edges 0, 2, 3, 5 (ScaleLength).
  const PixelBlock source = Block(3, 2, {1, 2, 3, 4, 5, 6});
  const PixelBlock scaled = ScaleNearest(source, 144);
  ASSERT_EQ(scaled.width, 5);
  ASSERT_EQ(scaled.height, 3);
  const std::vector<std::uint32_t> expected = {1, 1, 2, 3, 3,  //
                                               1, 1, 2, 3, 3,  //
                                               4, 4, 5, 6, 6};
  EXPECT_EQ(scaled.pixels, expected);

  // Doubled, every pixel becomes a 2 x 2 block.
  const PixelBlock doubled = ScaleNearest(Block(2, 1, {7, 8}), 192);
  EXPECT_EQ(doubled.pixels, (std::vector<std::uint32_t>{7, 7, 8, 8, 7, 7, 8, 8}));

  // A scaled checkerboard holds no colour that the source lacks.
  std::vector<std::uint32_t> board;
  for (int i = 0; i < 49; ++i) board.push_back(((i / 7 + i % 7) % 2) ? 0xFFFFFFu : 0xFF0000u);
  for (const int dpi : {120, 144, 168, 200}) {
    const PixelBlock out = ScaleNearest(Block(7, 7, board), dpi);
    EXPECT_EQ(std::set<std::uint32_t>(out.pixels.begin(), out.pixels.end()).size(), 2u) << dpi;
  }
}

TEST(PixelScaling, BadInputAndOversizedTargetsGiveNothing) {
  const PixelBlock shortOfPixels = Block(4, 4, {1, 2, 3});
  EXPECT_TRUE(ResampleSmooth(shortOfPixels, 8, 8).pixels.empty());
  EXPECT_TRUE(ScaleNearest(shortOfPixels, 192).pixels.empty());
  EXPECT_TRUE(ResampleSmooth(Block(1, 1, {1}), 0, 5).pixels.empty());
  // Larger than any picture may be.
  EXPECT_TRUE(ResampleSmooth(Block(1, 1, {1}), 20000, 1).pixels.empty());
  EXPECT_TRUE(ScaleNearest(Block(10000, 1, std::vector<std::uint32_t>(10000, 1)), 384).pixels.empty());
}
