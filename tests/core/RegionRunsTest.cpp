/*
 * Paints small pictures in memory, scans them for runs of pixels outside a colour key range and
 * checks the rectangles that come out in batches. Mask supplies the pixels as a PixelView, Collect
 * runs the scan and copies each batch into a Flushes, and the tests compare those copies with
 * rectangles worked out by hand. The colour range and the rectangle buffer are also tested on
 * their own, for channel limits and growth.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RegionRuns.h"

using core::ColourKeyRange;
using core::PixelView;
using core::RegionRectBuffer;

namespace {

// Colours keep red in the lowest byte and blue in the third, so 0x0000FF is pure red.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kTolerance = 0x101010;

// Right and bottom are exclusive: pixels 2 and 3 of row 0 form (2,0)-(4,1).
struct Rect {
  std::int32_t left, top, right, bottom;
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// Lets a failed comparison print coordinates; it must stay in the namespace of Rect for the test
// library to find it.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

// A picture of width x height pixels, stored bottom-up like a device-independent
// bitmap; rows are given top first as strings: '.' is the key colour, '#' opaque.
class Mask {
 public:
  // The first row sets the width, so every later row needs at least as many characters.
  Mask(const std::vector<std::string>& rows, std::uint32_t keyColour, std::uint32_t inkColour)
      : m_width(rows.empty() ? 0 : static_cast<int>(rows[0].size())), m_height(static_cast<int>(rows.size())) {
    m_bytes.resize(static_cast<size_t>(m_width) * m_height * 4);
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) Set(x, y, rows[y][x] == '.' ? keyColour : inkColour);
  }
  Mask(int width, int height, std::uint32_t colour) : m_width(width), m_height(height) {
    m_bytes.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) Set(x, y, colour);
  }
  // Takes y from the top and turns it round for storage: in a picture four rows high, y = 0 lands
  // in the last row in memory.
  void Set(int x, int y, std::uint32_t colour) {
    std::uint8_t* p = &m_bytes[(static_cast<size_t>(m_height - 1 - y) * m_width + x) * 4];
    p[0] = static_cast<std::uint8_t>(colour >> 16);  // blue
    p[1] = static_cast<std::uint8_t>(colour >> 8);   // green
    p[2] = static_cast<std::uint8_t>(colour);        // red
    p[3] = 0xAA;                                     // reserved byte must not matter
  }
  // The view points into m_bytes, so the mask must outlive it. The top row is the last one stored,
  // hence the negative stride: 7 x 4 pixels give a stride of -28 and a top row at byte 84.
  PixelView View() const {
    PixelView view;
    view.width = m_width;
    view.height = m_height;
    view.rowStride = -static_cast<std::ptrdiff_t>(m_width) * 4;
    view.topRow = m_bytes.data() + static_cast<size_t>(m_height - 1) * m_width * 4;
    return view;
  }

 private:
  int m_width, m_height;
  std::vector<std::uint8_t> m_bytes;
};

// Both vectors grow together, so bounds[i] belongs to batches[i].
struct Flushes {
  std::vector<std::vector<Rect>> batches;
  std::vector<Rect> bounds;
};

// Copies the rectangles inside the callback because the same buffer serves every batch of a scan.
// The layout is checked on each call as well, so every test that uses this helper covers it.
Flushes Collect(const Mask& mask, const ColourKeyRange& key) {
  Flushes out;
  RegionRectBuffer buffer;
  EXPECT_TRUE(core::CollectRegionRects(mask.View(), key, buffer, [&](const RegionRectBuffer& b) {
    // The data is read as 32-bit words: eight of header, then four for each rectangle. Three
    // rectangles take 32 + 48 = 80 bytes.
    const auto* words = static_cast<const std::int32_t*>(b.Data());
    EXPECT_EQ(b.ByteSize(), 32 + 16 * b.Count());
    EXPECT_EQ(words[0], 32);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(static_cast<size_t>(words[2]), b.Count());
    std::vector<Rect> rects;
    for (size_t i = 0; i < b.Count(); ++i) {
      const std::int32_t* r = words + 8 + 4 * i;
      rects.push_back({r[0], r[1], r[2], r[3]});
    }
    out.batches.push_back(rects);
    out.bounds.push_back({b.BoundLeft(), b.BoundTop(), b.BoundRight(), b.BoundBottom()});
    // True lets the scan go on; false would end it and make the scan itself return false.
    return true;
  }));
  return out;
}

}  // namespace

// Each channel passes from its low value up to low plus tolerance, at most 255. White with 16
// would reach 271, so only 255 passes; for red, green and blue may each be 0 to 16, which is why
// 17 fails.
TEST(ColourKeyRange, CapsEachChannelAt255) {
  struct Case {
    const char* what;
    std::uint32_t low, tolerance, colour;
    bool transparent;
  } cases[] = {
      {"white key, pure white", kWhite, kTolerance, 0xFFFFFF, true},
      {"white key, (250,250,250)", kWhite, kTolerance, 0xFAFAFA, false},
      {"white key, (255,255,254)", kWhite, kTolerance, 0xFEFFFF, false},
      {"red key, (255,16,16)", kRed, kTolerance, 0x1010FF, true},
      {"red key, (255,0,0)", kRed, kTolerance, 0x0000FF, true},
      {"red key, (254,0,0)", kRed, kTolerance, 0x0000FE, false},
      {"red key, (255,17,0)", kRed, kTolerance, 0x0011FF, false},
      {"red key, (255,0,17)", kRed, kTolerance, 0x1100FF, false},
      {"blue key, no tolerance, blue", 0xFF0000, 0, 0xFF0000, true},
      {"blue key, no tolerance, (1,0,255)", 0xFF0000, 0, 0xFF0001, false},
      {"grey key, tolerance wraps no channel", 0xF0F0F0, 0x202020, 0xFFFFFF, true},
  };
  for (const Case& c : cases) {
    const ColourKeyRange range = ColourKeyRange::FromColours(c.low, c.tolerance);
    const auto red = static_cast<std::uint8_t>(c.colour), green = static_cast<std::uint8_t>(c.colour >> 8),
               blue = static_cast<std::uint8_t>(c.colour >> 16);
    EXPECT_EQ(range.Contains(red, green, blue), c.transparent) << c.what;
  }
}

// Covers a run that ends at the right edge, a full row, a row with no run at all and single
// pixels. Rectangles come row by row, left to right, each one pixel high.
TEST(RegionRuns, OneRectanglePerRunFromTheTopRow) {
  const Mask mask({"..##..#",  //
                   "#######",  //
                   ".......",  //
                   "#.#.#.."},
                  kWhite, 0x000000);
  const Flushes f = Collect(mask, ColourKeyRange::FromColours(kWhite, kTolerance));
  ASSERT_EQ(f.batches.size(), 1u);
  const std::vector<Rect> expected = {{2, 0, 4, 1}, {6, 0, 7, 1}, {0, 1, 7, 2},
                                      {0, 3, 1, 4}, {2, 3, 3, 4}, {4, 3, 5, 4}};
  EXPECT_EQ(f.batches[0], expected);
  EXPECT_EQ(f.bounds[0], (Rect{0, 0, 7, 4}));
}

TEST(RegionRuns, AllTransparentMaskFlushesOneEmptyBatch) {
  const Mask mask(16, 8, kWhite);
  const Flushes f = Collect(mask, ColourKeyRange::FromColours(kWhite, kTolerance));
  ASSERT_EQ(f.batches.size(), 1u);
  EXPECT_TRUE(f.batches[0].empty());
  // With no rectangle added, left and top stay at the largest value and right and bottom at 0,
  // where a first rectangle would replace them by minimum and maximum.
  EXPECT_EQ(f.bounds[0], (Rect{0x7FFFFFFF, 0x7FFFFFFF, 0, 0}));
}

TEST(RegionRuns, FlushesEvery2000RectanglesAndTheRest) {
  // 2,001 single-pixel runs: every other pixel of 46 rows of 87 pixels.
  const int width = 87, rows = 46;
  // Each row holds 44 runs, so 45 rows give 1,980 and the last row adds 21, ending at x = 40.
  Mask mask(width, rows, kWhite);
  int runs = 0;
  for (int y = 0; y < rows && runs < 2001; ++y)
    for (int x = 0; x < width && runs < 2001; x += 2, ++runs) mask.Set(x, y, 0x000000);
  ASSERT_EQ(runs, 2001);
  const Flushes f = Collect(mask, ColourKeyRange::FromColours(kWhite, kTolerance));
  ASSERT_EQ(f.batches.size(), 2u);
  EXPECT_EQ(f.batches[0].size(), 2000u);
  EXPECT_EQ(f.batches[1].size(), 1u);
  // The bounding box starts afresh with every batch.
  const Rect& last = f.batches[1][0];
  EXPECT_EQ(f.bounds[1], last);
  EXPECT_EQ(f.bounds[0].top, 0);
}

// A batch goes out as soon as it holds 2,000 rectangles, and a last one follows at the end of the
// scan even when nothing is left.
TEST(RegionRuns, ExactlyTwoThousandRunsEndWithAnEmptyBatch) {
  Mask mask(2, 2000, kWhite);
  for (int y = 0; y < 2000; ++y) mask.Set(0, y, 0);
  const Flushes f = Collect(mask, ColourKeyRange::FromColours(kWhite, kTolerance));
  ASSERT_EQ(f.batches.size(), 2u);
  EXPECT_EQ(f.batches[0].size(), 2000u);
  EXPECT_TRUE(f.batches[1].empty());
}

// The 4,001 runs would need three batches. The first callback already returns false, as 1 < 1 does
// not hold, so neither the second batch nor the closing one may follow.
TEST(RegionRuns, StopsWhenAFlushFails) {
  Mask mask(2, 4001, kWhite);
  for (int y = 0; y < 4001; ++y) mask.Set(0, y, 0);
  RegionRectBuffer buffer;
  int calls = 0;
  EXPECT_FALSE(core::CollectRegionRects(mask.View(), ColourKeyRange::FromColours(kWhite, kTolerance), buffer,
                                        [&](const RegionRectBuffer&) { return ++calls < 1; }));
  EXPECT_EQ(calls, 1);
}

// The 100th rectangle still fits and the 101st brings the next hundred; 251 need 300. Clearing
// resets the count but keeps the capacity, leaving only the 32 header bytes in the size.
TEST(RegionRectBuffer, GrowsByOneHundredRectanglesAndKeepsRoomWhenCleared) {
  RegionRectBuffer buffer;
  EXPECT_EQ(buffer.Capacity(), 100u);
  for (int i = 0; i < 100; ++i) buffer.Append(i, 0, i + 1, 1);
  EXPECT_EQ(buffer.Capacity(), 100u);
  buffer.Append(100, 0, 101, 1);
  EXPECT_EQ(buffer.Capacity(), 200u);
  for (int i = 0; i < 150; ++i) buffer.Append(i, 1, i + 1, 2);
  EXPECT_EQ(buffer.Count(), 251u);
  EXPECT_EQ(buffer.Capacity(), 300u);
  buffer.Clear();
  EXPECT_EQ(buffer.Count(), 0u);
  EXPECT_EQ(buffer.Capacity(), 300u);
  EXPECT_EQ(buffer.ByteSize(), 32u);
}
