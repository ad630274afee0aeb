// Where the pieces of a resizable frame go on a window of a given size: blits
// (one unscaled copy), tiled runs and the centre fill, and the copies a tiled
// run is made of. Pure geometry; the dialog does the copying.
#pragma once

#include <cstdint>
#include <vector>

#include "FrameStrips.h"
#include "SkinValueSyntax.h"

namespace core {

// The 21 frame pieces: strip s piece p is s * kStripPieceCount + p; then the centre.
enum FrameStripIndex { kTopStrip = 0, kLeftStrip, kBottomStrip, kRightStrip };
constexpr int kFramePieceCount = 4 * kStripPieceCount + 1;
constexpr int kFrameCentrePiece = 4 * kStripPieceCount;
constexpr int FramePieceIndex(FrameStripIndex strip, FrameStripPiece piece) {
  return static_cast<int>(strip) * kStripPieceCount + static_cast<int>(piece);
}

enum class FrameDrawKind { kBlit, kTile, kFillCentre };

struct FrameDrawStep {
  FrameDrawKind kind;
  int piece;  // -1 for the centre fill
  SkinRect target;
};

// The steps in drawing order for a window of width x height; the centre fill
// only when fillCentre. Nothing when TH + LH + BH <= 0. Targets may be empty or
// inverted; such steps draw nothing.
std::vector<FrameDrawStep> PlanFrameDrawing(const FrameMetrics& metrics, std::int32_t width, std::int32_t height,
                                            bool fillCentre);

// The copies that tile a piece of pieceWidth x pieceHeight into target, from
// its top-left corner rightwards and downwards, the last column and row cut at
// the target's edges. Only the part inside clip is covered, so the number of
// copies is bounded by the clip area; nothing for an empty target or piece.
// Each copy takes the piece from its origin.
std::vector<SkinRect> TileCopies(const SkinRect& target, std::int32_t pieceWidth, std::int32_t pieceHeight,
                                 const SkinRect& clip);

// The same tiling by copies that double what is drawn: the first copy takes
// the piece, every later one a part of the target already drawn (its source
// in the destination's coordinates), so a run of n pieces takes about
// log2(n) copies in each direction. Only for a target the destination holds
// whole, since later copies read it back.
struct DoublingCopy {
  SkinRect dest;
  bool fromPiece;  // from the piece's origin, else from the destination at (sourceX, sourceY)
  std::int32_t sourceX = 0, sourceY = 0;
};
std::vector<DoublingCopy> TileByDoubling(const SkinRect& target, std::int32_t pieceWidth, std::int32_t pieceHeight);

// An unscaled copy into target: as large as the target, but never larger than
// the piece, so nothing outside the piece is read.
SkinRect BlitCopy(const SkinRect& target, std::int32_t pieceWidth, std::int32_t pieceHeight);

}  // namespace core
