// Geometry of the resizable skin frame: cutting the strips, placing the pieces
// at a window size, hit zones, drag-resize rectangles, control layout and the
// stretched window region.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "ControlLines.h"
#include "DisplayScale.h"
#include "FrameLayout.h"
#include "NarrowText.h"
#include "FramePainting.h"
#include "FrameSizing.h"
#include "FrameStrips.h"

using namespace core;

namespace core {
// Stands in namespace core so that GoogleTest finds it by argument-dependent lookup. A failed
// comparison then prints edges such as (40,0)-(50,30) instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const SkinRect& r) {
  return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
}  // namespace core

namespace {

// The cuts must run in this order, because each later one takes the metrics filled so far. The
// left strip starts below the top strip's height. The bottom strip starts at top height plus left
// height, 30 + 100 = 130 in the tests below. The right strip ends at the top strip's width, so a
// width of 12 under a 300-wide top starts at 288. Cut earlier, a strip would be placed by values
// that are not filled in yet.
FrameMetrics Metrics(const wchar_t* top, const wchar_t* left = L"", const wchar_t* bottom = L"",
                     const wchar_t* right = L"") {
  FrameMetrics m;
  m.top = CutTopStrip(ParseFrameValues(top)).strip;
  m.left = CutLeftStrip(ParseFrameValues(left), m).strip;
  m.bottom = CutBottomStrip(ParseFrameValues(bottom), m).strip;
  m.right = CutRightStrip(ParseFrameValues(right), m).strip;
  return m;
}

// The target of the step that draws piece, if any.
std::optional<SkinRect> StepFor(const std::vector<FrameDrawStep>& steps, int piece) {
  // The first match wins. An empty result compares unequal to any real rectangle, so a missing
  // step fails the expectation instead of being dereferenced, and a table row can say with nullopt
  // that a piece is not drawn.
  for (const FrameDrawStep& step : steps)
    if (step.piece == piece) return step.target;
  return std::nullopt;
}

}  // namespace

TEST(FrameStrips, TopStripCutWithAndWithoutSecondPattern) {
  // The six values are the strip's width and height, then start and length of the first pattern,
  // then start and length of the second. With 40, 10 the first piece is 0 to 40 and the pattern 40
  // to 50. A second start of 0 means no second pattern and no ornament, so the end piece takes the
  // rest: 300 - 50 = 250.
  const StripCut plain = CutTopStrip(ParseFrameValues(L"300, 30, 40, 10, 0, 0"));
  EXPECT_EQ(*plain.pieces[kStripFirst], (SkinRect{0, 0, 40, 30}));
  EXPECT_EQ(*plain.pieces[kStripPattern1], (SkinRect{40, 0, 50, 30}));
  EXPECT_EQ(*plain.pieces[kStripEnd], (SkinRect{50, 0, 300, 30}));
  EXPECT_FALSE(plain.pieces[kStripOrnament].has_value());
  EXPECT_FALSE(plain.pieces[kStripPattern2].has_value());
  EXPECT_EQ(plain.strip.firstLength, 40);
  EXPECT_EQ(plain.strip.ornamentLength, 0);
  EXPECT_EQ(plain.strip.endLength, 250);

  // With a second pattern at 150 the ornament is what lies between the two patterns, 50 to 150,
  // and the end piece starts after the second one: 300 - 160 = 140.
  const StripCut ornate = CutTopStrip(ParseFrameValues(L"300, 30, 40, 10, 150, 10"));
  EXPECT_EQ(*ornate.pieces[kStripOrnament], (SkinRect{50, 0, 150, 30}));
  EXPECT_EQ(*ornate.pieces[kStripPattern2], (SkinRect{150, 0, 160, 30}));
  EXPECT_EQ(*ornate.pieces[kStripEnd], (SkinRect{160, 0, 300, 30}));
  EXPECT_EQ(ornate.strip.ornamentLength, 100);
  EXPECT_EQ(ornate.strip.endLength, 140);
}

