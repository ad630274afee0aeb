/*
 * Recognises a picture by its first bytes and reads the dimensions it claims, without decoding
 * pixels. InspectPicture chooses a format by signature, and the sizes found for each format go
 * through WithDimensions, which applies the common limits. Bitmaps are also measured against the
 * file size and JPEGs searched for an end marker, while PNG and GIF get a header check only.
 * Fields are read only after the prefix has been found long enough to hold them.
 */
#include "PictureHeader.h"

#include <cstring>

#include "ByteOrder.h"

namespace core {

namespace {

PictureInspection Verdict(PictureFormat format, PictureVerdict verdict, std::uint32_t width = 0,
                          std::uint32_t height = 0) {
  PictureInspection result;
  result.format = format;
  result.verdict = verdict;
  result.width = width;
  result.height = height;
  return result;
}

// Sides are 64-bit so that unsigned 32-bit PNG sides and negated bitmap heights arrive unwrapped.
// A zero or negative side is malformed; one beyond the limits is too large but still reported.
PictureInspection WithDimensions(PictureFormat format, std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return Verdict(format, PictureVerdict::Malformed);
  const auto w = static_cast<std::uint32_t>(width < 0xFFFFFFFF ? width : 0xFFFFFFFF);
  const auto h = static_cast<std::uint32_t>(height < 0xFFFFFFFF ? height : 0xFFFFFFFF);
  if (!PictureDimensionsAcceptable(width, height)) return Verdict(format, PictureVerdict::TooLarge, w, h);
  return Verdict(format, PictureVerdict::Acceptable, w, h);
}

// BITMAPFILEHEADER (14 bytes), then a BITMAPCOREHEADER (12 bytes) or a
// BITMAPINFOHEADER (40 bytes or one of its longer successors), an optional
// colour table, and the pixels at the offset given in the file header.
PictureInspection InspectBmp(const std::uint8_t* p, std::size_t size, std::uint64_t fileSize) {
  const PictureFormat kBmp = PictureFormat::Bmp;
  constexpr std::size_t kFileHeader = 14;
  // The four extra bytes hold the info header's own size, which decides how the rest is laid out.
  if (size < kFileHeader + 4) return Verdict(kBmp, PictureVerdict::Truncated);
  const std::uint64_t pixelOffset = ReadLittle32(p + 10);
  const std::uint32_t infoSize = ReadLittle32(p + 14);
  const bool core = infoSize == 12;
  // Headers of 40 bytes and more begin with the same fields, so one set of offsets serves them
  // all.
  if (!core && (infoSize < 40 || infoSize > 4096)) return Verdict(kBmp, PictureVerdict::Malformed);
  const std::size_t fieldsEnd = kFileHeader + (core ? 12 : 40);
  if (size < fieldsEnd) return Verdict(kBmp, PictureVerdict::Truncated);

  std::int64_t width, height;
  std::uint32_t bitCount, compression = 0, imageSize = 0, coloursUsed = 0;
  if (core) {
    width = ReadLittle16(p + 18);
    height = ReadLittle16(p + 20);
    bitCount = ReadLittle16(p + 24);
  } else {
    // The casts restore the sign: a negative width is then refused as malformed, while a negative
    // height is legal. Negating the height in 64 bits also works for -2^31.
    width = static_cast<std::int32_t>(ReadLittle32(p + 18));
    height = static_cast<std::int32_t>(ReadLittle32(p + 22));
    bitCount = ReadLittle16(p + 28);
    compression = ReadLittle32(p + 30);
    imageSize = ReadLittle32(p + 34);
    coloursUsed = ReadLittle32(p + 46);
  }
  if (height < 0) height = -height;  // top-down rows
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
    return Verdict(kBmp, PictureVerdict::Malformed);
  // Limiting the sides first keeps the size products below from overflowing.
  PictureInspection result = WithDimensions(kBmp, width, height);
  if (result.verdict != PictureVerdict::Acceptable) return result;

  // Colour table and bit masks follow the info header.
  std::uint64_t tableEntries = 0;
  if (bitCount <= 8) {
    // Zero stands for the full table, so 8 bits per pixel means 256 entries.
    tableEntries = coloursUsed != 0 ? coloursUsed : (1u << bitCount);
    if (tableEntries > (1u << bitCount)) return Verdict(kBmp, PictureVerdict::Malformed);
  }
  std::uint64_t tableBytes = tableEntries * (core ? 3 : 4);
  // Only the 40-byte header has its masks behind it; longer ones contain them and are covered by
  // infoSize.
  if (infoSize == 40 && compression == 3) tableBytes += 12;  // BI_BITFIELDS masks

  std::uint64_t pixelBytes;
  // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // words, 16 bytes.
  const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
  switch (compression) {
    case 0:  // BI_RGB
    case 3:  // BI_BITFIELDS
    case 6:  // BI_ALPHABITFIELDS
      if (compression != 0 && bitCount != 16 && bitCount != 32) return Verdict(kBmp, PictureVerdict::Malformed);
      pixelBytes = stride * static_cast<std::uint64_t>(height);
      break;
    case 1:  // BI_RLE8
    case 2:  // BI_RLE4
      // Compressed rows have no computable length, so the size stated in the header is needed and
      // may not be zero.
      if (bitCount != (compression == 1 ? 8u : 4u) || imageSize == 0) return Verdict(kBmp, PictureVerdict::Malformed);
      pixelBytes = imageSize;
      break;
    default:  // embedded JPEG or PNG: meant for printers, not for screens
      return Verdict(kBmp, PictureVerdict::Malformed);
  }

  const std::uint64_t headersEnd = kFileHeader + infoSize + tableBytes;
  if (pixelOffset < kFileHeader + infoSize) return Verdict(kBmp, PictureVerdict::Malformed);
  // The sums are 64-bit, so an offset near 2^32 cannot wrap and pass. A truncated result keeps its
  // dimensions.
  if (headersEnd > fileSize || pixelOffset + pixelBytes > fileSize) {
    result.verdict = PictureVerdict::Truncated;
  }
  return result;
}

// Entropy-coded data escapes 0xFF as FF 00, so after the frame header FF D9
// is the end-of-image marker; a file cut short has none.
bool HasEndMarker(const std::uint8_t* p, std::size_t from, std::size_t size) {
  // Searching from the back finds the marker quickly and allows for bytes after it. The bound
  // keeps both reads at or after from, and the loop does not run when fewer than two bytes remain.
  for (std::size_t i = size; i >= from + 2; --i)
    if (p[i - 2] == 0xFF && p[i - 1] == 0xD9) return true;
  return false;
}

// Markers up to the first frame header (SOF0-SOF15 without DHT, JPG and DAC).
PictureInspection InspectJpeg(const std::uint8_t* p, std::size_t size) {
  const PictureFormat kJpeg = PictureFormat::Jpeg;
  // Skips the two signature bytes that InspectPicture has already matched.
  std::size_t pos = 2;
  for (;;) {
    while (pos < size && p[pos] == 0xFF && pos + 1 < size && p[pos + 1] == 0xFF) ++pos;  // fill bytes
    // Four bytes are needed: the marker and the length after it.
    if (pos + 4 > size) return Verdict(kJpeg, PictureVerdict::Truncated);
    if (p[pos] != 0xFF) return Verdict(kJpeg, PictureVerdict::Malformed);
    const std::uint8_t marker = p[pos + 1];
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      pos += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return Verdict(kJpeg, PictureVerdict::Malformed);  // no frame header
    const std::uint32_t length = ReadBig16(p + pos + 2);
    // The length counts its own two bytes, so a smaller value is impossible.
    if (length < 2) return Verdict(kJpeg, PictureVerdict::Malformed);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // Length (2), precision (1), height (2) and width (2) make seven bytes, nine with the
      // marker. Height is stored before width.
      if (length < 7) return Verdict(kJpeg, PictureVerdict::Malformed);
      if (pos + 9 > size) return Verdict(kJpeg, PictureVerdict::Truncated);
      PictureInspection result = WithDimensions(kJpeg, ReadBig16(p + pos + 7), ReadBig16(p + pos + 5));
      if (result.verdict == PictureVerdict::Acceptable && !HasEndMarker(p, pos + 9, size))
        result.verdict = PictureVerdict::Truncated;
      return result;
    }
    // Two marker bytes plus the segment. Each pass moves forward, so the loop ends at a frame
    // header, an error or the end of the data.
    pos += 2 + length;
  }
}

}  // namespace

