// What a size change of a framed skin window does to its contents: where a
// control follows its corner or the top strip's ornament, and how a window
// region from "ResizingMask" grows with the window.
#pragma once

#include <cstdint>
#include <vector>

#include "ControlAnchors.h"
#include "FrameStrips.h"
#include "SkinValueSyntax.h"

namespace core {

// The rectangle of a control whose skin rectangle is `control`, in a window of
// width x height: controls in a corner keep their distance to that corner,
// controls in the top strip stay placed against its ornament, all others keep
// their place. The size never changes.
SkinRect LayoutControlRect(const FrameMetrics& metrics, const SkinRect& control, std::int32_t width,
                           std::int32_t height);

// The window size the frame's skin is drawn for: the Main picture's width
// (TopParam's first value) and the heights of the three strips.
WindowExtent FrameSkinExtent(const FrameMetrics& metrics);

// The rectangle of a control the skin anchors to the window's edges, in a
// window of width x height (AnchoredControlRect against the frame's extent).
SkinRect LayoutAnchoredControl(const FrameMetrics& metrics, const SkinRect& control, const ControlAnchors& anchors,
                               std::int32_t width, std::int32_t height);

// The rectangles of a region stretched so its bounding box ends at width x
// height: rectangles across the vertical split line x = splitX grow to the
// right, those right of it move; the same downwards at y = splitY.
std::vector<SkinRect> StretchRegionRects(std::vector<SkinRect> rects, std::int32_t width, std::int32_t height,
                                         std::int32_t splitX, std::int32_t splitY);

}  // namespace core