TEST(FrameStrips, SideAndBottomStripsUseAbsoluteImageCoordinates) {
  const FrameMetrics m = Metrics(L"300,30,40,10,0,0", L"10,100,40,10,70,10", L"300,20,40,10,0,0", L"12,100,50,5,0,0");
  // Only the top strip is filled in, which shows that cutting the left strip needs nothing else.
  // Pattern starts are y positions in the whole image, not in the strip: a start of 40 below a
  // 30-high top leaves a first piece of 10, and the end piece runs from 80 to 30 + 100 = 130.
  FrameMetrics upToLeft;
  upToLeft.top = m.top;
  const StripCut left = CutLeftStrip(ParseFrameValues(L"10,100,40,10,70,10"), upToLeft);
  EXPECT_EQ(*left.pieces[kStripFirst], (SkinRect{0, 30, 10, 40}));
  EXPECT_EQ(*left.pieces[kStripPattern1], (SkinRect{0, 40, 10, 50}));
  EXPECT_EQ(*left.pieces[kStripOrnament], (SkinRect{0, 50, 10, 70}));
  EXPECT_EQ(*left.pieces[kStripPattern2], (SkinRect{0, 70, 10, 80}));
  EXPECT_EQ(*left.pieces[kStripEnd], (SkinRect{0, 80, 10, 130}));
  EXPECT_EQ(left.strip.firstLength, 10);
  EXPECT_EQ(left.strip.ornamentLength, 20);
  EXPECT_EQ(left.strip.endLength, 50);

  const StripCut bottom = CutBottomStrip(ParseFrameValues(L"300,20,40,10,0,0"), m);
  EXPECT_EQ(*bottom.pieces[kStripFirst], (SkinRect{0, 130, 40, 150}));
  // The strip is 12 wide and flush with the top strip's right end, so x runs from 300 - 12 = 288
  // to 300. Its first piece is 50 - 30 = 20 long, the pattern ends at 55, and 130 - 55 = 75 is
  // left for the end piece.
  const StripCut right = CutRightStrip(ParseFrameValues(L"12,100,50,5,0,0"), m);
  EXPECT_EQ(*right.pieces[kStripFirst], (SkinRect{288, 30, 300, 50}));
  EXPECT_EQ(*right.pieces[kStripEnd], (SkinRect{288, 55, 300, 130}));
  EXPECT_EQ(right.strip.endLength, 75);
  EXPECT_EQ(FrameCentrePiece(m), (SkinRect{10, 30, 288, 130}));
}

TEST(FramePainting, TopStripAtWindowWidths) {
  const int p1 = FramePieceIndex(kTopStrip, kStripPattern1), orn = FramePieceIndex(kTopStrip, kStripOrnament),
            p2 = FramePieceIndex(kTopStrip, kStripPattern2), end = FramePieceIndex(kTopStrip, kStripEnd),
            first = FramePieceIndex(kTopStrip, kStripFirst);
  // First and end pieces keep their length and the patterns fill the gap. Without an ornament,
  // pattern 1 runs from 40 to 500 - 250 = 250. With one, the spare length is halved: (500 - 40 -
  // 140 - 100) / 2 = 110, so the ornament starts at 40 + 110 = 150. At 301 the spare 21 halves to
  // 10, and pattern 2 takes the odd pixel by running on to the end piece, 150 to 161.
  struct Case {
    const char* name;
    const wchar_t* top;
    int width;
    std::optional<SkinRect> first, pattern1, ornament, pattern2, end;
  } cases[] = {
      {"plain at 500", L"300,30,40,10,0,0", 500, SkinRect{0, 0, 40, 30}, SkinRect{40, 0, 250, 30}, std::nullopt,
       std::nullopt, SkinRect{250, 0, 500, 30}},
      {"ornament at 500", L"300,30,40,10,150,10", 500, SkinRect{0, 0, 40, 30}, SkinRect{40, 0, 150, 30},
       SkinRect{150, 0, 250, 30}, SkinRect{250, 0, 360, 30}, SkinRect{360, 0, 500, 30}},
      {"ornament at 301, n truncated to 10", L"300,30,40,10,150,10", 301, SkinRect{0, 0, 40, 30},
       SkinRect{40, 0, 50, 30}, SkinRect{50, 0, 150, 30}, SkinRect{150, 0, 161, 30}, SkinRect{161, 0, 301, 30}},
  };
  for (const Case& c : cases) {
    // The left strip is 0 wide but 10 high, so the frame has a side height as well as a top
    // height. A frame without any strip heights gets an empty plan, as the end of the next test
    // shows.
    const auto steps = PlanFrameDrawing(Metrics(c.top, L"0,10"), c.width, 100, false);
    EXPECT_EQ(StepFor(steps, first), c.first) << c.name;
    EXPECT_EQ(StepFor(steps, p1), c.pattern1) << c.name;
    EXPECT_EQ(StepFor(steps, orn), c.ornament) << c.name;
    EXPECT_EQ(StepFor(steps, p2), c.pattern2) << c.name;
    EXPECT_EQ(StepFor(steps, end), c.end) << c.name;
  }
}

TEST(FramePainting, SideStripEndPieceIsDrawnOverTheRun) {
  const FrameMetrics m = Metrics(L"300,30,40,10,0,0", L"10,100,40,10,70,10", L"300,20,40,10,0,0", L"12,100,50,5,0,0");
  // At 400 x 200 the side strips have the rows from 30, the top strip's height, to 200 - 20 = 180,
  // where the bottom strip begins.
  const auto steps = PlanFrameDrawing(m, 400, 200, true);
  // n = (200 - 40 - 50 - 20) / 2 = 45: the ornament sits above the centre by half its length.
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kLeftStrip, kStripFirst)), (SkinRect{0, 30, 10, 40}));
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kLeftStrip, kStripPattern1)), (SkinRect{0, 40, 10, 85}));
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kLeftStrip, kStripOrnament)), (SkinRect{0, 85, 10, 105}));
  // The second run starts where the ornament ends, 85 + 20 = 105, and goes on to the bottom strip
  // at 180 instead of stopping at the end piece. The end piece, 180 - 50 = 130 to 180, lies inside
  // that run, so it shows only when it is drawn after it.
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kLeftStrip, kStripPattern2)), (SkinRect{0, 105, 10, 180}));
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kLeftStrip, kStripEnd)), (SkinRect{0, 130, 10, 180}));
  // Right strip without a second pattern: one run to the bottom strip.
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kRightStrip, kStripPattern1)), (SkinRect{388, 50, 400, 180}));
  // The end piece is 75 long here, so it starts at 180 - 75 = 105, again on top of the run.
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kRightStrip, kStripEnd)), (SkinRect{388, 105, 400, 180}));
  EXPECT_EQ(StepFor(steps, FramePieceIndex(kBottomStrip, kStripEnd)), (SkinRect{150, 180, 400, 200}));
  // The centre fill is the last step. It covers what the strips leave free: from 10, the left
  // strip's width, to 400 - 12 = 388, and from 30 to 180.
  EXPECT_EQ(steps.back().kind, FrameDrawKind::kFillCentre);
  EXPECT_EQ(steps.back().target, (SkinRect{10, 30, 388, 180}));
  EXPECT_TRUE(PlanFrameDrawing(Metrics(L"300,0"), 400, 200, true).empty()) << "no strip heights";
}

