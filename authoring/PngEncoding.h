// Pictures written as PNG files without a compression library: the pixel rows
// go into stored (uncompressed) deflate blocks, which every PNG reader takes.
// Review pictures are small, so their size does not matter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// rgb: height rows from the top, each width pixels of red, green, blue. The
// bytes of a PNG file; empty when the sizes do not match the pixels or a side
// is 0.
std::string EncodePng(std::uint32_t width, std::uint32_t height, const std::vector<std::uint8_t>& rgb);

}  // namespace core