bool PictureDimensionsAcceptable(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return false;
  if (width > kMaxPictureSide || height > kMaxPictureSide) return false;
  // Both sides are at most 16384 here, so the product fits easily. 16384 x 512 is exactly the
  // limit and passes; 4096 x 4096 does not.
  return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= kMaxPicturePixels;
}

PictureInspection InspectPicture(const std::uint8_t* prefix, std::size_t prefixSize, std::uint64_t fileSize) {
  // A null prefix counts as empty, matches no signature and ends as Unrecognised.
  if (prefix == nullptr) prefixSize = 0;
  if (prefixSize > fileSize) prefixSize = static_cast<std::size_t>(fileSize);
  const std::uint8_t* p = prefix;

  if (prefixSize >= 2 && p[0] == 'B' && p[1] == 'M') return InspectBmp(p, prefixSize, fileSize);
  if (prefixSize >= 2 && p[0] == 0xFF && p[1] == 0xD8) return InspectJpeg(p, prefixSize);

  static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (prefixSize >= 8 && std::memcmp(p, kPngSignature, 8) == 0) {
    // Signature (8), chunk length (4) and chunk type (4) put the width at 16 and the height at 20,
    // so 24 bytes are needed.
    if (prefixSize < 24) return Verdict(PictureFormat::Png, PictureVerdict::Truncated);
    if (std::memcmp(p + 12, "IHDR", 4) != 0) return Verdict(PictureFormat::Png, PictureVerdict::Malformed);
    return WithDimensions(PictureFormat::Png, ReadBig32(p + 16), ReadBig32(p + 20));
  }
  if (prefixSize >= 6 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) {
    if (prefixSize < 10) return Verdict(PictureFormat::Gif, PictureVerdict::Truncated);
    return WithDimensions(PictureFormat::Gif, ReadLittle16(p + 6), ReadLittle16(p + 8));
  }
  return Verdict(PictureFormat::Unknown, PictureVerdict::Unrecognised);
}

}  // namespace core