TEST(FramePainting, TilingClipsTheLastColumnAndRow) {
  const SkinRect window{0, 0, 1000, 1000};
  // The target is 25 x 30 and the piece 10 x 20, so three columns and two rows are needed. The
  // third column is cut to 5 pixels and the second row to 10. Copies come row by row, each from
  // left to right, and the loop below compares them by index in that order.
  const auto copies = TileCopies({40, 0, 65, 30}, 10, 20, window);
  const SkinRect expected[] = {{40, 0, 50, 20},  {50, 0, 60, 20},  {60, 0, 65, 20},
                               {40, 20, 50, 30}, {50, 20, 60, 30}, {60, 20, 65, 30}};
  // Must be an ASSERT: with more than six copies the loop would read past the end of expected.
  ASSERT_EQ(copies.size(), 6u);
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i], expected[i]) << "copy " << i;
  const auto once = TileCopies({5, 5, 8, 7}, 10, 20, window);
  ASSERT_EQ(once.size(), 1u) << "a target smaller than the piece gets one clipped copy";
  EXPECT_EQ(once[0], (SkinRect{5, 5, 8, 7}));
  // The target is 250 wide but the piece only 100, so the copy ends at 250 + 100 = 350 and the
  // rest of the target is left alone.
  EXPECT_EQ(BlitCopy({250, 0, 500, 30}, 100, 30), (SkinRect{250, 0, 350, 30})) << "never beyond the piece";
}

// Doubling what is drawn gives every pixel the piece's pixel that tiling
// gives it, in a few copies.
TEST(FramePainting, TilingByDoublingGivesTheSamePixels) {
  const struct {
    const char* what;
    SkinRect target;
    int pieceWidth, pieceHeight;
  } cases[] = {
      {"a long top edge of 8-pixel pieces", {40, 0, 1880, 28}, 8, 28},
      {"a left edge, rows of 8", {0, 28, 8, 1068}, 8, 8},
      {"both ways, cut in both", {3, 5, 60, 47}, 7, 5},
      {"smaller than the piece", {5, 5, 8, 7}, 10, 20},
      {"exactly one piece", {0, 0, 10, 20}, 10, 20},
  };
  for (const auto& c : cases) {
    // One column and one row more than the target reaches, so that a copy running over its right
    // or bottom edge changes a -1 and is counted as wrong.
    const int width = c.target.right + 1, height = c.target.bottom + 1;
    // Each pixel holds the piece pixel it shows: (x, y) of the piece, or -1.
    std::vector<int> drawn(static_cast<std::size_t>(width * height), -1);
    // Returns a reference, so the same lambda reads source pixels and writes drawn ones.
    const auto at = [&](int x, int y) -> int& { return drawn[static_cast<std::size_t>(y * width + x)]; };
    const auto copies = TileByDoubling(c.target, c.pieceWidth, c.pieceHeight);
    for (const DoublingCopy& copy : copies) {
      // The whole source is read before anything is written. A copy whose source and destination
      // overlap therefore still takes the pixels as they were before it.
      std::vector<int> source;
      for (int y = copy.dest.top; y < copy.dest.bottom; ++y)
        for (int x = copy.dest.left; x < copy.dest.right; ++x) {
          const int sx = x - copy.dest.left, sy = y - copy.dest.top;
          // A pixel of the piece is coded as row * 1000 + column, so column 3 of row 2 is 2003.
          // The codes stay distinct because the pieces here are far smaller than 1000. A later
          // copy reads what is already drawn, and reading a spot not drawn yet carries its -1
          // along, which the check below finds.
          source.push_back(copy.fromPiece ? sy * 1000 + sx : at(copy.sourceX + sx, copy.sourceY + sy));
        }
      // Walks the buffer in the same row-by-row order in which it was filled. The two pairs of
      // loops have to stay alike.
      std::size_t i = 0;
      for (int y = copy.dest.top; y < copy.dest.bottom; ++y)
        for (int x = copy.dest.left; x < copy.dest.right; ++x) at(x, y) = source[i++];
    }
    int wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const bool inside = x >= c.target.left && x < c.target.right && y >= c.target.top && y < c.target.bottom;
        // Plain tiling, worked out pixel by pixel. For the 7 x 5 piece at (3, 5), pixel (12, 11)
        // shows column 9 % 7 = 2 of row 6 % 5 = 1, coded as 1002. Outside the target the -1 must
        // be untouched.
        const int expected =
            inside ? ((y - c.target.top) % c.pieceHeight) * 1000 + (x - c.target.left) % c.pieceWidth : -1;
        wrong += at(x, y) != expected;
      }
    EXPECT_EQ(wrong, 0) << c.what;
    // One copy from the piece, then one per doubling along each direction.
    const auto doublings = [](int length, int piece) {
      return static_cast<std::size_t>(std::ceil(std::log2(static_cast<double>((length + piece - 1) / piece))));
    };
    EXPECT_LE(copies.size(), 1 + doublings(c.target.right - c.target.left, c.pieceWidth) +
                                 doublings(c.target.bottom - c.target.top, c.pieceHeight))
        << c.what;
  }
  // An empty target or a piece without width gives no copies at all.
  EXPECT_TRUE(TileByDoubling({40, 0, 40, 30}, 10, 30).empty());
  EXPECT_TRUE(TileByDoubling({0, 0, 100, 30}, 0, 30).empty());
}

