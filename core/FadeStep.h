// One frame of a two-phase cross-fade between two state images. Steps below 128
// draw the old image fading out, steps from 128 draw the new one fading in; the
// opacity is computed in 8 bits, as the step counters of the controls expect.
#pragma once

#include <cstdint>

namespace core {

struct FadeFrame {
  bool drawsNewImage;
  std::uint8_t opacity;  // constant opacity of the blend, 0-255
};

inline FadeFrame FadeFrameForStep(std::uint8_t step) {
  if (step < 128) return {false, static_cast<std::uint8_t>(255 - 2 * step)};
  return {true, static_cast<std::uint8_t>(2 * (step - 127))};
}

}  // namespace core
