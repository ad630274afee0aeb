// Copies kept inside their source bitmap, whatever rectangle a skin gives.
#include <gtest/gtest.h>

#include "BlitClip.h"
#include "ControlGeometryPrinting.h"

using namespace core;

// In the "stretched twice" case 20 source columns fill 40 destination columns, so cutting the 10
// columns past x = 100 takes 20 off the destination. "Below the bottom" keeps 5 of 10 source rows
// and so 15 of 30.
TEST(BlitClip, SourceOutsideTheBitmapIsCutWithItsDestination) {
  struct Case {
    const char* what;
    BlitRects blit;
    // No value means there is nothing to copy: the source misses the bitmap or is empty, or the
    // destination is inverted.
    std::optional<BlitRects> expected;
  } cases[] = {
      {"inside", {{0, 0, 20, 10}, {10, 0, 30, 10}}, BlitRects{{0, 0, 20, 10}, {10, 0, 30, 10}}},
      {"past the right edge", {{0, 0, 20, 10}, {90, 0, 110, 10}}, BlitRects{{0, 0, 10, 10}, {90, 0, 100, 10}}},
      {"stretched twice", {{0, 0, 40, 20}, {90, 0, 110, 10}}, BlitRects{{0, 0, 20, 20}, {90, 0, 100, 10}}},
      {"before the left edge", {{10, 0, 20, 10}, {-5, 0, 5, 10}}, BlitRects{{15, 0, 20, 10}, {0, 0, 5, 10}}},
      {"below the bottom", {{0, 0, 10, 30}, {0, 5, 10, 15}}, BlitRects{{0, 0, 10, 15}, {0, 5, 10, 10}}},
      {"entirely outside", {{0, 0, 10, 10}, {100, 0, 110, 10}}, std::nullopt},
      {"empty source", {{0, 0, 10, 10}, {5, 0, 5, 10}}, std::nullopt},
      {"inverted destination", {{10, 0, 0, 10}, {0, 0, 10, 10}}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ClipBlitToSource(c.blit, 100, 10), c.expected) << c.what;
}

// Source rectangles here are x, y, width and height. One that starts at 20 and is 30 wide ends at
// 50, past the 40-pixel bitmap, so part of the destination would stay unpainted.
TEST(BlitClip, ACopyCoversItsDestinationOnlyWhenItsSourceIsWhole) {
  const struct {
    const char* what;
    BlitRects blit;
    bool covers;
  } cases[] = {
      {"inside", {RectAt(0, 0, 30, 10), RectAt(5, 5, 30, 10)}, true},
      {"exactly the bitmap", {RectAt(0, 0, 40, 20), RectAt(0, 0, 40, 20)}, true},
      {"past the right edge", {RectAt(0, 0, 30, 10), RectAt(20, 0, 30, 10)}, false},
      {"above the top", {RectAt(0, 0, 30, 10), RectAt(0, -1, 30, 10)}, false},
      {"empty source", {RectAt(0, 0, 30, 10), RectAt(0, 0, 0, 0)}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(BlitCoversDestination(c.blit, 40, 20), c.covers) << c.what;
}