// Strip lengths beyond the window or negative must not loop forever or copy
// from outside a piece.
TEST(FramePainting, DegenerateRunsTileNothing) {
  const SkinRect window{0, 0, 200, 100};
  // The limits test the arithmetic as well as the clipping. A run from -kMax to kMax is 4294967294
  // pixels long, more than an int can hold, and must still come out as 200 one-pixel copies in a
  // window 200 wide.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    SkinRect target;
    int pieceWidth, pieceHeight;
  } cases[] = {
      {"inverted target", {250, 0, 100, 30}, 10, 30},
      {"empty target", {40, 0, 40, 30}, 10, 30},
      {"empty piece", {0, 0, 100, 30}, 0, 30},
      {"negative piece", {0, 0, 100, 30}, -5, 30},
      {"target outside the window", {300, 0, 900, 30}, 1, 1},
      {"target at the int limits", {kMin, kMin, kMin + 1, kMin + 1}, 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(TileCopies(c.target, c.pieceWidth, c.pieceHeight, window).empty()) << c.name;
  }
  // A huge run of a one-pixel piece is cut at the window, not tiled to its end.
  EXPECT_EQ(TileCopies({-kMax, 0, kMax, 1}, 1, 1, window).size(), 200u);
  // Strip values as a skin could give them: a negative start, lengths at the int maximum, and
  // everything negative. The plan may place pieces anywhere, but tiling its targets must stay
  // within the bound checked below.
  const std::wstring hostile[] = {L"300,30,-40,10,0,0", L"2147483647,30,2147483647,2147483647,5,2147483647",
                                  L"-300,-30,-40,-10,-150,-10"};
  for (const std::wstring& top : hostile) {
    const auto steps = PlanFrameDrawing(Metrics(top.c_str(), L"10,100,-40,2147483647,70,10"), 400, 200, true);
    for (const FrameDrawStep& step : steps) {
      // Tiles of 7 x 9 need 29 columns and 12 rows to cover the 200 x 100 window. The bound allows
      // one more of each, for runs that begin partway through a tile.
      const auto copies = TileCopies(step.target, 7, 9, window);
      EXPECT_LE(copies.size(), 30u * 13u) << "piece " << step.piece;
    }
  }
}

// Corners are wider than edges and win where both apply: (100, 299) touches the left and the
// bottom edge and is the bottom-left corner. A corner is as wide as its side strip and as tall as
// the bottom strip, even at the top, so (390, 115) still counts because 115 < 100 + 20. A strip
// size of 0 is replaced by 5 pixels: 395 is in the right corner, 394 is not. The points in the
// edge rows lie within 3 pixels of their side, the size of dialogFrame.
TEST(FrameSizing, HitZonesInTheirOrder) {
  const SkinRect window{100, 100, 400, 300};
  const FrameSize dialogFrame{3, 3};
  struct Case {
    const char* name;
    int lw, rw, bh;
    FramePoint p;
    int expected;
  } cases[] = {
      {"bottom-right corner", 10, 12, 20, {395, 290}, kHitBottomRight},
      {"top-right corner is bottom-height tall", 10, 12, 20, {390, 115}, kHitTopRight},
      {"top-left corner", 10, 12, 20, {105, 105}, kHitTopLeft},
      {"bottom-left corner", 10, 12, 20, {100, 299}, kHitBottomLeft},
      {"right edge", 10, 12, 20, {398, 200}, kHitRight},
      {"bottom edge", 10, 12, 20, {200, 298}, kHitBottom},
      {"top edge", 10, 12, 20, {200, 101}, kHitTop},
      {"left edge", 10, 12, 20, {101, 200}, kHitLeft},
      {"inside", 10, 12, 20, {200, 200}, kHitNone},
      {"right and bottom ends are outside", 10, 12, 20, {400, 300}, kHitNone},
      {"RW 0 gives a 5-pixel right corner", 10, 0, 20, {395, 290}, kHitBottomRight},
      {"RW 0: left of the 5 pixels is the bottom edge", 10, 0, 20, {394, 299}, kHitBottom},
      {"all 0: 5-pixel corners", 0, 0, 0, {104, 104}, kHitTopLeft},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameHitTest(window, c.p, c.lw, c.rw, c.bh, dialogFrame), c.expected) << c.name;
  }
}

