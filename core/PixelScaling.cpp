/*
 * Resizes blocks of 32-bit pixels, either smoothly to a given size or by copying nearest pixels
 * for a display scale. Both ways treat the axes separately: a table per axis is computed once and
 * then applied to the whole picture. The smooth way filters rows into an intermediate block and
 * then filters that block's columns, using integer weights. Both return an empty block for an
 * unusable source or a size beyond the picture limits.
 */
#include "PixelScaling.h"

#include <algorithm>
#include <cmath>

#include "DisplayScale.h"
#include "PictureHeader.h"

namespace core {

namespace {

// Weights are fixed-point numbers in which 16384 stands for 1.0.
constexpr int kWeightBits = 14;
constexpr std::int32_t kWeightOne = 1 << kWeightBits;

bool Sound(const PixelBlock& block) {
  return block.width > 0 && block.height > 0 &&
         block.pixels.size() >= static_cast<std::size_t>(block.width) * static_cast<std::size_t>(block.height);
}

// The source pixels and their weights (summing to kWeightOne) of each target
// position along one axis.
struct Taps {
  std::vector<std::int32_t> first;    // per target position
  std::vector<std::int32_t> count;    // per target position
  std::vector<std::int32_t> weights;  // count[i] weights from offset[i]
  std::vector<std::size_t> offset;
};

// Builds a triangle filter. When enlarging, it reaches one source pixel to each side, which is
// linear interpolation. When shrinking, it widens by the reduction factor so that no source pixel
// is skipped: from 4 to 2 the scale is 0.5 and the support 2.
Taps FilterTaps(std::int32_t sourceLength, std::int32_t targetLength) {
  Taps taps;
  const double scale = static_cast<double>(targetLength) / sourceLength;
  const double support = scale < 1.0 ? 1.0 / scale : 1.0;
  std::vector<double> raw;
  for (std::int32_t i = 0; i < targetLength; ++i) {
    // Maps pixel centres rather than corners: from 4 to 2, target 0 lies at 0.5 / 0.5 - 0.5 = 0.5,
    // midway between sources 0 and 1.
    const double centre = (i + 0.5) / scale - 0.5;
    // The +1 here and the -1 below leave out pixels exactly at the support distance, whose weight
    // is zero. For centre 0.5 and support 2 the range is 0 to 2, with raw weights 0.75, 0.75 and
    // 0.25.
    const std::int32_t low = std::max<std::int32_t>(0, static_cast<std::int32_t>(std::floor(centre - support)) + 1);
    const std::int32_t high =
        std::min<std::int32_t>(sourceLength - 1, static_cast<std::int32_t>(std::ceil(centre + support)) - 1);
    raw.clear();
    double total = 0;
    for (std::int32_t s = low; s <= high; ++s) {
      const double w = std::max(0.0, 1.0 - std::fabs(s - centre) / support);
      raw.push_back(w);
      total += w;
    }
    taps.first.push_back(low);
    taps.offset.push_back(taps.weights.size());
    if (raw.empty() || total <= 0) {
      // Past the edges: the nearest edge pixel.
      taps.first.back() = std::clamp<std::int32_t>(static_cast<std::int32_t>(std::lround(centre)), 0, sourceLength - 1);
      taps.count.push_back(1);
      taps.weights.push_back(kWeightOne);
      continue;
    }
    // Integer weights summing exactly to one, the rounding left on the largest.
    std::int32_t sum = 0;
    std::size_t largest = 0;
    for (std::size_t k = 0; k < raw.size(); ++k) {
      // Dividing by the total makes up for taps cut off at the picture's edges, which would
      // otherwise darken.
      const std::int32_t w = static_cast<std::int32_t>(std::lround(raw[k] / total * kWeightOne));
      taps.weights.push_back(w);
      sum += w;
      if (raw[k] > raw[largest]) largest = k;
    }
    // Three equal weights round to 5461 each, 16383 together; the missing 1 is added here so that
    // a flat colour keeps its exact value.
    taps.weights[taps.offset.back() + largest] += kWeightOne - sum;
    taps.count.push_back(static_cast<std::int32_t>(raw.size()));
  }
  return taps;
}

// Stride is the distance between successive taps: 1 along a row, the row width down a column. The
// four bytes of a pixel are filtered alike and independently.
std::uint32_t Blend(const std::uint32_t* source, std::size_t stride, const Taps& taps, std::int32_t i) {
  std::int64_t channels[4] = {0, 0, 0, 0};
  const std::int32_t* weight = &taps.weights[taps.offset[i]];
  const std::uint32_t* pixel = source + static_cast<std::size_t>(taps.first[i]) * stride;
  for (std::int32_t k = 0; k < taps.count[i]; ++k, pixel += stride) {
    for (int c = 0; c < 4; ++c) channels[c] += static_cast<std::int64_t>((*pixel >> (8 * c)) & 0xFF) * weight[k];
  }
  std::uint32_t result = 0;
  for (int c = 0; c < 4; ++c) {
    // Adding half a unit before the shift rounds to the nearest value instead of down.
    const std::int64_t value = (channels[c] + kWeightOne / 2) >> kWeightBits;
    result |= static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, 255)) << (8 * c);
  }
  return result;
}

