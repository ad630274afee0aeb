// The bitmap slider: track ends, thumb rectangle, point to value, dragging,
// the packed value with its A-B marks, and the filled and marked track.
#include <gtest/gtest.h>

#include "ControlGeometryPrinting.h"
#include "SliderGeometry.h"

using namespace core;

namespace {

// A 100 x 20 horizontal slider whose thumb is 10 x 20 (a file of 11 x 21).
const SliderTrack kHorizontal = SliderTrackEnds(false, 100, 20, 10, 20);
// A 20 x 100 vertical slider whose thumb is 20 x 10.
const SliderTrack kVertical = SliderTrackEnds(true, 20, 100, 20, 10);

}  // namespace

// The ends are where the thumb's centre lies at the minimum and maximum. Horizontally that is 10 /
// 2 = 5 and 100 - 5 = 95; vertically the minimum is at the bottom, so its y is the larger one.
// Halves round down: the 11-pixel thumb gives 5 and 101 - 5 = 96.
TEST(SliderGeometry, TrackEndsLieHalfAThumbInside) {
  EXPECT_EQ(kHorizontal.minimum, (SliderPoint{5, 10}));
  EXPECT_EQ(kHorizontal.maximum, (SliderPoint{95, 10}));
  EXPECT_EQ(kVertical.minimum, (SliderPoint{10, 95}));
  EXPECT_EQ(kVertical.maximum, (SliderPoint{10, 5}));
  const SliderTrack odd = SliderTrackEnds(false, 101, 21, 11, 21);
  EXPECT_EQ(odd.minimum, (SliderPoint{5, 10}));
  EXPECT_EQ(odd.maximum, (SliderPoint{96, 10}));
}

// Position 45 of 0 to 90 puts the centre at 5 + 90 * 45 / 90 = 50, and half the thumb before it
// gives left 45. With 11 pixels the half is still 5, so the right edge moves to 56. An empty range
// has no proportion to work out and places the thumb at the minimum end.
TEST(SliderGeometry, ThumbRectangleFollowsThePosition) {
  struct Case {
    const char* what;
    bool vertical;
    SliderRange range;
    int position, thumbWidth, thumbHeight;
    SkinRect expected;
  } cases[] = {
      {"the example at 45", false, {0, 90}, 45, 10, 20, {45, 0, 55, 20}},
      {"at the minimum", false, {0, 90}, 0, 10, 20, {0, 0, 10, 20}},
      {"at the maximum", false, {0, 90}, 90, 10, 20, {90, 0, 100, 20}},
      {"an odd thumb has its larger half after the centre", false, {0, 90}, 45, 11, 21, {45, 0, 56, 21}},
      {"a range that does not start at 0", false, {10, 100}, 55, 10, 20, {45, 0, 55, 20}},
      {"vertical: up from the bottom", true, {0, 90}, 45, 20, 10, {0, 45, 20, 55}},
      {"vertical at the maximum", true, {0, 90}, 90, 20, 10, {0, 0, 20, 10}},
      {"maximum equal to minimum: at the minimum end", false, {7, 7}, 7, 10, 20, {0, 0, 10, 20}},
  };
  for (const Case& c : cases) {
    // The odd thumb is drawn on the track made for the 10 x 20 one, so only the rectangle's size
    // differs in that case.
    const SliderTrack& track = c.vertical ? kVertical : kHorizontal;
    EXPECT_EQ(SliderThumbRect(c.vertical, track, c.range, c.position, c.thumbWidth, c.thumbHeight), c.expected)
        << c.what;
  }
}

// The inverse of the thumb's placement: x = 50 is 45 pixels along a 90-pixel track, hence 45.
// Points beyond an end give that end's value.
TEST(SliderGeometry, PointToValue) {
  // The thumb is as wide as the slider, so the track has no length to divide by; a point on the
  // ends gives the minimum and one past them the maximum.
  const SliderTrack touching = SliderTrackEnds(false, 10, 20, 10, 20);  // both ends at x = 5
  struct Case {
    const char* what;
    bool vertical;
    SliderTrack track;
    SliderRange range;
    SliderPoint point;
    int expected;
  } cases[] = {
      {"the example: x = 50 in 0 ... 90", false, kHorizontal, {0, 90}, {50, 10}, 45},
      {"left of the minimum end", false, kHorizontal, {0, 90}, {2, 10}, 0},
      {"right of the maximum end", false, kHorizontal, {0, 90}, {98, 10}, 90},
      {"on the maximum end", false, kHorizontal, {0, 90}, {95, 10}, 90},
      {"vertical middle", true, kVertical, {0, 90}, {10, 50}, 45},
      {"below the vertical minimum end", true, kVertical, {0, 90}, {10, 97}, 0},
      {"above the vertical maximum end", true, kVertical, {0, 90}, {10, 3}, 90},
      {"maximum equal to minimum", false, kHorizontal, {7, 7}, {50, 10}, 7},
      {"track ends that meet, on them", false, touching, {0, 90}, {5, 10}, 0},
      {"track ends that meet, beyond them", false, touching, {0, 90}, {6, 10}, 90},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SliderPointToValue(c.vertical, c.track, c.range, c.point), c.expected) << c.what;
}