TEST(FrameSizing, DragResizeOnEachEdge) {
  const SkinRect r{100, 100, 400, 300};
  // The window is 300 x 200. Dragging the left edge to 350 would leave a width of 50, so it stops
  // at 400 - 120 = 280. The top edge likewise stops at 300 - 80 = 220. Right and bottom follow the
  // cursor even below the minimum, and EnforceTrackingSize, tested further down, is what limits
  // those two.
  const FrameSize minTrack{120, 80}, maxTrack{1000, 800};
  struct Case {
    const char* name;
    int hit;
    FramePoint p;
    SkinRect expected;
    // The numbers 1 to 8 are the same ones that the Windows WM_SIZING message uses for these edges
    // and corners.
    int edge;
  } cases[] = {
      {"left", kHitLeft, {150, 0}, {150, 100, 400, 300}, 1},
      {"left past the minimum keeps the right edge", kHitLeft, {350, 0}, {280, 100, 400, 300}, 1},
      {"right", kHitRight, {450, 0}, {100, 100, 450, 300}, 2},
      {"right is not clamped here", kHitRight, {150, 0}, {100, 100, 150, 300}, 2},
      {"top", kHitTop, {0, 90}, {100, 90, 400, 300}, 3},
      {"top past the minimum keeps the bottom edge", kHitTop, {0, 290}, {100, 220, 400, 300}, 3},
      {"top-left clamped both ways", kHitTopLeft, {390, 295}, {280, 220, 400, 300}, 4},
      {"top-left", kHitTopLeft, {90, 80}, {90, 80, 400, 300}, 4},
      {"top-right", kHitTopRight, {420, 120}, {100, 120, 420, 300}, 5},
      {"bottom", kHitBottom, {0, 350}, {100, 100, 400, 350}, 6},
      {"bottom-left clamped on the left only", kHitBottomLeft, {390, 150}, {280, 100, 400, 150}, 7},
      {"bottom-right", kHitBottomRight, {500, 400}, {100, 100, 500, 400}, 8},
  };
  for (const Case& c : cases) {
    // The grab offset is zero, so the dragged edge lands exactly on the cursor. The ASSERT that
    // follows has to come before the result is dereferenced.
    const auto result = DragResize(c.hit, r, c.p, {0, 0}, minTrack, maxTrack);
    ASSERT_TRUE(result.has_value()) << c.name;
    EXPECT_EQ(result->rect, c.expected) << c.name;
    EXPECT_EQ(result->edge, c.edge) << c.name;
  }
  // A hit code that is neither an edge nor a corner gives no result, so callers must test for one
  // before using the rectangle.
  EXPECT_FALSE(DragResize(kHitNone, r, {0, 0}, {0, 0}, minTrack, maxTrack).has_value());
  EXPECT_FALSE(DragResize(2 /* caption */, r, {0, 0}, {0, 0}, minTrack, maxTrack).has_value());
  // Without a maximum the minimum still holds.
  EXPECT_EQ(DragResize(kHitTop, r, {0, 290}, {0, 0}, {120, 80}, {0, 0})->rect, (SkinRect{100, 220, 400, 300}));
  // Between a maximum and a larger minimum the extent is left as dragged.
  EXPECT_EQ(DragResize(kHitLeft, r, {290, 0}, {0, 0}, {120, 80}, {100, 100})->rect, (SkinRect{290, 100, 400, 300}));
}

