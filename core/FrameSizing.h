// Resizing a framed skin window by its edges: which zone a point is in, and
// the rectangle a drag proposes. Codes are the platform's hit-test codes
// (10 left ... 17 bottom-right) and sizing edge codes (1 left ... 8
// bottom-right).
#pragma once

#include <cstdint>
#include <optional>

#include "FrameStrips.h"
#include "SkinValueSyntax.h"

namespace core {

enum FrameHitCode : std::int32_t {
  kHitNone = 0,
  kHitLeft = 10,
  kHitRight = 11,
  kHitTop = 12,
  kHitTopLeft = 13,
  kHitTopRight = 14,
  kHitBottom = 15,
  kHitBottomLeft = 16,
  kHitBottomRight = 17,
};

struct FramePoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct FrameSize {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
};

// The zone of point in the window rectangle: the corners (right corners RW
// wide, left ones LW wide, all BH high; 5 for a value of 0) first, then the
// edges as thick as the dialog frame. kHitNone outside them.
std::int32_t FrameHitTest(const SkinRect& window, FramePoint point, std::int32_t leftWidth, std::int32_t rightWidth,
                          std::int32_t bottomHeight, FrameSize dialogFrame);

struct DragResizeResult {
  SkinRect rect;
  std::int32_t edge = 0;
};

// Where the cursor holds the edges the zone hitCode drags: its offset from
// them when the zone of window is pressed at press (0 along an axis the zone
// does not drag, and for a code that is not a zone).
FramePoint DragGrabOffset(std::int32_t hitCode, const SkinRect& window, FramePoint press);

// The rectangle proposed when the cursor is at point while the zone hitCode
// of window is dragged: the dragged edges go to point less grab, the offset
// of the press, so the frame keeps the point it was taken by. A dragged left
// or top edge stops where the extent would fall below the minimum tracking
// size (when that is also below a maximum greater than 0), keeping the
// opposite edge. None for a code that is not a zone.
std::optional<DragResizeResult> DragResize(std::int32_t hitCode, const SkinRect& window, FramePoint point,
                                           FramePoint grab, FrameSize minTrack, FrameSize maxTrack);

// The tracking sizes enforced on the right and bottom edges of a top-level
// window; a maximum of 0 or less is no limit.
SkinRect EnforceTrackingSize(SkinRect rect, FrameSize minTrack, FrameSize maxTrack);

// The smallest size a framed window may be dragged to: the wider of the top
// and bottom strips' fixed pieces (first, end and ornament) and the taller of
// the left and right strips' fixed pieces and patterns with the top and
// bottom strip heights. Sums saturate at the int32 limits.
FrameSize MinimumFrameTrackSize(const FrameMetrics& frame);

}  // namespace core
