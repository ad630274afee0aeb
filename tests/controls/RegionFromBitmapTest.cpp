/*
 * Checks how a mask bitmap is turned into a window region: pixels inside a key colour range are
 * cut away and the rest stay. Each test draws a small mask, lets CreateRegionFromBitmap scan it
 * and compares the result with a region that RegionOf builds separately from hand-written or
 * computed rectangles. An empty region and no region at all are different results, and both are
 * covered.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "BitmapDrawing.h"
#include "PixelCanvas.h"

using nsSkin::CreateRegionFromBitmap;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Added to the key channel by channel to give the upper end of the range, with 255 as the ceiling.
// Red thus spans (255,0,0) to (255,16,16): (255,17,0) lies above it and (254,0,0) below. White has
// no room above, so it matches only itself.
constexpr COLORREF kTolerance = RGB(16, 16, 16);
constexpr COLORREF kInk = RGB(0, 0, 0);

// A region made in one call from all of rects, independent of any batching.
CRgn RegionOf(const std::vector<RECT>& rects) {
  // ExtCreateRegion wants the header and the rectangles in one block. The vector also zeroes the
  // header fields that are not set below.
  std::vector<BYTE> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  if (!rects.empty()) memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
  return CRgn(::ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data));
}

// A dot stands for a key pixel, any other character for ink. There must be at least one row, and
// all rows must be as long as the first, which sets the width.
CBitmap MaskFromRows(const std::vector<std::string>& rows, COLORREF key, bool screenBitmap) {
  auto colour = [&](int x, int y) { return rows[y][x] == '.' ? key : kInk; };
  const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
  return screenBitmap ? MakeScreenBitmap(width, height, colour) : MakeBitmap(width, height, colour);
}

}  // namespace

TEST(CreateRegionFromBitmap, KeyRangeDecidesWhichPixelsAreCutAway) {
  struct Case {
    const char* what;
    COLORREF low;
    COLORREF candidate;
    bool transparent;
  } cases[] = {
      {"white key: pure white", kWhite, RGB(255, 255, 255), true},
      {"white key: (250,250,250)", kWhite, RGB(250, 250, 250), false},
      {"white key: (255,255,254)", kWhite, RGB(255, 255, 254), false},
      {"red key: (255,16,16)", kRed, RGB(255, 16, 16), true},
      {"red key: (255,0,0)", kRed, RGB(255, 0, 0), true},
      {"red key: (254,0,0)", kRed, RGB(254, 0, 0), false},
      {"red key: (255,17,0)", kRed, RGB(255, 17, 0), false},
  };
  for (const Case& c : cases) {
    // The candidate at x = 0, opaque ink at x = 1 and 2.
    const CBitmap mask = MakeBitmap(3, 1, [&](int x, int) { return x == 0 ? c.candidate : kInk; });
    const CRgn region = CreateRegionFromBitmap(mask, c.low, kTolerance);
    ASSERT_FALSE(region.IsNull()) << c.what;
    // A cut candidate leaves only the two ink pixels, x from 1 to 3; a kept one makes the region
    // start at 0. The right and bottom edges are exclusive.
    const CRgn expected = RegionOf({RECT{c.transparent ? 1 : 0, 0, 3, 1}});
    EXPECT_TRUE(::EqualRgn(region, expected)) << c.what;
  }
}

TEST(CreateRegionFromBitmap, ShapeFollowsTheMaskForAnySourceBitmap) {
  const std::vector<std::string> rows = {
      "..####..",  //
      ".######.",  //
      "##.##.##",  //
      "........",  //
      "#......#",
  };
  // One rectangle per run of ink: "..####.." in row 0 gives {2, 0, 6, 1}, and row 3, all dots,
  // gives none.
  const CRgn expected =
      RegionOf({{2, 0, 6, 1}, {1, 1, 7, 2}, {0, 2, 2, 3}, {3, 2, 5, 3}, {6, 2, 8, 3}, {0, 4, 1, 5}, {7, 4, 8, 5}});
  for (bool screenBitmap : {false, true}) {
    const char* what = screenBitmap ? "device-dependent bitmap" : "top-down DIB section";
    const CBitmap mask = MaskFromRows(rows, kWhite, screenBitmap);
    const CRgn region = CreateRegionFromBitmap(mask, kWhite, kTolerance);
    ASSERT_FALSE(region.IsNull()) << what;
    EXPECT_TRUE(::EqualRgn(region, expected)) << what;
  }
}

TEST(CreateRegionFromBitmap, AllTransparentMaskGivesAnEmptyRegionNotNone) {
  const CBitmap mask = MakeBitmap(20, 10, [](int, int) { return kWhite; });
  const CRgn region = CreateRegionFromBitmap(mask, kWhite, kTolerance);
  ASSERT_FALSE(region.IsNull());
  RECT box;
  // The region exists but covers nothing, so a caller can tell a fully transparent mask from a
  // failure.
  EXPECT_EQ(::GetRgnBox(region, &box), NULLREGION);
}

TEST(CreateRegionFromBitmap, ManyRunsGiveTheUnionOfAllRuns) {
  // Every other pixel opaque: 150 runs a row, 15,000 runs in 8 batches.
  const int width = 300, height = 100;
  // On a chequerboard no two ink pixels touch along a row, so runs cannot be joined and their
  // number is as high as this size allows.
  const CBitmap mask = MakeBitmap(width, height, [](int x, int y) { return (x + y) % 2 == 0 ? kInk : kWhite; });
  std::vector<RECT> runs;
  for (int y = 0; y < height; ++y)
    for (int x = y % 2; x < width; x += 2) runs.push_back(RECT{x, y, x + 1, y + 1});
  ASSERT_EQ(runs.size(), 15000u);
  const CRgn region = CreateRegionFromBitmap(mask, kWhite, kTolerance);
  ASSERT_FALSE(region.IsNull());
  EXPECT_TRUE(::EqualRgn(region, RegionOf(runs)));
  RECT box;
  ::GetRgnBox(region, &box);
  // Ink reaches the last column in odd rows (x = 299) and the last row, so a batch lost at the end
  // would shrink the box.
  EXPECT_EQ(box.right, width);
  EXPECT_EQ(box.bottom, height);
}

TEST(CreateRegionFromBitmap, NoBitmapGivesNone) {
  EXPECT_TRUE(CreateRegionFromBitmap(nullptr, kWhite, kTolerance).IsNull());
}