// A zone pressed a few pixels inside the window's edges keeps that offset:
// the press itself changes nothing, and the edges move with the cursor.
TEST(FrameSizing, DragKeepsTheOffsetOfThePress) {
  const SkinRect r{100, 100, 400, 300};
  // A maximum of 0 means there is none.
  const FrameSize minTrack{120, 80}, maxTrack{0, 0};
  struct Case {
    const char* name;
    int hit;
    FramePoint press;
    // The offset is the press minus the dragged edge: 397 - 400 = -3 at the right, 102 - 100 = 2
    // at the left. It is 0 along an axis the zone does not drag.
    FramePoint grab;
    FramePoint movedBy;
    SkinRect expected;
  } cases[] = {
      {"bottom-right, 3 inside both edges", kHitBottomRight, {397, 297}, {-3, -3}, {50, 40}, {100, 100, 450, 340}},
      {"bottom-right, back past the press", kHitBottomRight, {397, 297}, {-3, -3}, {-60, -50}, {100, 100, 340, 250}},
      {"top-left, 2 inside", kHitTopLeft, {102, 104}, {2, 4}, {-10, 20}, {90, 120, 400, 300}},
      {"top-right", kHitTopRight, {398, 101}, {-2, 1}, {5, 5}, {100, 105, 405, 300}},
      {"bottom-left", kHitBottomLeft, {101, 298}, {1, -2}, {-5, 5}, {95, 100, 400, 305}},
      {"left edge: along it nothing is dragged", kHitLeft, {102, 180}, {2, 0}, {30, 77}, {130, 100, 400, 300}},
      {"bottom edge", kHitBottom, {250, 298}, {0, -2}, {-77, 30}, {100, 100, 400, 330}},
      {"the left edge still stops at the minimum", kHitLeft, {102, 180}, {2, 0}, {250, 0}, {280, 100, 400, 300}},
  };
  for (const Case& c : cases) {
    const FramePoint grab = DragGrabOffset(c.hit, r, c.press);
    EXPECT_EQ(grab.x, c.grab.x) << c.name;
    EXPECT_EQ(grab.y, c.grab.y) << c.name;
    // Subtracting the offset puts the edge back where it was, so a press without movement returns
    // the rectangle unchanged. Without it the window would jump by those few pixels at the first
    // mouse message.
    const auto still = DragResize(c.hit, r, c.press, grab, minTrack, maxTrack);
    ASSERT_TRUE(still.has_value()) << c.name;
    EXPECT_EQ(still->rect, r) << c.name << ": the press alone";
    const FramePoint to = {c.press.x + c.movedBy.x, c.press.y + c.movedBy.y};
    // The new edge is the cursor minus the offset. For the first row that is 397 + 50 + 3 = 450.
    // In the last row 102 + 250 - 2 = 350 would leave a width of 50, so the minimum moves the edge
    // back to 280.
    EXPECT_EQ(DragResize(c.hit, r, to, grab, minTrack, maxTrack)->rect, c.expected) << c.name;
  }
  const FramePoint none = DragGrabOffset(kHitNone, r, {397, 297});
  EXPECT_EQ(none.x, 0);
  EXPECT_EQ(none.y, 0);
  // Points and offsets at the int32 limits: no wrapped edge.
  const FramePoint far = DragGrabOffset(kHitBottomRight, {-2147483647 - 1, 0, 2147483647, 10}, {-2147483647 - 1, 0});
  // The true difference, -2147483648 - 2147483647, does not fit in an int and stops at the lowest
  // one. That value is written as -2147483647 - 1 because the literal 2147483648 is itself too
  // large for an int.
  EXPECT_EQ(far.x, -2147483647 - 1) << "saturated";
  // The cursor minus this offset would be 4294967295. The edge must stop at the int maximum, since
  // a wrapped value would be -1 and turn the rectangle inside out.
  EXPECT_EQ(DragResize(kHitBottomRight, r, {2147483647, 0}, far, minTrack, maxTrack)->rect.right, 2147483647);
}

// Left and top stay fixed while right and bottom give way, which complements DragResize, where the
// left and top edges are limited. A 40 x 30 rectangle at (10, 10) grows to the minimum of 100 x 50
// and ends at (110, 60). One of 800 x 700 shrinks to 500 x 400 and ends at (510, 410).
TEST(FrameSizing, TrackingSizeEnforcedOnRightAndBottom) {
  struct Case {
    const char* name;
    SkinRect rect;
    FrameSize minTrack, maxTrack;
    SkinRect expected;
  } cases[] = {
      {"inside the limits", {10, 10, 210, 110}, {100, 50}, {500, 500}, {10, 10, 210, 110}},
      {"below the minimum", {10, 10, 50, 40}, {100, 50}, {500, 500}, {10, 10, 110, 60}},
      {"above the maximum", {10, 10, 810, 710}, {100, 50}, {500, 400}, {10, 10, 510, 410}},
      {"no maximum", {10, 10, 810, 710}, {100, 50}, {0, 0}, {10, 10, 810, 710}},
  };
  for (const Case& c : cases) EXPECT_EQ(EnforceTrackingSize(c.rect, c.minTrack, c.maxTrack), c.expected) << c.name;
}

