/*
 * Keeps rectangles in one array of 32-bit words whose header is brought up to date on each append,
 * so the block can be handed over at any moment. ForEachRegionPiece copies such a buffer into
 * smaller blocks by refilling a single scratch buffer. ColourKeyRange supplies the per-channel
 * bounds that decide which pixels are transparent.
 */
#include "RegionRuns.h"

#include <algorithm>

namespace core {

namespace {
void ChannelRange(std::uint32_t low, std::uint32_t tolerance, int shift, std::uint8_t& from, std::uint8_t& to) {
  const std::uint32_t base = (low >> shift) & 0xFF;
  from = static_cast<std::uint8_t>(base);
  // Added in 32 bits and then capped, since a byte would wrap: 0xF0 + 0x20 gives 255, not 0x10.
  to = static_cast<std::uint8_t>(std::min<std::uint32_t>(base + ((tolerance >> shift) & 0xFF), 255));
}

constexpr std::int32_t kEmptyBoundStart = 0x7FFFFFFF;
}  // namespace

ColourKeyRange ColourKeyRange::FromColours(std::uint32_t low, std::uint32_t tolerance) {
  ColourKeyRange range;
  ChannelRange(low, tolerance, 0, range.lowRed, range.highRed);
  ChannelRange(low, tolerance, 8, range.lowGreen, range.highGreen);
  ChannelRange(low, tolerance, 16, range.lowBlue, range.highBlue);
  return range;
}

RegionRectBuffer::RegionRectBuffer() {
  m_capacity = kGrowth;
  m_words.reserve(kHeaderWords + 4 * m_capacity);
  m_words.assign(kHeaderWords, 0);
  // These two words are written only here; Clear leaves them alone.
  m_words[0] = static_cast<std::int32_t>(kHeaderWords * sizeof(std::int32_t));  // header size
  m_words[1] = 1;                                                               // rectangles
  Clear();
}

void RegionRectBuffer::Clear() {
  m_count = 0;
  m_words.resize(kHeaderWords);
  m_words[2] = 0;
  m_words[3] = 0;
  // The largest value lets the first Append's left and top win the min.
  m_words[4] = m_words[5] = kEmptyBoundStart;
  m_words[6] = m_words[7] = 0;
}

void RegionRectBuffer::Append(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (m_count == m_capacity) {
    m_capacity += kGrowth;
    // Growing may move the words, so pointers from Data or RectWords do not survive an Append.
    m_words.reserve(kHeaderWords + 4 * m_capacity);
  }
  m_words.insert(m_words.end(), {left, top, right, bottom});
  ++m_count;
  m_words[2] = static_cast<std::int32_t>(m_count);
  m_words[4] = std::min(m_words[4], left);
  m_words[5] = std::min(m_words[5], top);
  m_words[6] = std::max(m_words[6], right);
  m_words[7] = std::max(m_words[7], bottom);
}

bool ForEachRegionPiece(const RegionRectBuffer& buffer, std::size_t pieceCount,
                        const std::function<bool(const void* block, std::size_t byteSize)>& use) {
  // With 0 the loop would never advance.
  if (pieceCount == 0) pieceCount = 1;
  const std::size_t count = buffer.Count();
  RegionRectBuffer piece;
  std::size_t next = 0;
  do {
    piece.Clear();
    const std::size_t end = std::min(count, next + pieceCount);
    for (; next < end; ++next) {
      const std::int32_t* r = buffer.RectWords(next);
      piece.Append(r[0], r[1], r[2], r[3]);
    }
    // The block is refilled for the next piece, so use must not keep the pointer. 70 rectangles in
    // pieces of 32 give calls with 32, 32 and 6.
    if (!use(piece.Data(), piece.ByteSize())) return false;
  } while (next < count);
  return true;
}

}  // namespace core
