#include "FrameStrips.h"

#include <limits>

namespace core {

namespace {

using I64 = std::int64_t;

SkinRect MakeRect(I64 left, I64 top, I64 right, I64 bottom) {
  return {SaturatedInt32(left), SaturatedInt32(top), SaturatedInt32(right), SaturatedInt32(bottom)};
}

// Top and bottom strips differ only in their y range and image width.
StripCut CutHorizontalStrip(const FrameValues& v, I64 width, I64 y0, I64 y1) {
  StripCut cut;
  cut.strip.values = v;
  const I64 a1 = v[2], l1 = v[3], a2 = v[4], l2 = v[5];
  cut.strip.firstLength = v[2];
  cut.pieces[kStripFirst] = MakeRect(0, y0, a1, y1);
  cut.pieces[kStripPattern1] = MakeRect(a1, y0, a1 + l1, y1);
  // With width 100 and values 20, 10, 60, 10 for the patterns, the pieces are first 0-20, pattern
  // 20-30, ornament 30-60, second pattern 60-70 and end 70-100.
  if (l2 > 0 && y1 > y0) {
    cut.pieces[kStripPattern2] = MakeRect(a2, y0, a2 + l2, y1);
    cut.pieces[kStripOrnament] = MakeRect(a1 + l1, y0, a2, y1);
    cut.strip.ornamentLength = SaturatedInt32(a2 - l1 - a1);
    cut.pieces[kStripEnd] = MakeRect(a2 + l2, y0, width, y1);
    cut.strip.endLength = SaturatedInt32(width - l2 - a2);
  } else {
    // The second pattern and the ornament get no rectangle here, so the end piece starts right
    // after the first pattern: 30-100 in the example above, with length 70.
    cut.strip.ornamentLength = 0;
    cut.pieces[kStripEnd] = MakeRect(a1 + l1, y0, width, y1);
    cut.strip.endLength = SaturatedInt32(width - l1 - a1);
  }
  return cut;
}

// Left and right strips: x range x0..x0 + stripWidth, y values absolute.
StripCut CutVerticalStrip(const FrameValues& v, I64 x0, I64 topHeight, I64 sideHeight) {
  StripCut cut;
  cut.strip.values = v;
  const I64 x1 = x0 + v[0];
  const I64 a1 = v[2], l1 = v[3], a2 = v[4], l2 = v[5];
  const I64 sideEnd = topHeight + sideHeight;
  // The start a1 counts from the top of the image, not of the strip, so the top height comes off:
  // a1 50 below a top strip of 30 leaves a first piece of 20.
  cut.strip.firstLength = SaturatedInt32(a1 - topHeight);
  cut.pieces[kStripFirst] = MakeRect(x0, topHeight, x1, a1);
  cut.pieces[kStripPattern1] = MakeRect(x0, a1, x1, a1 + l1);
  if (a2 != 0 && l1 != 0) {
    cut.pieces[kStripPattern2] = MakeRect(x0, a2, x1, a2 + l2);
    cut.pieces[kStripOrnament] = MakeRect(x0, a1 + l1, x1, a2);
    cut.strip.ornamentLength = SaturatedInt32(a2 - l1 - a1);
    cut.pieces[kStripEnd] = MakeRect(x0, a2 + l2, x1, sideEnd);
    cut.strip.endLength = SaturatedInt32(sideEnd - l2 - a2);
  } else {
    cut.strip.ornamentLength = 0;
    cut.pieces[kStripEnd] = MakeRect(x0, a1 + l1, x1, sideEnd);
    cut.strip.endLength = SaturatedInt32(sideEnd - l1 - a1);
  }
  return cut;
}

}  // namespace

// The range is tested before the cast, since narrowing an out-of-range value would not keep its
// size or sign.
std::int32_t SaturatedInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

FrameValues ParseFrameValues(std::wstring text, SkinValueFindings* findings) {
  FrameValues values{};
  for (std::int32_t& value : values) value = NextInteger(text, findings);
  return values;
}

StripCut CutTopStrip(const FrameValues& values) { return CutHorizontalStrip(values, values[0], 0, values[1]); }

StripCut CutBottomStrip(const FrameValues& values, const FrameMetrics& metrics) {
  // The bottom strip lies below the top and side strips in the image: heights 30 and 100 put its
  // first row at 130.
  const I64 y0 = static_cast<I64>(metrics.TopHeight()) + metrics.SideHeight();
  return CutHorizontalStrip(values, values[0], y0, y0 + values[1]);
}

StripCut CutLeftStrip(const FrameValues& values, const FrameMetrics& metrics) {
  return CutVerticalStrip(values, 0, metrics.TopHeight(), values[1]);
}

StripCut CutRightStrip(const FrameValues& values, const FrameMetrics& metrics) {
  // The right strip ends flush with the image's right edge: image width 200 and strip width 15
  // give x 185-200.
  return CutVerticalStrip(values, static_cast<I64>(metrics.ImageWidth()) - values[0], metrics.TopHeight(), values[1]);
}

SkinRect FrameCentrePiece(const FrameMetrics& m) {
  return MakeRect(m.LeftWidth(), m.TopHeight(), static_cast<I64>(m.ImageWidth()) - m.RightWidth(),
                  static_cast<I64>(m.TopHeight()) + m.SideHeight());
}

}  // namespace core
