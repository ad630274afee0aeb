/*
 * Plans the drawing of a resizable frame as an ordered list of rectangles. PlanFrameDrawing runs
 * PlanStrip over the four strips, with a lambda for each that turns positions along the strip into
 * window rectangles. TileCopies and TileByDoubling are two ways to break a tiled target into
 * copies, and BlitCopy cuts an unscaled one to its piece. Steps must be drawn in list order, since
 * a later piece may cover an earlier one.
 */
#include "FramePainting.h"

#include <algorithm>

namespace core {

namespace {

using I64 = std::int64_t;

SkinRect MakeRect(I64 left, I64 top, I64 right, I64 bottom) {
  return {SaturatedInt32(left), SaturatedInt32(top), SaturatedInt32(right), SaturatedInt32(bottom)};
}

bool IsEmpty(const SkinRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// One strip laid along its length: `along` maps (start, end) on the strip's
// axis to a target rectangle.
template <class Along>
void PlanStrip(std::vector<FrameDrawStep>& steps, FrameStripIndex index, const FrameStrip& strip, I64 firstStart,
               I64 firstEnd, I64 runEnd, bool sideStrip, Along along) {
  auto piece = [index](FrameStripPiece p) { return FramePieceIndex(index, p); };
  steps.push_back({FrameDrawKind::kBlit, piece(kStripFirst), along(firstStart, firstEnd)});
  const I64 end = strip.endLength, ornament = strip.ornamentLength;
  // Side strips do not take the ornament off before halving, and their last
  // pattern runs on to the bottom strip; the end piece is drawn over it.
  if (strip.values[4] != 0) {
    // The second pattern takes an odd pixel. Top strip: ends of 100, an ornament of 200 and a
    // length of 1001 give n = 300, so the ornament lies at 400..600 and the second pattern at
    // 600..901. Side strip: a first piece ending at 100, an end of 100, an ornament of 40 and a
    // run end of 500 give n = 150, the ornament at 250..290 and the pattern at 290..500, of which
    // the end piece covers 400..500.
    const I64 n = (runEnd - firstEnd - end - (sideStrip ? 0 : ornament)) / 2;
    const I64 patternEnd = sideStrip ? runEnd : runEnd - end;
    steps.push_back({FrameDrawKind::kTile, piece(kStripPattern1), along(firstEnd, firstEnd + n)});
    const SkinRect ornamentTarget = along(firstEnd + n, firstEnd + n + ornament);
    if (!IsEmpty(ornamentTarget)) steps.push_back({FrameDrawKind::kTile, piece(kStripOrnament), ornamentTarget});
    const SkinRect pattern2Target = along(firstEnd + n + ornament, patternEnd);
    if (!IsEmpty(pattern2Target)) steps.push_back({FrameDrawKind::kTile, piece(kStripPattern2), pattern2Target});
  } else {
    steps.push_back({FrameDrawKind::kTile, piece(kStripPattern1), along(firstEnd, sideStrip ? runEnd : runEnd - end)});
  }
  steps.push_back({FrameDrawKind::kBlit, piece(kStripEnd), along(runEnd - end, runEnd)});
}

}  // namespace

std::vector<FrameDrawStep> PlanFrameDrawing(const FrameMetrics& m, std::int32_t width, std::int32_t height,
                                            bool fillCentre) {
  std::vector<FrameDrawStep> steps;
  const I64 th = m.TopHeight(), lh = m.SideHeight(), bh = m.BottomHeight();
  if (th + lh + bh <= 0) return steps;
  const I64 w = width, h = height, lw = m.LeftWidth(), rw = m.RightWidth();

  PlanStrip(steps, kTopStrip, m.top, 0, m.top.firstLength, w, false,
            [&](I64 a, I64 b) { return MakeRect(a, 0, b, th); });
  // For a side strip values[2] serves as the window y where the first piece ends, not as a length,
  // because the strip starts at th instead of 0.
  const I64 leftA1 = m.left.values[2];
  PlanStrip(steps, kLeftStrip, m.left, th, leftA1, h - bh, true, [&](I64 a, I64 b) { return MakeRect(0, a, lw, b); });
  PlanStrip(steps, kBottomStrip, m.bottom, 0, m.bottom.firstLength, w, false,
            [&](I64 a, I64 b) { return MakeRect(a, h - bh, b, h); });
  const I64 rightA1 = m.right.values[2];
  PlanStrip(steps, kRightStrip, m.right, th, rightA1, h - bh, true,
            [&](I64 a, I64 b) { return MakeRect(w - rw, a, w, b); });
  // The centre step carries -1, not kFrameCentrePiece, so check the kind before using piece as an
  // index.
  if (fillCentre) steps.push_back({FrameDrawKind::kFillCentre, -1, MakeRect(lw, th, w - rw, h - bh)});
  return steps;
}

std::vector<SkinRect> TileCopies(const SkinRect& target, std::int32_t pieceWidth, std::int32_t pieceHeight,
                                 const SkinRect& clip) {
  std::vector<SkinRect> copies;
  // A piece size of 0 would divide by zero below and keep the loops from advancing.
  if (IsEmpty(target) || pieceWidth <= 0 || pieceHeight <= 0) return copies;
  // Copies wholly outside the clip are skipped by starting at the first
  // column and row that reaches into it.
  const I64 right = std::min<I64>(target.right, clip.right), bottom = std::min<I64>(target.bottom, clip.bottom);
  I64 firstX = target.left, firstY = target.top;
  // Skipping whole pieces keeps the pattern in phase: target left 10, piece width 32 and clip left
  // 100 skip two pieces and start at 74.
  if (clip.left > firstX) firstX += (clip.left - firstX) / pieceWidth * pieceWidth;
  if (clip.top > firstY) firstY += (clip.top - firstY) / pieceHeight * pieceHeight;
  for (I64 y = firstY; y < bottom; y += pieceHeight) {
    for (I64 x = firstX; x < right; x += pieceWidth) {
      // Only the target's edges cut a copy, so it may reach past the clip.
      copies.push_back(
          MakeRect(x, y, std::min<I64>(x + pieceWidth, target.right), std::min<I64>(y + pieceHeight, target.bottom)));
    }
  }
  return copies;
}

std::vector<DoublingCopy> TileByDoubling(const SkinRect& target, std::int32_t pieceWidth, std::int32_t pieceHeight) {
  std::vector<DoublingCopy> copies;
  if (IsEmpty(target) || pieceWidth <= 0 || pieceHeight <= 0) return copies;
  const I64 width = static_cast<I64>(target.right) - target.left, height = static_cast<I64>(target.bottom) - target.top;
  const I64 firstWidth = std::min<I64>(pieceWidth, width), firstHeight = std::min<I64>(pieceHeight, height);
  copies.push_back({MakeRect(target.left, target.top, target.left + firstWidth, target.top + firstHeight), true});
  // Along the first row: what is drawn is a whole number of pieces until the
  // last copy, so every copy continues the pattern.
  for (I64 drawn = firstWidth; drawn < width;) {
    // A copy is never longer than what is already drawn, so source and destination do not overlap.
    // Width 100 with a piece of 32 is drawn as 32, 32 and 36.
    const I64 more = std::min(drawn, width - drawn);
    copies.push_back({MakeRect(target.left + drawn, target.top, target.left + drawn + more, target.top + firstHeight),
                      false, target.left, target.top});
    drawn += more;
  }
  // Then down, whole rows at a time.
  for (I64 drawn = firstHeight; drawn < height;) {
    // Each copy spans the whole target width, so the first row must be complete before these
    // copies are made.
    const I64 more = std::min(drawn, height - drawn);
    copies.push_back({MakeRect(target.left, target.top + drawn, target.right, target.top + drawn + more), false,
                      target.left, target.top});
    drawn += more;
  }
  return copies;
}

SkinRect BlitCopy(const SkinRect& target, std::int32_t pieceWidth, std::int32_t pieceHeight) {
  // PlanFrameDrawing adds its blits without testing for emptiness, so inverted targets are caught
  // here.
  if (IsEmpty(target) || pieceWidth <= 0 || pieceHeight <= 0) return {};
  return MakeRect(target.left, target.top, std::min<I64>(target.right, static_cast<I64>(target.left) + pieceWidth),
                  std::min<I64>(target.bottom, static_cast<I64>(target.top) + pieceHeight));
}

}  // namespace core
