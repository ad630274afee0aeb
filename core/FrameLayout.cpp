/*
 * Fits the contents of a framed window to a size other than the one its skin is drawn for. A
 * control moves whole, by the frame zone its top-left corner falls in or by its anchors, while
 * region rectangles may also grow. No state is kept, so a control must come in with its skin
 * rectangle, not with the result of an earlier layout.
 */
#include "FrameLayout.h"

#include <algorithm>

namespace core {

namespace {

using I64 = std::int64_t;

// Both ends count, so neighbouring zones share a border value and the order of the tests decides
// which zone gets it.
bool Between(I64 low, I64 value, I64 high) { return low <= value && value <= high; }

}  // namespace

SkinRect LayoutControlRect(const FrameMetrics& m, const SkinRect& c, std::int32_t width, std::int32_t height) {
  const I64 imageWidth = m.ImageWidth(), th = m.TopHeight(), bh = m.BottomHeight();
  const I64 imageHeight = th + m.SideHeight() + bh;
  const I64 topFirst = m.top.firstLength, topEnd = m.top.endLength;
  const I64 bottomFirst = m.bottom.firstLength, bottomEnd = m.bottom.endLength;
  const I64 dx = width - imageWidth, dy = height - imageHeight;
  I64 left = c.left, top = c.top;
  if (Between(0, c.left, topFirst) && Between(0, c.top, std::max<I64>(m.left.firstLength, th))) {
    // top-left corner: stays
  } else if (Between(imageWidth - topEnd, c.left, imageWidth) &&
             Between(0, c.top, std::max<I64>(m.right.firstLength, th))) {
    left += dx;
  } else if (Between(topFirst, c.left, imageWidth - topEnd) && Between(0, c.top, th)) {
    // Keeps the control's offset to the ornament: the halved term is the first pattern's length as
    // PlanStrip computes it for this width, and it replaces values[3]. With ends of 100, an
    // ornament of 200, values[3] of 50 and width 1000, the term is 300 and the control moves right
    // by 250.
    left = left - m.top.values[3] + (width - I64{m.top.ornamentLength} - topFirst - topEnd) / 2;
  } else if (Between(0, c.left, bottomFirst) && Between(imageHeight - bh, c.top, imageHeight)) {
    top += dy;
  } else if (Between(imageWidth - bottomEnd, c.left, imageWidth) && Between(imageHeight - bh, c.top, imageHeight)) {
    left += dx;
    top += dy;
  }
  const I64 controlWidth = I64{c.right} - c.left, controlHeight = I64{c.bottom} - c.top;
  return {SaturatedInt32(left), SaturatedInt32(top), SaturatedInt32(left + controlWidth),
          SaturatedInt32(top + controlHeight)};
}

WindowExtent FrameSkinExtent(const FrameMetrics& m) {
  return {m.ImageWidth(), SaturatedInt32(I64{m.TopHeight()} + m.SideHeight() + m.BottomHeight())};
}

SkinRect LayoutAnchoredControl(const FrameMetrics& metrics, const SkinRect& control, const ControlAnchors& anchors,
                               std::int32_t width, std::int32_t height) {
  return AnchoredControlRect(control, anchors, FrameSkinExtent(metrics), {width, height});
}

std::vector<SkinRect> StretchRegionRects(std::vector<SkinRect> rects, std::int32_t width, std::int32_t height,
                                         std::int32_t splitX, std::int32_t splitY) {
  if (rects.empty()) return rects;
  SkinRect box = rects.front();
  for (const SkinRect& r : rects) {
    box.left = std::min(box.left, r.left);
    box.top = std::min(box.top, r.top);
    box.right = std::max(box.right, r.right);
    box.bottom = std::max(box.bottom, r.bottom);
  }
  const I64 dx = I64{box.left} + width - box.right, dy = I64{box.top} + height - box.bottom;
  // In a rectangle that is not empty, an edge moves exactly when it lies beyond the split, so
  // rectangles that touch still touch. With a box from 0 to 300, width 500 and splitX 150, dx is
  // 200: 100..200 becomes 100..400, 200..300 becomes 400..500 and 0..100 stays.
  for (SkinRect& r : rects) {
    I64 left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    if (left <= splitX && splitX < right) {
      right += dx;
    } else if (splitX < left) {
      left += dx;
      right += dx;
    }
    if (top <= splitY && splitY < bottom) {
      bottom += dy;
    } else if (splitY < top) {
      top += dy;
      bottom += dy;
    }
    r = {SaturatedInt32(left), SaturatedInt32(top), SaturatedInt32(right), SaturatedInt32(bottom)};
  }
  return rects;
}

}  // namespace core
