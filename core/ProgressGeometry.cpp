/*
 * Maps between values and pixels of a seekable bar by plain proportion, rounding down. The blit
 * functions turn a ProgressState and an image rectangle into a target and a source rectangle, with
 * NonEmpty dropping those that would draw nothing. The press and seek functions go the other way,
 * from a point to a value. Everything is computed from the arguments, so no call depends on an
 * earlier one.
 */
#include "ProgressGeometry.h"

#include <algorithm>

namespace core {

namespace {

// Widened before subtracting so far-apart edges do not overflow; a reversed pair counts as length
// 0.
std::int64_t Length(std::int32_t from, std::int32_t to) { return std::max<std::int64_t>(0, std::int64_t{to} - from); }

// part x value / maximum, for a maximum that is not 0.
std::int32_t Share(std::int64_t part, std::uint32_t value, std::uint32_t maximum) {
  // Multiplies before dividing to keep precision: 200 pixels at 30 of 120 give 50.
  return static_cast<std::int32_t>(part * value / maximum);
}

std::optional<BlitRects> NonEmpty(const BlitRects& blit) {
  const SkinRect& d = blit.dest;
  const SkinRect& s = blit.source;
  // Rounding down can leave no pixels: a bar 10 wide at position 5 of 100 gets width 0.
  if (d.left >= d.right || d.top >= d.bottom || s.left >= s.right || s.top >= s.bottom) return std::nullopt;
  return blit;
}

}  // namespace

std::optional<BlitRects> ProgressLimitBlit(const ProgressState& bar, const SkinRect& image) {
  // A limit that passes is at least 1 and at most the maximum, so the divisions below cannot meet
  // a maximum of 0.
  if (!ProgressHasLimit(bar.limit) || bar.limit > bar.maximum) return std::nullopt;
  const std::int32_t w = Share(bar.width, bar.limit, bar.maximum), h = Share(bar.height, bar.limit, bar.maximum);
  if (bar.horizontal) {
    const std::int32_t part = Share(Length(image.left, image.right), bar.limit, bar.maximum);
    return NonEmpty({RectAt(0, 0, w, bar.height), RectAt(image.left, image.top, part, image.bottom - image.top)});
  }
  // The whole image goes to the bottom h rows, whereas the horizontal case takes only a matching
  // share of the image.
  return NonEmpty({RectAt(0, bar.height - h, bar.width, h), image});
}

std::optional<BlitRects> ProgressFillBlit(const ProgressState& bar, const SkinRect& image) {
  if (bar.maximum == 0) return std::nullopt;
  const std::uint32_t position = std::min(bar.position, bar.maximum);
  const std::int32_t w = Share(bar.width, position, bar.maximum), h = Share(bar.height, position, bar.maximum);
  if (bar.horizontal) {
    const std::int32_t part = Share(Length(image.left, image.right), position, bar.maximum);
    return NonEmpty({RectAt(0, 0, w, bar.height), RectAt(image.left, image.top, part, image.bottom - image.top)});
  }
  // The bottom part of a fill image as high as the bar.
  const std::int32_t part = Share(Length(image.top, image.bottom), position, bar.maximum);
  // Target and source start equally far down: with bar and image 100 high and position 30 of 100,
  // both begin 70 rows below their tops and are 30 high.
  return NonEmpty({RectAt(0, bar.height - h, bar.width, h),
                   RectAt(image.left, image.top + bar.height - h, image.right - image.left, part)});
}

BlitRects ProgressThumbBlit(const ProgressState& bar, const SkinRect& image) {
  const std::int32_t tw = image.right - image.left, th = image.bottom - image.top;
  const auto along = [&bar](std::int32_t length, std::int32_t thumb) -> std::int32_t {
    // The thumb's leading edge travels only the length it does not cover: 200 long with a thumb of
    // 20 leaves 180, so half the maximum puts it at 90. A position past the maximum stops at the
    // end.
    const std::int64_t room = std::int64_t{length} - thumb;
    if (room <= 0 || bar.maximum == 0) return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(room * bar.position / bar.maximum, room));
  };
  if (bar.horizontal) return {RectAt(along(bar.width, tw), 0, tw, th), image};
  return {RectAt(0, along(bar.height, th), tw, th), image};
}

std::int64_t ProgressPressValue(const ProgressState& bar, std::int32_t x, std::int32_t y) {
  const std::int32_t length = bar.horizontal ? bar.width : bar.height;
  if (length <= 0) return 0;
  // Not clamped: a point outside the bar gives a negative value or one above the maximum, hence
  // the signed 64-bit result.
  return std::int64_t{bar.maximum} * (bar.horizontal ? x : y) / length;
}

std::uint32_t ProgressSeekValue(const ProgressState& bar, std::int32_t x, std::int32_t y) {
  const std::int32_t length = bar.horizontal ? bar.width : bar.height;
  std::int64_t value = 0;
  if (length > 0) value = (bar.horizontal ? std::int64_t{x} : std::int64_t{bar.height} - y) * bar.maximum / length;
  // Negative values are raised to 0 before the unsigned cast at the end, where they would turn
  // huge. On a vertical bar 200 high, y = 150 with maximum 100 gives 25, and a limit of 20 lowers
  // that to 20.
  value = std::max<std::int64_t>(value, 0);
  if (ProgressHasLimit(bar.limit)) value = std::min<std::int64_t>(value, bar.limit);
  return static_cast<std::uint32_t>(std::min<std::int64_t>(value, bar.maximum));
}

ProgressImageHalves SplitProgressImage(std::int32_t bitmapWidth, std::int32_t bitmapHeight, std::int32_t windowHeight) {
  // For a window 40 high, a 200 x 40 picture splits into two halves of 100 x 40; for another
  // height, into two of 200 x 20.
  if (windowHeight == bitmapHeight) {
    const std::int32_t half = bitmapWidth / 2;
    return {RectAt(0, 0, half, bitmapHeight), RectAt(half, 0, half, bitmapHeight)};
  }
  const std::int32_t half = bitmapHeight / 2;
  return {RectAt(0, 0, bitmapWidth, half), RectAt(0, half, bitmapWidth, half)};
}

}  // namespace core
