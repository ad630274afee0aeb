/*
 * Converts between a slider's value and pixels. SliderTrackEnds supplies the track on which
 * SliderThumbRect places the thumb, and SliderPointToValue and SliderDragValue go the other way,
 * from mouse points to values. ApplySliderValue produces the position and marks that the two blit
 * functions turn into pairs of window and image rectangles. Nothing is stored between calls, and
 * each division is preceded by a test for a zero span or track length.
 */
#include "SliderGeometry.h"

#include <algorithm>

namespace core {

namespace {

// Widened first, because the difference of two int32 values can need 33 bits. It is negative for
// an inverted range.
std::int64_t Span(const SliderRange& range) { return std::int64_t{range.maximum} - range.minimum; }

// An inverted range gives its minimum.
std::int32_t Clamp(std::int64_t value, const SliderRange& range) {
  return static_cast<std::int32_t>(std::max<std::int64_t>(range.minimum, std::min<std::int64_t>(value, range.maximum)));
}

}  // namespace

SliderTrack SliderTrackEnds(bool vertical, std::int32_t width, std::int32_t height, std::int32_t thumbWidth,
                            std::int32_t thumbHeight) {
  // Since y grows downwards, the minimum end has the larger y. A 20 x 200 window with a 20 x 10
  // thumb gives (10, 195) and (10, 5).
  if (vertical) return {{width / 2, height - thumbHeight / 2}, {width / 2, thumbHeight / 2}};
  return {{thumbWidth / 2, height / 2}, {width - thumbWidth / 2, height / 2}};
}

SkinRect SliderThumbRect(bool vertical, const SliderTrack& track, const SliderRange& range, std::int32_t position,
                         std::int32_t thumbWidth, std::int32_t thumbHeight) {
  SliderPoint centre = track.minimum;
  const std::int64_t span = Span(range);
  if (span != 0) {
    const std::int64_t offset = std::int64_t{position} - range.minimum;
    if (vertical) {
      // On a track from y = 195 to 5 with range 0 to 100, position 25 gives 195 - 25 * 190 / 100 =
      // 148. The position is not clamped, so one outside the range lands beyond the track's end.
      centre.y = static_cast<std::int32_t>(track.minimum.y -
                                           offset * (std::int64_t{track.minimum.y} - track.maximum.y) / span);
    } else {
      centre.x = static_cast<std::int32_t>(track.minimum.x +
                                           (std::int64_t{track.maximum.x} - track.minimum.x) * offset / span);
    }
  }
  // Subtracting the half from the full size keeps odd thumbs whole: a width of 11 puts 5 pixels
  // left of the centre and 6 right.
  return {centre.x - thumbWidth / 2, centre.y - thumbHeight / 2, centre.x + thumbWidth - thumbWidth / 2,
          centre.y + thumbHeight - thumbHeight / 2};
}

std::int32_t SliderPointToValue(bool vertical, const SliderTrack& track, const SliderRange& range,
                                const SliderPoint& point) {
  // Along the track, from the minimum end towards the maximum end.
  const std::int32_t at = vertical ? point.y : point.x;
  const std::int32_t from = vertical ? track.minimum.y : track.minimum.x;
  const std::int32_t to = vertical ? track.maximum.y : track.maximum.x;
  // The comparisons flip for a vertical track, where moving towards the maximum lowers y.
  const bool beforeMinimum = vertical ? at > from : at < from;
  const bool pastMaximum = vertical ? at < to : at > to;
  if (beforeMinimum) return range.minimum;
  if (pastMaximum) return range.maximum;
  const std::int64_t length = std::int64_t{to} - from;
  if (length == 0) return range.minimum;
  // On a vertical track both the distance and the length are negative, so the quotient is not.
  // From 195 to 5 with range 0 to 100, y = 148 gives -47 * 100 / -190 = 24; division truncates, so
  // converting a position to a pixel and back can lose a unit.
  return static_cast<std::int32_t>(range.minimum + (std::int64_t{at} - from) * Span(range) / length);
}

std::int32_t SliderDragValue(bool vertical, const SliderTrack& track, const SliderRange& range,
                             std::int32_t positionAtPress, const SliderPoint& pressPoint, const SliderPoint& point) {
  const std::int64_t moved = vertical ? std::int64_t{point.y} - pressPoint.y : std::int64_t{point.x} - pressPoint.x;
  const std::int64_t length =
      vertical ? std::int64_t{track.maximum.y} - track.minimum.y : std::int64_t{track.maximum.x} - track.minimum.x;
  if (length == 0) return Clamp(positionAtPress, range);
  // Only the distance moved counts, so the thumb does not jump to the pointer. With length 200 and
  // range 0 to 100, a press at 40 dragged 30 pixels gives 100 * 30 / 200 + 40 = 55.
  return Clamp(Span(range) * moved / length + positionAtPress, range);
}

SliderValue ApplySliderValue(std::int32_t value, const SliderRange& range, const SliderValue& current) {
  SliderValue result = current;
  // Being outside the range is the sole sign of a packed value. With range 0 to 100, 0x0A140032
  // sets mark A 10, mark B 20 and position 50, while a plain 50 keeps the current marks.
  if (value < range.minimum || value > range.maximum) {
    const std::uint32_t packed = static_cast<std::uint32_t>(value);
    result.markA = static_cast<std::uint8_t>(packed >> 24);
    result.markB = static_cast<std::uint8_t>(packed >> 16);
    result.position = static_cast<std::int32_t>(packed & 0xFFFF);
  } else if (value == 0) {
    result = SliderValue{};
  } else {
    result.position = value;
  }
  return result;
}

std::optional<BlitRects> SliderFilledBlit(std::int32_t width, std::int32_t height, std::int32_t trackImageWidth,
                                          std::int32_t trackImageHeight, const SliderRange& range,
                                          std::int32_t position) {
  const std::int64_t span = Span(range);
  if (span == 0) return std::nullopt;
  const float fraction = static_cast<float>(std::int64_t{position} - range.minimum) / static_cast<float>(span);
  // With range 0 to 100, position 25, a 100-pixel image and a 200-pixel window, part is 25 and
  // filled is 50.
  const auto part = static_cast<std::int32_t>(fraction * static_cast<float>(trackImageWidth));
  const auto filled = static_cast<std::int32_t>(static_cast<float>(width) * fraction);
  // Also catches a position below the minimum, whose fraction is negative, and a share that
  // truncates to no whole pixel.
  if (part <= 0 || filled <= 0 || trackImageHeight <= 0 || height <= 0) return std::nullopt;
  return BlitRects{RectAt(0, 0, filled, height), RectAt(0, 0, part, trackImageHeight)};
}

std::optional<BlitRects> SliderMarkedBlit(std::int32_t width, std::int32_t height, std::int32_t trackImageHeight,
                                          const SliderRange& range, std::uint8_t markA, std::uint8_t markB) {
  const std::int64_t span = Span(range);
  if (span == 0 || markA == markB) return std::nullopt;
  // With width 200 and span 100, marks 10 and 20 give x = 20 and w = 20.
  const auto x = static_cast<std::int32_t>(std::int64_t{width} * markA / span);
  const auto w = static_cast<std::int32_t>((std::int64_t{markB} - markA) * width / span);
  // A mark B before A makes w negative, so that case ends here.
  if (w <= 0 || height <= 0 || trackImageHeight <= 0) return std::nullopt;
  // Both rectangles share x and w, so unlike the filled part nothing is scaled horizontally.
  return BlitRects{RectAt(x, 0, w, height), RectAt(x, 0, w, trackImageHeight)};
}

}  // namespace core
