// A look at the start of a picture file before it is handed to a decoder: the
// format, the dimensions it claims, and whether the file is long enough for
// them. Decoders given a bitmap file that is shorter than its header claims
// read past the data, and a tiny file can claim gigabytes of pixels.
#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

enum class PictureFormat { Unknown, Bmp, Jpeg, Gif, Png };

enum class PictureVerdict {
  Acceptable,    // a known format whose header is sound
  Unrecognised,  // no known signature: only a decoder can tell
  Truncated,     // shorter than its header requires
  TooLarge,      // claims dimensions beyond the limits below
  Malformed,     // a known signature with impossible or unsupported fields
};

// Far above any skin picture, far below what would exhaust memory. The pixel
// limit (8 Mpx, a 3840 x 2160 screen) also bounds the time one picture takes to
// decode, however small a compressed file claims it: about 0.2 s under Wine
// here, and a dialog whose every picture is such a file builds in about 0.6 s.
inline constexpr std::uint32_t kMaxPictureSide = 16384;
inline constexpr std::uint64_t kMaxPicturePixels = 8ull * 1024 * 1024;
inline constexpr std::uint64_t kMaxPictureFileBytes = 256ull * 1024 * 1024;

// Whether a bitmap of width x height stays within the limits of a picture:
// no copy or canvas a control makes may be larger than the largest picture.
inline bool WithinPictureLimits(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxPicturePixels;
}

struct PictureInspection {
  PictureFormat format = PictureFormat::Unknown;
  PictureVerdict verdict = PictureVerdict::Unrecognised;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

bool PictureDimensionsAcceptable(std::int64_t width, std::int64_t height);

// prefix: the first bytes of the file (at least 64 when the file has them; a
// JPEG needs the whole file, whose end marker shows that it is complete);
// fileSize: the whole file.
PictureInspection InspectPicture(const std::uint8_t* prefix, std::size_t prefixSize, std::uint64_t fileSize);

// Acceptable and Unrecognised files may go to a decoder.
inline bool MayDecode(PictureVerdict verdict) {
  return verdict == PictureVerdict::Acceptable || verdict == PictureVerdict::Unrecognised;
}

}  // namespace core
