/*
 * Clips the source rectangle to the bitmap, then maps the edges that remain onto the destination
 * in the same proportion, so the scale of the copy stays the same up to rounding. Empty or
 * inverted rectangles are turned away first, which also keeps the mapping from dividing by zero.
 */
#include "BlitClip.h"

#include <algorithm>

namespace core {

namespace {

// Where source coordinate s lands on the destination axis from destStart
// (destLength long) for a source axis from sourceStart (sourceLength long).
std::int32_t MapAxis(std::int64_t s, std::int64_t sourceStart, std::int64_t sourceLength, std::int64_t destStart,
                     std::int64_t destLength) {
  // With source -10 to 30, destination 0 to 80 and a bitmap 20 wide, the edges 0 and 20 land on 20
  // and 60.
  return static_cast<std::int32_t>(destStart + (s - sourceStart) * destLength / sourceLength);
}

}  // namespace

std::optional<SkinRect> ClipRectToBitmap(const SkinRect& rect, std::int32_t width, std::int32_t height) {
  const SkinRect clipped = {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width),
                            std::min(rect.bottom, height)};
  if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return std::nullopt;
  return clipped;
}

std::optional<BlitRects> ClipBlitToSource(const BlitRects& blit, std::int32_t width, std::int32_t height) {
  const SkinRect& d = blit.dest;
  const SkinRect& s = blit.source;
  if (d.left >= d.right || d.top >= d.bottom || s.left >= s.right || s.top >= s.bottom) return std::nullopt;
  const std::optional<SkinRect> inside = ClipRectToBitmap(s, width, height);
  if (!inside) return std::nullopt;
  // In 64 bits, since the difference of two 32-bit edges may not fit in 32.
  const std::int64_t sw = static_cast<std::int64_t>(s.right) - s.left;
  const std::int64_t sh = static_cast<std::int64_t>(s.bottom) - s.top;
  const std::int64_t dw = static_cast<std::int64_t>(d.right) - d.left;
  const std::int64_t dh = static_cast<std::int64_t>(d.bottom) - d.top;
  BlitRects result;
  result.source = *inside;
  result.dest = {MapAxis(inside->left, s.left, sw, d.left, dw), MapAxis(inside->top, s.top, sh, d.top, dh),
                 MapAxis(inside->right, s.left, sw, d.left, dw), MapAxis(inside->bottom, s.top, sh, d.top, dh)};
  // Shrinking can round the rest away: 5 of 100 source pixels onto 10 gives a width of 0.
  if (result.dest.left >= result.dest.right || result.dest.top >= result.dest.bottom) return std::nullopt;
  return result;
}

bool BlitCoversDestination(const BlitRects& blit, std::int32_t width, std::int32_t height) {
  const std::optional<BlitRects> clipped = ClipBlitToSource(blit, width, height);
  return clipped && clipped->dest == blit.dest;
}

}  // namespace core