// For each target position of an axis, the source position whose scaled
// edges enclose it.
std::vector<std::int32_t> NearestSources(std::int32_t sourceLength, std::int32_t targetLength, int dpi) {
  // Positions that the loop leaves unassigned keep the last source pixel, so each entry is a valid
  // index.
  std::vector<std::int32_t> sources(static_cast<std::size_t>(targetLength), sourceLength - 1);
  std::int32_t next = 0;
  for (std::int32_t s = 0; s < sourceLength && next < targetLength; ++s) {
    // Source s fills the targets up to the scaled start of s + 1. When shrinking, several of these
    // edges can coincide, and the sources between them get no target.
    const std::int32_t end = std::min(targetLength, ScaleLength(s + 1, dpi));
    for (; next < end; ++next) sources[static_cast<std::size_t>(next)] = s;
  }
  return sources;
}

}  // namespace

PixelBlock ResampleSmooth(const PixelBlock& source, std::int32_t width, std::int32_t height) {
  // The target and the intermediate of rows are pictures like any other.
  if (!Sound(source) || !WithinPictureLimits(width, height) || !WithinPictureLimits(width, source.height)) {
    return PixelBlock();
  }
  // Rows first into an intermediate of the target width, then columns.
  const Taps across = FilterTaps(source.width, width);
  const Taps down = FilterTaps(source.height, height);
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(source.height));
  for (std::int32_t y = 0; y < source.height; ++y) {
    const std::uint32_t* line = &source.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(source.width)];
    for (std::int32_t x = 0; x < width; ++x) {
      rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          Blend(line, 1, across, x);
    }
  }
  PixelBlock result{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  for (std::int32_t x = 0; x < width; ++x) {
    for (std::int32_t y = 0; y < height; ++y) {
      // Starting at column x of the first row, the stride of one target width steps down the
      // intermediate.
      result.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          Blend(&rows[static_cast<std::size_t>(x)], static_cast<std::size_t>(width), down, y);
    }
  }
  return result;
}

PixelBlock ScaleNearest(const PixelBlock& source, int dpi) {
  if (!Sound(source)) return PixelBlock();
  const PictureSize size = ScaledPictureSize({source.width, source.height}, dpi);
  if (!WithinPictureLimits(size.width, size.height)) return PixelBlock();
  // Both tables are built from scaled edges, so whole source pixels are repeated or dropped and no
  // colours are mixed.
  const std::vector<std::int32_t> columns = NearestSources(source.width, size.width, dpi);
  const std::vector<std::int32_t> lines = NearestSources(source.height, size.height, dpi);
  PixelBlock result{size.width, size.height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height)};
  for (std::int32_t y = 0; y < size.height; ++y) {
    const std::uint32_t* line =
        &source.pixels[static_cast<std::size_t>(lines[static_cast<std::size_t>(y)]) * source.width];
    std::uint32_t* out = &result.pixels[static_cast<std::size_t>(y) * size.width];
    for (std::int32_t x = 0; x < size.width; ++x) out[x] = line[columns[static_cast<std::size_t>(x)]];
  }
  return result;
}

}  // namespace core
