// A track bar drawn from bitmaps: where the thumb's centre runs between the
// track ends, which value a point stands for, the packed value that also
// carries two marks A and B, and the filled and marked parts of the track.
// A range whose maximum equals its minimum, or track ends that meet, keep the
// thumb at the minimum end and take every point as the minimum.
#pragma once

#include <cstdint>
#include <optional>

#include "BlitClip.h"
#include "SkinValueSyntax.h"

namespace core {

struct SliderPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

inline bool operator==(const SliderPoint& a, const SliderPoint& b) { return a.x == b.x && a.y == b.y; }

// Where the thumb's centre is at each end of the range.
struct SliderTrack {
  SliderPoint minimum;
  SliderPoint maximum;
};

struct SliderRange {
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;
};

// For a window of width x height and a thumb of thumbWidth x thumbHeight: a
// vertical track runs from the bottom (minimum) to the top, any other from the
// left (minimum) to the right, half a thumb in from the edges.
SliderTrack SliderTrackEnds(bool vertical, std::int32_t width, std::int32_t height, std::int32_t thumbWidth,
                            std::int32_t thumbHeight);

// The thumb's rectangle at position.
SkinRect SliderThumbRect(bool vertical, const SliderTrack& track, const SliderRange& range, std::int32_t position,
                         std::int32_t thumbWidth, std::int32_t thumbHeight);

// The value of a press at point outside the thumb; past either end, that
// end's value.
std::int32_t SliderPointToValue(bool vertical, const SliderTrack& track, const SliderRange& range,
                                const SliderPoint& point);

// The value while dragging: the position at the press moved by the distance
// from the press point, kept within the range.
std::int32_t SliderDragValue(bool vertical, const SliderTrack& track, const SliderRange& range,
                             std::int32_t positionAtPress, const SliderPoint& pressPoint, const SliderPoint& point);

// A slider's position and A-B marks (in units of the range, counted from 0).
struct SliderValue {
  std::int32_t position = 0;
  std::uint8_t markA = 0;
  std::uint8_t markB = 0;
};

// What setting value does: a value outside the range is packed (mark A in
// bits 24-31, mark B in 16-23, the position in 0-15); 0 inside the range
// clears the marks; any other value inside the range only moves the position.
SliderValue ApplySliderValue(std::int32_t value, const SliderRange& range, const SliderValue& current);

// The filled-track image from the left up to the position, stretched over the
// window as far; none when nothing is filled.
std::optional<BlitRects> SliderFilledBlit(std::int32_t width, std::int32_t height, std::int32_t trackImageWidth,
                                          std::int32_t trackImageHeight, const SliderRange& range,
                                          std::int32_t position);

// The range image between the marks, copied across the window's height; none
// when the marks are equal or B lies before A.
std::optional<BlitRects> SliderMarkedBlit(std::int32_t width, std::int32_t height, std::int32_t trackImageHeight,
                                          const SliderRange& range, std::uint8_t markA, std::uint8_t markB);

}  // namespace core
