// Pictures grown at their middle: the copies that show a picture made for one
// size at another, the middle column and row repeated or left out.
#include <gtest/gtest.h>

#include <vector>

#include "ControlGeometryPrinting.h"
#include "PictureGrowth.h"

using core::BlitRects;
using core::RectAt;
using core::SkinRect;

TEST(PictureGrowth, MiddleRepeatedOrLeftOut) {
  // Larger than any place used below, so it cuts nothing off and only the growing is tested.
  const SkinRect everywhere = {-1000, -1000, 1000, 1000};
  struct Case {
    const char* name;
    // The place to fill comes first, then the part of the picture that fills it. From 10 columns
    // to 16, columns 0 to 4 are copied, column 5 is stretched over 1 + 6 = 7 and the last four
    // start at 5 + 7 = 12.
    BlitRects whole;
    SkinRect clip;
    // The order of the copies counts: left to right, then down. Growing 4 by 2 to 6 by 5 gives
    // three runs across but two down, as no row follows the middle one, so six copies. A clip
    // starting at 4 moves place and source on by 4 alike, while the stretched column keeps its
    // source one wide.
    std::vector<BlitRects> expected;
  } cases[] = {
      {"the same size: one copy",
       {RectAt(0, 0, 10, 4), RectAt(0, 0, 10, 4)},
       everywhere,
       {{RectAt(0, 0, 10, 4), RectAt(0, 0, 10, 4)}}},
      {"wider: column 5 repeated for the six more",
       {RectAt(0, 0, 16, 4), RectAt(0, 0, 10, 4)},
       everywhere,
       {{RectAt(0, 0, 5, 4), RectAt(0, 0, 5, 4)},
        {RectAt(5, 0, 7, 4), RectAt(5, 0, 1, 4)},
        {RectAt(12, 0, 4, 4), RectAt(6, 0, 4, 4)}}},
      {"narrower: the middle left out",
       {RectAt(0, 0, 6, 4), RectAt(0, 0, 10, 4)},
       everywhere,
       {{RectAt(0, 0, 3, 4), RectAt(0, 0, 3, 4)}, {RectAt(3, 0, 3, 4), RectAt(7, 0, 3, 4)}}},
      {"taller and wider: a copy for each run of each axis, where the rectangles lie",
       {RectAt(100, 50, 6, 5), RectAt(20, 30, 4, 2)},
       everywhere,
       {{RectAt(100, 50, 2, 1), RectAt(20, 30, 2, 1)},
        {RectAt(102, 50, 3, 1), RectAt(22, 30, 1, 1)},
        {RectAt(105, 50, 1, 1), RectAt(23, 30, 1, 1)},
        {RectAt(100, 51, 2, 4), RectAt(20, 31, 2, 1)},
        {RectAt(102, 51, 3, 4), RectAt(22, 31, 1, 1)},
        {RectAt(105, 51, 1, 4), RectAt(23, 31, 1, 1)}}},
      {"clipped: each copy keeps its source in step",
       {RectAt(0, 0, 16, 4), RectAt(0, 0, 10, 4)},
       RectAt(4, 1, 10, 2),
       {{RectAt(4, 1, 1, 2), RectAt(4, 1, 1, 2)},
        {RectAt(5, 1, 7, 2), RectAt(5, 1, 1, 2)},
        {RectAt(12, 1, 2, 2), RectAt(6, 1, 2, 2)}}},
      {"a picture of one column fills the width",
       {RectAt(0, 0, 8, 3), RectAt(7, 0, 1, 3)},
       everywhere,
       {{RectAt(0, 0, 8, 3), RectAt(7, 0, 1, 3)}}},
      {"an empty picture draws nothing", {RectAt(0, 0, 8, 3), RectAt(0, 0, 0, 3)}, everywhere, {}},
      {"an empty place draws nothing", {RectAt(0, 0, 0, 3), RectAt(0, 0, 8, 3)}, everywhere, {}},
      {"outside the clip nothing", {RectAt(0, 0, 16, 4), RectAt(0, 0, 10, 4)}, RectAt(20, 0, 5, 4), {}},
  };
  // An empty list is expected where nothing is to be drawn, rather than copies without width or
  // height.
  for (const Case& c : cases) EXPECT_EQ(core::GrowAtMiddle(c.whole, c.clip), c.expected) << c.name;
}
