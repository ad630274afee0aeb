/*
 * Turns a mouse drag on a window's border into a new window rectangle. The hit code from
 * FrameHitTest selects the edges in both DragGrabOffset and DragResize, and the offset taken at
 * the press is subtracted from later pointer positions. EnforceTrackingSize applies size limits to
 * a finished rectangle, and MinimumFrameTrackSize derives a minimum from the frame's pieces.
 * Nothing is stored here, so the caller must keep the hit code and offset during the drag.
 */
#include "FrameSizing.h"

#include <algorithm>

#include "FrameStrips.h"

namespace core {

namespace {

using I64 = std::int64_t;

// The right and bottom edges lie outside, so a zone of width or height 0 is never hit.
bool Inside(I64 left, I64 top, I64 right, I64 bottom, FramePoint p) {
  return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
}

// The new extent of a dragged left or top edge; the far edge stays. A
// maximum of 0 or less is none: a window that answers only its minimum
// tracking size leaves the maximum of the zeroed question at 0.
I64 ClampedExtent(I64 extent, std::int32_t minimum, std::int32_t maximum) {
  return (extent < minimum && (maximum <= 0 || extent < maximum)) ? minimum : extent;
}

}  // namespace

std::int32_t FrameHitTest(const SkinRect& r, FramePoint p, std::int32_t leftWidth, std::int32_t rightWidth,
                          std::int32_t bottomHeight, FrameSize dialogFrame) {
  const I64 cr = rightWidth != 0 ? rightWidth : 5;
  const I64 cl = leftWidth != 0 ? leftWidth : 5;
  const I64 ch = bottomHeight != 0 ? bottomHeight : 5;
  const I64 left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  // Corners are tested before edges because the edge strips run along the full side and would
  // claim them. In a window of 200 x 100 with corner sizes of 5, the point (197, 97) is the
  // bottom-right corner, even if the right strip holds it too.
  if (Inside(right - cr, bottom - ch, right, bottom, p)) return kHitBottomRight;
  if (Inside(right - cr, top, right, top + ch, p)) return kHitTopRight;
  if (Inside(left, top, left + cl, top + ch, p)) return kHitTopLeft;
  if (Inside(left, bottom - ch, left + cl, bottom, p)) return kHitBottomLeft;
  if (Inside(right - dialogFrame.cx, top, right, bottom, p)) return kHitRight;
  if (Inside(left, bottom - dialogFrame.cy, right, bottom, p)) return kHitBottom;
  if (Inside(left, top, right, top + dialogFrame.cy, p)) return kHitTop;
  if (Inside(left, top, left + dialogFrame.cx, bottom, p)) return kHitLeft;
  return kHitNone;
}

// The offset is signed: a press at 397 on a right edge at 400 gives -3, and with the pointer at
// 450 DragResize puts that edge at 453. Without it the edge would jump to the pointer on the first
// move.
FramePoint DragGrabOffset(std::int32_t hitCode, const SkinRect& r, FramePoint press) {
  I64 edgeX = press.x, edgeY = press.y;  // no offset along an axis not dragged
  switch (hitCode) {
    case kHitLeft:
    case kHitTopLeft:
    case kHitBottomLeft: edgeX = r.left; break;
    case kHitRight:
    case kHitTopRight:
    case kHitBottomRight: edgeX = r.right; break;
    default: break;
  }
  switch (hitCode) {
    case kHitTop:
    case kHitTopLeft:
    case kHitTopRight: edgeY = r.top; break;
    case kHitBottom:
    case kHitBottomLeft:
    case kHitBottomRight: edgeY = r.bottom; break;
    default: break;
  }
  return {SaturatedInt32(press.x - edgeX), SaturatedInt32(press.y - edgeY)};
}

std::optional<DragResizeResult> DragResize(std::int32_t hitCode, const SkinRect& r, FramePoint point, FramePoint grab,
                                           FrameSize minTrack, FrameSize maxTrack) {
  // Where the dragged edges go.
  const struct { I64 x, y; } p = {static_cast<I64>(point.x) - grab.x, static_cast<I64>(point.y) - grab.y};
  const I64 left = r.left, top = r.top, right = r.right, bottom = r.bottom;
  I64 newLeft = left, newTop = top, width = right - left, height = bottom - top;
  std::int32_t edge = 0;
  auto dragLeft = [&] {
    // The width is settled first and the left edge derived from it, so the right edge stays put.
    // With right 500, the dragged edge at 450, minimum 120 and no maximum, the width of 50 becomes
    // 120 and the left edge stops at 380.
    width = ClampedExtent(right - p.x, minTrack.cx, maxTrack.cx);
    newLeft = right - width;
  };
  auto dragTop = [&] {
    height = ClampedExtent(bottom - p.y, minTrack.cy, maxTrack.cy);
    newTop = bottom - height;
  };
  switch (hitCode) {
    case kHitLeft:
      dragLeft();
      edge = 1;
      break;
    case kHitRight:
      // No limit applies here, and dragging past the left edge even gives a negative width;
      // EnforceTrackingSize raises it by moving the right edge.
      width = p.x - left;
      edge = 2;
      break;
    case kHitTop:
      dragTop();
      edge = 3;
      break;
    case kHitTopLeft:
      dragLeft();
      dragTop();
      edge = 4;
      break;
    case kHitTopRight:
      newTop = p.y;
      width = p.x - left;
      height = bottom - p.y;
      edge = 5;
      break;
    case kHitBottom:
      height = p.y - top;
      edge = 6;
      break;
    case kHitBottomLeft:
      dragLeft();
      height = p.y - top;
      edge = 7;
      break;
    case kHitBottomRight:
      width = p.x - left;
      height = p.y - top;
      edge = 8;
      break;
    // A code that names no edge or corner gives no result, so the caller must test for one.
    default: return std::nullopt;
  }
  DragResizeResult result;
  result.rect = {SaturatedInt32(newLeft), SaturatedInt32(newTop), SaturatedInt32(newLeft + width),
                 SaturatedInt32(newTop + height)};
  result.edge = edge;
  return result;
}

SkinRect EnforceTrackingSize(SkinRect rect, FrameSize minTrack, FrameSize maxTrack) {
  // Both limits are tested against the size passed in, and only the right and bottom edges move.
  const I64 width = static_cast<I64>(rect.right) - rect.left, height = static_cast<I64>(rect.bottom) - rect.top;
  if (width < minTrack.cx) rect.right = SaturatedInt32(static_cast<I64>(rect.left) + minTrack.cx);
  if (height < minTrack.cy) rect.bottom = SaturatedInt32(static_cast<I64>(rect.top) + minTrack.cy);
  if (maxTrack.cx > 0 && width > maxTrack.cx) rect.right = SaturatedInt32(static_cast<I64>(rect.left) + maxTrack.cx);
  if (maxTrack.cy > 0 && height > maxTrack.cy) rect.bottom = SaturatedInt32(static_cast<I64>(rect.top) + maxTrack.cy);
  return rect;
}

FrameSize MinimumFrameTrackSize(const FrameMetrics& frame) {
  // Patterns are not counted, so at the minimum width the deciding strip has no room left for
  // them: ends of 100 and an ornament of 200 need 400.
  const auto width = [](const FrameStrip& s) {
    return static_cast<std::int64_t>(s.firstLength) + s.endLength + s.ornamentLength;
  };
  // Here values[3] and values[5] count once each: 30 for the top and bottom strips with 20 + 10 +
  // 10 + 20 between them gives 120.
  const auto height = [&frame](const FrameStrip& s) {
    return static_cast<std::int64_t>(frame.TopHeight()) + s.firstLength + s.values[3] + s.values[5] + s.endLength +
           frame.BottomHeight();
  };
  return {SaturatedInt32(std::max(width(frame.top), width(frame.bottom))),
          SaturatedInt32(std::max(height(frame.left), height(frame.right)))};
}

}  // namespace core
