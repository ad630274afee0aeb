// Copies of part of a bitmap, plain or stretched, kept inside their source: a
// skin may give any rectangle, but no copy reads a pixel outside the bitmap.
#pragma once

#include <cstdint>
#include <optional>

#include "SkinValueSyntax.h"

namespace core {

// A copy of source onto dest; stretched when their sizes differ.
struct BlitRects {
  SkinRect dest;
  SkinRect source;
};

inline bool operator==(const BlitRects& a, const BlitRects& b) { return a.dest == b.dest && a.source == b.source; }

// A rectangle from its position and size.
inline SkinRect RectAt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return {x, y, x + width, y + height};
}

// The copy limited to the part of its source inside a bitmap of width x
// height; the destination loses the matching part, so what remains lands
// where it would have. None when nothing remains or either rectangle is
// empty or inverted.
std::optional<BlitRects> ClipBlitToSource(const BlitRects& blit, std::int32_t width, std::int32_t height);

// Whether the whole source lies inside a bitmap of width x height, so that the
// copy paints every pixel of its destination.
bool BlitCoversDestination(const BlitRects& blit, std::int32_t width, std::int32_t height);

// The part of rect inside a bitmap of width x height; none when empty.
std::optional<SkinRect> ClipRectToBitmap(const SkinRect& rect, std::int32_t width, std::int32_t height);

}  // namespace core