TEST(FrameLayout, ControlsFollowTheirCornerOrStrip) {
  // W 300, TH 30, top first 40 and end 250; LH 100; BH 20 (H 150), bottom first 40, end 250.
  const FrameMetrics m = Metrics(L"300,30,40,10,0,0", L"10,100,40,10,0,0", L"300,20,40,10,0,0", L"10,100,40,10,0,0");
  // The same frame with an ornament from 50 to 150 in the top strip, so a control at x = 60 sits
  // on the ornament and has to move with it.
  const FrameMetrics ornate =
      Metrics(L"300,30,40,10,150,10", L"10,100,40,10,0,0", L"300,20,40,10,0,0", L"10,100,40,10,0,0");
  struct Case {
    const char* name;
    const FrameMetrics* metrics;
    SkinRect control;
    int width, height;
    SkinRect expected;
  } cases[] = {
      {"top-left corner stays", &m, {5, 5, 25, 25}, 500, 300, {5, 5, 25, 25}},
      {"top-right corner follows the width", &m, {270, 5, 290, 25}, 500, 300, {470, 5, 490, 25}},
      {"top-right corner at the skin size", &m, {270, 5, 290, 25}, 300, 150, {270, 5, 290, 25}},
      {"top strip against the ornament", &ornate, {60, 5, 70, 15}, 500, 300, {160, 5, 170, 15}},
      {"top strip at 301 truncates", &ornate, {60, 5, 70, 15}, 301, 150, {60, 5, 70, 15}},
      {"bottom-left corner follows the height", &m, {5, 135, 25, 145}, 500, 300, {5, 285, 25, 295}},
      {"bottom-right corner follows both", &m, {280, 135, 290, 145}, 500, 300, {480, 285, 490, 295}},
      {"centre stays", &m, {100, 100, 120, 110}, 500, 300, {100, 100, 120, 110}},
      {"centre stays when shrunk", &m, {100, 100, 120, 110}, 200, 100, {100, 100, 120, 110}},
  };
  // Controls over an end piece move by the growth of the window: 500 - 300 = 200 across and 300 -
  // 150 = 150 down. The ornament moves by less. At 500 it starts at 150 instead of 50, which takes
  // the control from 60 to 160, and at 301 the halved spare length is 10 as in the skin, so it
  // stays.
  for (const Case& c : cases) {
    EXPECT_EQ(LayoutControlRect(*c.metrics, c.control, c.width, c.height), c.expected) << c.name;
  }
}

TEST(FrameLayout, AnchoredControlsFollowTheirEdges) {
  // The player's frame: drawn for 480 x 320, no smaller than 472 x 320.
  const FrameMetrics player = Metrics(L"480,34,24,8,0,0", L"6,280,60,20,0,0", L"480,6,24,8,0,0", L"6,280,60,20,0,0");
  // The same frame at 144 DPI, each value scaled as the engine scales it.
  const FrameMetrics player144 =
      Metrics(L"720,51,36,12,0,0", L"9,420,90,30,0,0", L"720,9,36,12,0,0", L"9,420,90,30,0,0");
  // The first field of an anchor line is the control's name, so a dummy name is put in front of
  // the edges.
  const auto edges = [](const wchar_t* words) { return ParseAnchorLine(std::wstring(L"control, ") + words).anchors; };
  const SkinRect tracks{20, 196, 460, 306}, volume{440, 94, 456, 174}, caption{452, 8, 472, 28};
  struct Case {
    const char* name;
    const FrameMetrics* metrics;
    SkinRect control;
    // An anchored edge keeps its distance to the same edge of the window. Two opposite anchors
    // stretch the control, right or bottom alone moves it at its own size, and left, top or no
    // anchor leaves it in place.
    ControlAnchors anchors;
    int width, height;
    SkinRect expected;
  } cases[] = {
      {"all four edges: stretches both ways",
       &player,
       tracks,
       edges(L"left, top, right, bottom"),
       720,
       480,
       {20, 196, 700, 466}},
      {"left and right: wider, not taller",
       &player,
       {20, 120, 400, 136},
       edges(L"left, right"),
       720,
       480,
       {20, 120, 640, 136}},
      {"right only: moves with the right edge", &player, volume, edges(L"right"), 720, 480, {680, 94, 696, 174}},
      {"bottom only: moves down", &player, {20, 280, 60, 300}, edges(L"bottom"), 720, 480, {20, 440, 60, 460}},
      {"top and bottom: taller", &player, volume, edges(L"top, bottom"), 480, 400, {440, 94, 456, 254}},
      {"right and bottom: follows the corner",
       &player,
       {400, 280, 460, 300},
       edges(L"right, bottom"),
       600,
       420,
       {520, 380, 580, 400}},
      {"left only keeps its place", &player, volume, edges(L"left"), 720, 480, volume},
      {"no edge keeps its place, even where the frame would move it", &player, caption, edges(L""), 720, 480, caption},
      {"at the skin's size nothing moves", &player, tracks, edges(L"left, top, right, bottom"), 480, 320, tracks},
      {"at the frame's minimum a stretched control shrinks",
       &player,
       tracks,
       edges(L"left, top, right, bottom"),
       472,
       320,
       {20, 196, 452, 306}},
      {"at the frame's minimum a follower moves left", &player, volume, edges(L"right"), 472, 320, {432, 94, 448, 174}},
      {"a window of nothing leaves a stretched control empty, never inverted",
       &player,
       tracks,
       edges(L"left, top, right, bottom"),
       0,
       0,
       {20, 196, 20, 196}},
      {"at 144 DPI the skin's rectangle and size are scaled",
       &player144,
       ScaleRect(tracks, 144),
       edges(L"left, top, right, bottom"),
       1080,
       720,
       {30, 294, 1050, 699}},
      {"at 144 DPI a follower keeps its scaled distance",
       &player144,
       ScaleRect(volume, 144),
       edges(L"right"),
       1080,
       720,
       {1020, 141, 1044, 261}},
  };
  // Changes are measured from the skin's size: 720 x 480 against 480 x 320 adds 240 and 160, so
  // the tracks end at 700 and 466. In a window of 0 x 0 the right edge would be 460 - 480 = -20,
  // left of the control's left edge, and is held at 20. At 144 DPI the skin measures 720 x 480, so
  // a 1080 window adds 360 to the scaled right edge of 690.
  for (const Case& c : cases) {
    EXPECT_EQ(LayoutAnchoredControl(*c.metrics, c.control, c.anchors, c.width, c.height), c.expected) << c.name;
  }
  // The top strip's fixed pieces are 24 at the start and 480 - 32 = 448 at the end, together 472.
  // If the player's frame changes, the rows at 472 must change with it.
  EXPECT_EQ(MinimumFrameTrackSize(player).cx, 472) << "the minimum the rows above use";
  // Without anchors the same caption button follows the top-right corner.
  EXPECT_EQ(LayoutControlRect(player, caption, 720, 480), (SkinRect{692, 8, 712, 28}));
}

