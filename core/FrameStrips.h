// The four border strips of a resizable skin frame: the six values of each
// frame key and the pieces cut from the Main image for them. All positions are
// Main-image pixels; arithmetic saturates at the int32 limits, so any skin
// values give defined rectangles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "SkinValueSyntax.h"

namespace core {

// Pieces along a strip, in drawing order.
enum FrameStripPiece { kStripFirst = 0, kStripPattern1, kStripOrnament, kStripPattern2, kStripEnd, kStripPieceCount };

using FrameValues = std::array<std::int32_t, 6>;

// Six integer fields; missing ones read as 0.
FrameValues ParseFrameValues(std::wstring text, SkinValueFindings* findings = nullptr);

struct FrameStrip {
  FrameValues values{};  // 1st..6th value of the key
  std::int32_t firstLength = 0;
  std::int32_t ornamentLength = 0;
  std::int32_t endLength = 0;
};

// What one cut produces: the strip's values and lengths, and the image
// rectangle of each piece that is (re)cut. A piece without a rectangle keeps
// whatever an earlier cut gave it.
struct StripCut {
  FrameStrip strip;
  std::array<std::optional<SkinRect>, kStripPieceCount> pieces;
};

// The frame as the skin describes it: the strips in the order they are cut.
struct FrameMetrics {
  FrameStrip top, left, bottom, right;

  std::int32_t ImageWidth() const { return top.values[0]; }       // W
  std::int32_t TopHeight() const { return top.values[1]; }        // TH
  std::int32_t LeftWidth() const { return left.values[0]; }       // LW
  std::int32_t SideHeight() const { return left.values[1]; }      // LH
  std::int32_t BottomHeight() const { return bottom.values[1]; }  // BH
  std::int32_t RightWidth() const { return right.values[0]; }     // RW
  std::int32_t RightHeight() const { return right.values[1]; }    // RH
};

std::int32_t SaturatedInt32(std::int64_t value);

// Each cut needs the strips cut before it (top, left, bottom, right).
StripCut CutTopStrip(const FrameValues& values);
StripCut CutLeftStrip(const FrameValues& values, const FrameMetrics& metrics);
StripCut CutBottomStrip(const FrameValues& values, const FrameMetrics& metrics);
StripCut CutRightStrip(const FrameValues& values, const FrameMetrics& metrics);

// The area inside the four strips: (LW, TH)-(W - RW, TH + LH).
SkinRect FrameCentrePiece(const FrameMetrics& metrics);

}  // namespace core
