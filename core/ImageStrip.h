// A picture holding the four state images of a button as equal frames: stacked
// when the picture is as wide as the window, side by side otherwise.
#pragma once

#include <cstdint>

#include "SkinValueSyntax.h"

namespace core {

constexpr int kImageStripFrames = 4;

// The rectangle of frame (0-3) in a strip picture of bitmapWidth x
// bitmapHeight for a window of windowWidth x windowHeight. Frames are a
// quarter of the picture (truncated) along the strip and as large as the
// window across it.
SkinRect ImageStripFrame(std::int32_t bitmapWidth, std::int32_t bitmapHeight, std::int32_t windowWidth,
                         std::int32_t windowHeight, int frame);

}  // namespace core