TEST(FrameLayout, AnchorLinesNameEdgesInAnyCase) {
  struct Case {
    const wchar_t* line;
    const wchar_t* name;
    // The edge words as written, including case and unknown ones. The word middle is kept here but
    // sets no anchor, so a caller can still see it. An empty field ends the list, which is why the
    // right after it in the search line appears in neither result.
    std::vector<std::wstring> edges;
    ControlAnchors anchors;
  } cases[] = {
      {L"tracks, Left, TOP, right, bottom",
       L"tracks",
       {L"Left", L"TOP", L"right", L"bottom"},
       {true, true, true, true}},
      {L"volume, right, middle", L"volume", {L"right", L"middle"}, {false, false, true, false}},
      {L"search, , right", L"search", {}, {}},
      {L"time", L"time", {}, {}},
  };
  for (const Case& c : cases) {
    const AnchorLine line = ParseAnchorLine(c.line);
    EXPECT_EQ(line.name, c.name);
    EXPECT_EQ(line.edges, c.edges) << Narrow(c.line);
    EXPECT_EQ(line.anchors, c.anchors) << Narrow(c.line);
  }
}

TEST(FrameLayout, RegionStretchesAcrossTheSplitLines) {
  // A 100 x 60 region: a band across the top, two blocks on either side of x = 50.
  const std::vector<SkinRect> rects = {{0, 0, 100, 10}, {0, 10, 40, 60}, {60, 10, 100, 60}};
  // The region is 100 x 60 and grows to 150 x 80, so 50 is added to x positions beyond the split
  // at 50 and 20 to y positions beyond the split at 30. Each edge is judged by itself: a rectangle
  // with one edge on either side is stretched, one wholly beyond the split is moved.
  const auto stretched = StretchRegionRects(rects, 150, 80, 50, 30);
  ASSERT_EQ(stretched.size(), 3u);
  EXPECT_EQ(stretched[0], (SkinRect{0, 0, 150, 10})) << "across the split x: widened";
  EXPECT_EQ(stretched[1], (SkinRect{0, 10, 40, 80})) << "across the split y: taller";
  EXPECT_EQ(stretched[2], (SkinRect{110, 10, 150, 80})) << "right of the split: moved";
  EXPECT_TRUE(StretchRegionRects({}, 150, 80, 50, 30).empty());
  const auto below = StretchRegionRects({{0, 0, 10, 10}, {0, 40, 10, 60}}, 10, 80, 5, 30);
  EXPECT_EQ(below[1], (SkinRect{0, 60, 10, 80})) << "below the split: moved down";
}

TEST(FrameGeometry, MinimumTrackSizeFromTheFixedPieces) {
  // The piece lengths are set by hand instead of being cut from the values, so the sums below
  // depend on nothing but these numbers.
  core::FrameMetrics frame;
  frame.top.values = {240, 28, 40, 8, 192, 8};
  frame.top.firstLength = 40, frame.top.ornamentLength = 144, frame.top.endLength = 40;
  frame.bottom.values = {240, 12, 40, 8, 0, 0};
  frame.bottom.firstLength = 40, frame.bottom.endLength = 192;
  frame.left.values = {8, 120, 40, 8, 0, 0};
  frame.left.firstLength = 12, frame.left.endLength = 100;
  frame.right.values = {8, 120, 40, 8, 60, 5};
  frame.right.firstLength = 12, frame.right.ornamentLength = 12, frame.right.endLength = 80;
  // Width is the larger of the two horizontal strips' fixed pieces: 224 at the top, 232 at the
  // bottom. Height adds the top and bottom strips, 28 + 12, to the left strip's 12 + 100 and a
  // further 8, which makes 160. The width sums have no such extra part.
  const core::FrameSize minimum = core::MinimumFrameTrackSize(frame);
  EXPECT_EQ(minimum.cx, 40 + 192) << "the wider of 40+40+144 and 40+192";
  EXPECT_EQ(minimum.cy, 28 + 12 + 8 + 0 + 100 + 12) << "the taller of the left and right strips";

  core::FrameMetrics huge;
  // First and end piece together would be 4294967294, which an int cannot hold. A wrapped sum
  // would give a negative minimum, so it has to stop at the int maximum.
  huge.top.firstLength = huge.top.endLength = 0x7FFFFFFF;
  EXPECT_EQ(core::MinimumFrameTrackSize(huge).cx, 0x7FFFFFFF) << "sums saturate";
}
