// Pictures resampled to another size, for windows at another DPI than the
// one their skin was drawn for. Pixels are 32-bit values (four 8-bit
// channels, each resampled on its own), rows top-down without padding.
#pragma once

#include <cstdint>
#include <vector>

namespace core {

struct PixelBlock {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> pixels;  // width * height
};

// Smooth resampling to width x height: each target pixel a weighted mean of
// the source pixels under it (a triangle filter, widened when shrinking so
// that every source pixel counts). Empty when a size is not positive or the
// source holds fewer pixels than it says.
PixelBlock ResampleSmooth(const PixelBlock& source, std::int32_t width, std::int32_t height);

// Nearest-neighbour scaling by dpi / 96 for masks and region pictures: no
// colour appears that the source lacks, and source pixel (x, y) covers
// exactly the target pixels of its scaled edges (ScaleLength), so a shape
// lines up with the scaled rectangles of its skin. Empty on bad input.
PixelBlock ScaleNearest(const PixelBlock& source, int dpi);

}  // namespace core
