// Region runs of a mask picture: every horizontal run of pixels outside the
// transparent colour range becomes a rectangle one row high. The rectangles
// are gathered in a buffer laid out as a Windows region-data block, so the
// platform code hands it to the region call as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace core {

// Inclusive channel ranges from a low colour up to low + tolerance, each capped
// at 255. Colours are 0x00BBGGRR values; the tolerance is per channel.
struct ColourKeyRange {
  std::uint8_t lowRed = 0, highRed = 0;
  std::uint8_t lowGreen = 0, highGreen = 0;
  std::uint8_t lowBlue = 0, highBlue = 0;

  static ColourKeyRange FromColours(std::uint32_t low, std::uint32_t tolerance);

  bool Contains(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    return red >= lowRed && red <= highRed && green >= lowGreen && green <= highGreen && blue >= lowBlue &&
           blue <= highBlue;
  }
};

// 32-bit pixels stored blue, green, red, reserved. topRow is image row 0;
// rowStride (bytes) leads to the next image row and is negative for the
// bottom-up rows of a device-independent bitmap.
struct PixelView {
  const std::uint8_t* topRow = nullptr;
  std::ptrdiff_t rowStride = 0;
  int width = 0;
  int height = 0;
};

// A region-data block: a 32-byte header (size 32, type 1 = rectangles, count,
// 0, bounding box) followed by count rectangles (left, top, right, bottom).
// Room grows by kGrowth rectangles whenever the buffer is full.
class RegionRectBuffer {
 public:
  static constexpr std::size_t kGrowth = 100;

  RegionRectBuffer();

  void Append(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
  // Count 0 and an empty bounding box; the room stays.
  void Clear();

  std::size_t Count() const { return m_count; }
  std::size_t Capacity() const { return m_capacity; }
  // The block: header and the rectangles appended since the last Clear.
  const void* Data() const { return m_words.data(); }
  std::size_t ByteSize() const { return (kHeaderWords + m_count * 4) * sizeof(std::int32_t); }
  // Rectangle i of those appended since the last Clear: left, top, right, bottom.
  const std::int32_t* RectWords(std::size_t i) const { return m_words.data() + kHeaderWords + 4 * i; }
  // Bounding box words: left, top, right, bottom (left = top = 0x7FFFFFFF and
  // right = bottom = 0 while the buffer is empty).
  std::int32_t BoundLeft() const { return m_words[4]; }
  std::int32_t BoundTop() const { return m_words[5]; }
  std::int32_t BoundRight() const { return m_words[6]; }
  std::int32_t BoundBottom() const { return m_words[7]; }

 private:
  static constexpr std::size_t kHeaderWords = 8;
  std::vector<std::int32_t> m_words;
  std::size_t m_count = 0;
  std::size_t m_capacity = 0;
};

// No single region is made from more rectangles than this.
inline constexpr std::size_t kRegionMergeCount = 2000;

// Masks are mostly long stretches of one colour: a pixel whose four bytes
// equal those of the pixel looked at before it is not tested channel by channel.
class KeyedPixels {
 public:
  explicit KeyedPixels(const ColourKeyRange& key) : m_key(key) {}

  // pixel: blue, green, red, reserved.
  bool IsTransparent(const std::uint8_t* pixel) {
    std::uint32_t word;
    std::memcpy(&word, pixel, sizeof word);
    if (!m_known || word != m_last) {
      m_known = true;
      m_last = word;
      m_lastTransparent = m_key.Contains(pixel[2], pixel[1], pixel[0]);
    }
    return m_lastTransparent;
  }

 private:
  ColourKeyRange m_key;
  bool m_known = false;
  std::uint32_t m_last = 0;
  bool m_lastTransparent = false;
};

// The platform's region call adds the rectangles of a region-data block one
// by one, each time going over those added before (Wine's cost grows with the
// square of the count): regions are made from pieces this small and merged.
inline constexpr std::size_t kRegionPieceCount = 32;

// Cuts the rectangles of buffer, in order, into region-data blocks of at most
// pieceCount rectangles, each with its own header (count, bounding box), and
// calls use(block, byteSize) for each. An empty buffer gives one empty block.
// Returns false as soon as use returns false.
bool ForEachRegionPiece(const RegionRectBuffer& buffer, std::size_t pieceCount,
                        const std::function<bool(const void* block, std::size_t byteSize)>& use);

// Appends the opaque runs of the picture row by row from the top. Each time the
// buffer holds kRegionMergeCount rectangles, and once after the last row (even
// when that leaves it empty), calls flush(buffer) and clears the buffer.
// Returns false as soon as a flush returns false.
template <class Flush>
bool CollectRegionRects(const PixelView& pixels, const ColourKeyRange& key, RegionRectBuffer& buffer, Flush&& flush) {
  KeyedPixels keyed(key);
  const std::uint8_t* row = pixels.topRow;
  for (int y = 0; y < pixels.height; ++y, row += pixels.rowStride) {
    int x = 0;
    while (x < pixels.width) {
      while (x < pixels.width && keyed.IsTransparent(row + 4 * x)) ++x;
      if (x == pixels.width) break;
      const int start = x;
      while (x < pixels.width && !keyed.IsTransparent(row + 4 * x)) ++x;
      buffer.Append(start, y, x, y + 1);
      if (buffer.Count() == kRegionMergeCount) {
        if (!flush(static_cast<const RegionRectBuffer&>(buffer))) return false;
        buffer.Clear();
      }
    }
  }
  const bool flushed = flush(static_cast<const RegionRectBuffer&>(buffer));
  buffer.Clear();
  return flushed;
}

}  // namespace core