// The value at the press is 45 and changes by the distance moved, wherever on the thumb the press
// was: 10 of 90 pixels over a range of 90 adds 10. Upward movement counts as positive on a
// vertical slider. The result is kept within the range, which is why {3, 3} gives 3.
TEST(SliderGeometry, DragMovesByTheDistanceFromThePress) {
  const SliderTrack touching = SliderTrackEnds(false, 10, 20, 10, 20);
  struct Case {
    const char* what;
    bool vertical;
    SliderTrack track;
    SliderRange range;
    SliderPoint to;
    int expected;
  } cases[] = {
      {"10 pixels right", false, kHorizontal, {0, 90}, {60, 10}, 55},
      {"far right: the maximum", false, kHorizontal, {0, 90}, {400, 10}, 90},
      {"far left: the minimum", false, kHorizontal, {0, 90}, {-400, 10}, 0},
      {"vertical: 10 pixels up", true, kVertical, {0, 90}, {50, 40}, 55},
      {"track ends that meet: where the press left it", false, touching, {0, 90}, {60, 10}, 45},
      {"maximum equal to minimum", false, kHorizontal, {3, 3}, {60, 10}, 3},
  };
  for (const Case& c : cases) {
    const SliderPoint pressAt = c.vertical ? SliderPoint{50, 50} : SliderPoint{50, 10};
    EXPECT_EQ(SliderDragValue(c.vertical, c.track, c.range, 45, pressAt, c.to), c.expected) << c.what;
  }
}

// A value outside the range is unpacked: the low 16 bits are the position, the next byte is mark B
// and the top byte mark A. Each call is given the previous result, so the order of the steps
// matters: the marks that 400 keeps are those set by the first call.
TEST(SliderGeometry, PackedValueCarriesTheMarks) {
  const SliderRange range = {0, 1000};
  SliderValue value;
  value = ApplySliderValue(5 * (1 << 24) + 20 * (1 << 16) + 300, range, value);
  EXPECT_EQ(value.position, 300);
  EXPECT_EQ(value.markA, 5);
  EXPECT_EQ(value.markB, 20);
  value = ApplySliderValue(400, range, value);
  EXPECT_EQ(value.position, 400) << "a value inside the range keeps the marks";
  EXPECT_EQ(value.markA, 5);
  EXPECT_EQ(value.markB, 20);
  value = ApplySliderValue(0, range, value);
  EXPECT_EQ(value.position, 0) << "0 clears the marks";
  EXPECT_EQ(value.markA, 0);
  EXPECT_EQ(value.markB, 0);
  // All bits of -1 are set, so every part comes out at its largest; the position is not limited to
  // the range.
  value = ApplySliderValue(-1, range, value);
  EXPECT_EQ(value.position, 0xFFFF) << "below the range is packed too";
  EXPECT_EQ(value.markA, 255);
  EXPECT_EQ(value.markB, 255);
}

// The first rectangle is on the slider, the second in the image, and each is cut in proportion to
// its own width: half of the stretched case is 50 pixels of 100 and 100 of 200. With nothing to
// fill the result is nullopt, not an empty rectangle.
TEST(SliderGeometry, FilledTrackGrowsFromTheLeft) {
  struct Case {
    const char* what;
    int width, height, imageWidth, imageHeight;
    SliderRange range;
    int position;
    std::optional<BlitRects> expected;
  } cases[] = {
      {"a quarter", 100, 20, 100, 20, {0, 100}, 25, BlitRects{{0, 0, 25, 20}, {0, 0, 25, 20}}},
      {"stretched", 100, 20, 200, 10, {0, 100}, 50, BlitRects{{0, 0, 50, 20}, {0, 0, 100, 10}}},
      {"a range from 10", 100, 20, 100, 20, {10, 110}, 60, BlitRects{{0, 0, 50, 20}, {0, 0, 50, 20}}},
      {"at the minimum", 100, 20, 100, 20, {0, 100}, 0, std::nullopt},
      {"maximum equal to minimum", 100, 20, 100, 20, {5, 5}, 5, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SliderFilledBlit(c.width, c.height, c.imageWidth, c.imageHeight, c.range, c.position), c.expected)
        << c.what;
}

// Marks are scaled by the range: 20 and 60 of 200 lie at 10 and 30 on a 100-pixel slider. The
// source has the same x span but the image's height of 16. Without a positive span from A to B
// there is nothing to draw.
TEST(SliderGeometry, MarkedRangeBetweenAAndB) {
  struct Case {
    const char* what;
    SliderRange range;
    // Cast to one byte at the call, so cases have to stay within 0 to 255.
    int a, b;
    std::optional<BlitRects> expected;
  } cases[] = {
      {"20 to 60 of 100", {0, 100}, 20, 60, BlitRects{{20, 0, 60, 20}, {20, 0, 60, 16}}},
      {"20 to 60 of 200", {0, 200}, 20, 60, BlitRects{{10, 0, 30, 20}, {10, 0, 30, 16}}},
      {"equal marks", {0, 100}, 30, 30, std::nullopt},
      {"B before A", {0, 100}, 60, 20, std::nullopt},
      {"maximum equal to minimum", {4, 4}, 20, 60, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SliderMarkedBlit(100, 20, 16, c.range, static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b)),
              c.expected)
        << c.what;
}
