/*
 * Picks one button state's rectangle from a strip picture: a 100 x 84 picture in a window 100 wide
 * puts frame 2 at (0, 42)-(100, 63).
 */
#include "ImageStrip.h"

namespace core {

SkinRect ImageStripFrame(std::int32_t bitmapWidth, std::int32_t bitmapHeight, std::int32_t windowWidth,
                         std::int32_t windowHeight, int frame) {
  if (windowWidth == bitmapWidth) {
    const std::int32_t height = bitmapHeight / kImageStripFrames;
    return {0, frame * height, windowWidth, height * (frame + 1)};
  }
  const std::int32_t width = bitmapWidth / kImageStripFrames;
  return {frame * width, 0, width * (frame + 1), windowHeight};
}

}  // namespace core
