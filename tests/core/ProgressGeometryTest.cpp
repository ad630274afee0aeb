// The seeking progress bar: limit bar, fill and thumb for a position, the
// values of presses and drags, and the halves of a progress picture.
#include <gtest/gtest.h>

#include "ControlGeometryPrinting.h"
#include "ProgressGeometry.h"

using namespace core;

namespace {

// The default limit of 0 means that seeking is not limited.
ProgressState Bar(int width, int height, bool horizontal, std::uint32_t position, std::uint32_t maximum = 100,
                  std::uint32_t limit = 0) {
  ProgressState bar;
  bar.width = width;
  bar.height = height;
  bar.horizontal = horizontal;
  bar.position = position;
  bar.maximum = maximum;
  bar.limit = limit;
  return bar;
}

}  // namespace

// Source and destination are cropped alike, so the fill is uncovered rather than stretched.
// Vertical bars fill from the bottom: 25 of 100 on a height of 200 is 50 pixels, from 150 to 200.
// In the case of large values, 2000000000 * 200 exceeds 32 bits, so the product needs a wider
// type. Nothing to draw is reported as nullopt, not as an empty rectangle.
TEST(ProgressGeometry, FillCoversTheShareOfThePosition) {
  struct Case {
    const char* what;
    ProgressState bar;
    SkinRect image;
    std::optional<BlitRects> expected;
  } cases[] = {
      {"200 x 10 at 50%: the left half of the fill image",
       Bar(200, 10, true, 50),
       {0, 0, 200, 10},
       BlitRects{{0, 0, 100, 10}, {0, 0, 100, 10}}},
      {"the image's own rectangle",
       Bar(200, 10, true, 50),
       {0, 10, 200, 20},
       BlitRects{{0, 0, 100, 10}, {0, 10, 100, 20}}},
      {"vertical: the bottom part of an image as high as the bar",
       Bar(10, 200, false, 25),
       {0, 0, 10, 200},
       BlitRects{{0, 150, 10, 200}, {0, 150, 10, 200}}},
      {"full", Bar(200, 10, true, 100), {0, 0, 200, 10}, BlitRects{{0, 0, 200, 10}, {0, 0, 200, 10}}},
      {"a position beyond the maximum fills no further",
       Bar(200, 10, true, 150),
       {0, 0, 200, 10},
       BlitRects{{0, 0, 200, 10}, {0, 0, 200, 10}}},
      {"large values do not wrap",
       Bar(200, 10, true, 2000000000u, 4000000000u),
       {0, 0, 200, 10},
       BlitRects{{0, 0, 100, 10}, {0, 0, 100, 10}}},
      {"empty at 0", Bar(200, 10, true, 0), {0, 0, 200, 10}, std::nullopt},
      {"maximum 0: no fill", Bar(200, 10, true, 50, 0), {0, 0, 200, 10}, std::nullopt},
      {"maximum 0, vertical", Bar(10, 200, false, 0, 0), {0, 0, 10, 200}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressFillBlit(c.bar, c.image), c.expected) << c.what;
}

// The two directions treat the image differently. Horizontally, a limit of 30 shows the first 60
// of 200 pixels unscaled. Vertically, a limit of 40 gives a strip 80 pixels high, from 120 to 200,
// into which the full height of the image is squeezed.
TEST(ProgressGeometry, LimitBarShowsHowFarTheUserMaySeek) {
  struct Case {
    const char* what;
    ProgressState bar;
    std::optional<BlitRects> expected;
  } cases[] = {
      {"horizontal: the limit's share of the image", Bar(200, 10, true, 0, 100, 30),
       BlitRects{{0, 0, 60, 10}, {0, 0, 60, 10}}},
      {"vertical: the whole image squeezed from the bottom", Bar(10, 200, false, 0, 100, 40),
       BlitRects{{0, 120, 10, 200}, {0, 0, 10, 200}}},
      {"0 is no limit", Bar(200, 10, true, 0, 100, 0), std::nullopt},
      {"0xFFFF is no limit", Bar(200, 10, true, 0, 100, 0xFFFF), std::nullopt},
      {"a limit above the maximum is not drawn", Bar(200, 10, true, 0, 100, 101), std::nullopt},
      {"maximum 0", Bar(200, 10, true, 0, 0, 5), std::nullopt},
  };
  const SkinRect image = {0, 0, 200, 10};
  const SkinRect tall = {0, 0, 10, 200};
  // The image must match the bar's direction, because the expected source rectangles come from its
  // size.
  for (const Case& c : cases)
    EXPECT_EQ(ProgressLimitBlit(c.bar, c.bar.horizontal ? image : tall), c.expected) << c.what;
}

// At 50 % the 10-pixel thumb lies around the middle, from 95 to 105; at the maximum its far edge
// meets the end of the bar, so it starts at 190. Unlike the fill, a vertical thumb counts from the
// top. Without room to move it stays at 0, even where it is larger than the bar.
TEST(ProgressGeometry, ThumbStaysInsideTheBar) {
  struct Case {
    const char* what;
    ProgressState bar;
    SkinRect thumb;
  } cases[] = {
      {"horizontal at 50%", Bar(200, 10, true, 50), {95, 0, 105, 10}},
      {"horizontal at the maximum", Bar(200, 10, true, 100), {190, 0, 200, 10}},
      {"beyond the maximum", Bar(200, 10, true, 150), {190, 0, 200, 10}},
      {"vertical moves down as the value grows", Bar(10, 200, false, 50), {0, 95, 10, 105}},
      {"maximum 0: at the start", Bar(200, 10, true, 50, 0), {0, 0, 10, 10}},
      {"a thumb larger than the bar: at the start", Bar(5, 10, true, 50), {0, 0, 10, 10}},
  };
  // Placed away from the origin, so that a source rectangle wrongly starting at 0 would show. The
  // thumb is drawn whole in each case.
  const SkinRect image = {30, 0, 40, 10};
  for (const Case& c : cases) {
    const BlitRects blit = ProgressThumbBlit(c.bar, image);
    EXPECT_EQ(blit.dest, c.thumb) << c.what;
    EXPECT_EQ(blit.source, image) << c.what;
  }
}

// A press value is the raw share of the bar and may leave the range, which is why it is signed: x
// = -10 on 200 pixels gives -5, and x = 300 gives 150. A seek value is held between 0 and the
// maximum, or the limit if one applies. For vertical bars the two run in opposite directions: y =
// 50 of 200 presses 25 but seeks 75. A bar without length gives 0 for both, even a vertical one,
// where counting from the bottom might suggest the maximum.
TEST(ProgressGeometry, PressAndSeekValues) {
  struct Case {
    const char* what;
    ProgressState bar;
    int x, y;
    std::int64_t press;
    std::uint32_t seek;
  } cases[] = {
      {"middle of a horizontal bar", Bar(200, 10, true, 0), 100, 5, 50, 50},
      {"vertical: a press counts from the top, a seek from the bottom", Bar(10, 200, false, 0), 5, 50, 25, 75},
      {"left of the bar", Bar(200, 10, true, 0), -10, 5, -5, 0},
      {"right of the bar", Bar(200, 10, true, 0), 300, 5, 150, 100},
      {"a limit stops the seek", Bar(200, 10, true, 0, 100, 30), 100, 5, 50, 30},
      {"0xFFFF limits nothing", Bar(200, 10, true, 0, 100, 0xFFFF), 100, 5, 50, 50},
      {"maximum 0", Bar(200, 10, true, 0, 0), 100, 5, 0, 0},
      {"a bar of no width", Bar(0, 10, true, 0), 0, 5, 0, 0},
      {"a bar of no height", Bar(10, 0, false, 0), 5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgressPressValue(c.bar, c.x, c.y), c.press) << c.what;
    EXPECT_EQ(ProgressSeekValue(c.bar, c.x, c.y), c.seek) << c.what;
  }
}

TEST(ProgressGeometry, PictureHalves) {
  // With 10 as the last argument, a picture 10 high is split into left and right halves, and one
  // 20 high into upper and lower halves. The background comes first in both layouts.
  const ProgressImageHalves sideBySide = SplitProgressImage(400, 10, 10);
  EXPECT_EQ(sideBySide.background, (SkinRect{0, 0, 200, 10}));
  EXPECT_EQ(sideBySide.fill, (SkinRect{200, 0, 400, 10}));
  const ProgressImageHalves stacked = SplitProgressImage(200, 20, 10);
  EXPECT_EQ(stacked.background, (SkinRect{0, 0, 200, 10}));
  EXPECT_EQ(stacked.fill, (SkinRect{0, 10, 200, 20}));
}
