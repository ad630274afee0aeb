// A bitmap progress bar that also seeks: where its limit bar, fill and thumb
// go for a position, and which value a point of the bar stands for. Values
// are unsigned; products are formed in 64 bits so no maximum wraps them, and
// a maximum of 0 draws no fill and keeps the thumb at the start.
#pragma once

#include <cstdint>
#include <optional>

#include "BlitClip.h"
#include "SkinValueSyntax.h"

namespace core {

struct ProgressState {
  std::int32_t width = 0;  // client size
  std::int32_t height = 0;
  bool horizontal = false;  // fills from the left; otherwise from the bottom
  std::uint32_t position = 0;
  std::uint32_t limit = 0;  // 0 and 0xFFFF: no limit
  std::uint32_t maximum = 100;
};

inline bool ProgressHasLimit(std::uint32_t limit) { return limit != 0 && limit != 0xFFFF; }

// The limit bar from the limit image's rectangle: as far as the limit along
// the bar; none without a limit or with a limit above the maximum.
std::optional<BlitRects> ProgressLimitBlit(const ProgressState& bar, const SkinRect& limitImage);

// The fill from the fill image's rectangle up to the position (the maximum
// when the position lies beyond it); none when nothing is filled.
std::optional<BlitRects> ProgressFillBlit(const ProgressState& bar, const SkinRect& fillImage);

// The thumb image's rectangle copied unscaled at the position: dest is the
// thumb rectangle, kept inside the bar (at its start when the thumb is larger).
BlitRects ProgressThumbBlit(const ProgressState& bar, const SkinRect& thumbImage);

// The value a press at (x, y) stands for, measured from the left or the top;
// 0 on a bar of no size.
std::int64_t ProgressPressValue(const ProgressState& bar, std::int32_t x, std::int32_t y);

// The position a drag or release at (x, y) seeks to, from the left or the
// bottom, kept within 0, the limit and the maximum.
std::uint32_t ProgressSeekValue(const ProgressState& bar, std::int32_t x, std::int32_t y);

// A progress picture of background and fill halves: side by side when it is
// as high as the window, else one above the other.
struct ProgressImageHalves {
  SkinRect background;
  SkinRect fill;
};
ProgressImageHalves SplitProgressImage(std::int32_t bitmapWidth, std::int32_t bitmapHeight, std::int32_t windowHeight);

}  // namespace core
