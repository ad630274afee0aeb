// The seeking progress bar: what it paints for a position and a limit, how
// presses, drags and releases seek (and are refused beyond the limit), its
// position rules, picture halves, and what a skinned bar reports.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestDialog.h"
#include "PixelCanvas.h"
#include "SkinProgress.h"
#include "TestPaths.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

// The sizes keep the sums easy: against the maximum of 100 that most tests use, one position step
// is two pixels across the 200.
constexpr int kWidth = 200, kHeight = 10;
// The four paint sources must stay distinct. kUnpainted prefills each canvas, so a pixel that
// still has it was not drawn by the bar.
constexpr COLORREF kBackground = RGB(30, 30, 30), kLimit = RGB(90, 0, 90), kUnpainted = RGB(1, 2, 3);
// Red carries the source column, so a fill copied from the wrong x shows up as a wrong colour, not
// just as some fill. This works because columns stop at 199, within a colour byte.
COLORREF Fill(int x, int) { return RGB(x, 100, 0); }

// The bitmaps live as long as the fixture because the bar keeps working with their handles:
// GetStateImage(0) returns the very handle of background. Tests build one fixture per case, so no
// position, limit or event carries over.
struct ProgressFixture {
  ControlTestDialog dialog;
  CBitmap background = MakeBitmap(kWidth, kHeight, [](int, int) { return kBackground; });
  CBitmap fill = MakeBitmap(kWidth, kHeight, Fill);
  CBitmap limit = MakeBitmap(kWidth, kHeight, [](int, int) { return kLimit; });
  CSkinProgress* bar = nullptr;

  // A constructor cannot use ASSERT, so on failure it returns early and leaves bar null. Each test
  // must therefore check bar before using it. Ownership moves to the dialog through Adopt, and bar
  // is only an observing pointer.
  ProgressFixture() {
    if (!dialog.Open()) return;
    auto created = std::make_unique<CSkinProgress>();
    if (!created->Create(L"", BS_OWNERDRAW | WS_VISIBLE, RectAt(20, 100, kWidth, kHeight), dialog, 0)) return;
    bar = dialog.Adopt(dialog.m_progressBars, std::move(created), L"Seek");
    bar->SetHorizontal(TRUE);
    bar->SetBarBitmaps(0, 0, kWidth, kHeight, background, fill, limit);
  }

  // One picture for the four slots, as skins give them: background, limit bar
  // and fill rows, then a 10 x 10 thumb coloured by thumb(x, y). The bar
  // borrows the picture.
  CBitmap UseSlotPicture(COLORREF (*thumb)(int x, int y)) {
    // The caller has to hold the returned bitmap for as long as the bar paints, even if it does
    // not use it otherwise. The thumb callback gets coordinates local to the thumb, hence y - 30.
    CBitmap picture = MakeBitmap(kWidth, 40, [thumb](int x, int y) {
      if (y < 10) return kBackground;
      if (y < 20) return kLimit;
      if (y < 30) return Fill(x, y);
      return thumb(x, y - 30);
    });
    // The rectangles go in slot order 0 to 3: background, limit bar, fill, thumb. The half-picture
    // test relies on the same numbering.
    bar->SetStateImages(picture, RectAt(0, 0, kWidth, 10), RectAt(0, 10, kWidth, 10), RectAt(0, 20, kWidth, 10),
                        RectAt(0, 30, 10, 10));
    return picture;
  }

  // What the bar paints, printed into a canvas of its size.
  std::vector<COLORREF> Row(int y = 5) const {
    CPixelCanvas canvas(kWidth, kHeight, kUnpainted);
    // SendMessage returns only after the bar has handled the message, so the canvas can be read
    // straight away, without the bar being visible or uncovered.
    bar->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    std::vector<COLORREF> row;
    for (int x = 0; x < kWidth; ++x) row.push_back(canvas.Pixel(x, y));
    return row;
  }

  std::vector<std::wstring> Reports() const {
    std::vector<std::wstring> reports;
    // rfind with start 0 can match only at the very beginning, so this is a prefix test that does
    // not search the whole string. Order is kept, which lets tests use back() as the latest
    // report.
    for (const std::wstring& e : dialog.events)
      if (e.rfind(L"progress ", 0) == 0) reports.push_back(e);
    return reports;
  }
};

// The expected row: fill up to filled, then the limit bar up to limited, then background.
std::vector<COLORREF> ExpectedRow(int filled, int limited) {
  // Fill wins over the limit bar. With filled 20 and limited 60, x 0 to 19 are fill, 20 to 59
  // limit and 60 to 199 background. A limited of 0, or one not above filled, gives no limit bar.
  std::vector<COLORREF> row;
  for (int x = 0; x < kWidth; ++x) row.push_back(x < filled ? Fill(x, 5) : x < limited ? kLimit : kBackground);
  return row;
}

::testing::AssertionResult RowsEqual(const std::vector<COLORREF>& actual, const std::vector<COLORREF>& expected) {
  // Stops at the first difference. The loop runs over actual, so expected must be at least as
  // long; both are kWidth here.
  for (std::size_t x = 0; x < actual.size(); ++x)
    if (actual[x] != expected[x])
      return ::testing::AssertionFailure()
             << "x " << x << " is " << DescribeColour(actual[x]) << ", expected " << DescribeColour(expected[x]);
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(BitmapProgress, PaintsFillAndLimitForThePosition) {
  // filled and limited are pixel edges, value * 200 / maximum: position 10 of 100 ends at 20,
  // limit 30 at 60. A limit of 0 means none is set.
  struct Case {
    const char* what;
    std::uint32_t maximum, position, limit;
    int filled, limited;
  } cases[] = {
      {"200 x 10 at 50%: x 0 to 99 filled from the left half", 100, 50, 0, 100, 0},
      {"empty", 100, 0, 0, 0, 0},
      {"full", 100, 100, 0, 200, 0},
      {"limit 30 beyond position 10", 100, 10, 30, 20, 60},
      {"a limit of 0xFFFF draws no limit bar", 100, 10, 0xFFFF, 20, 0},
      {"maximum 0: no fill", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    ProgressFixture f;
    ASSERT_NE(f.bar, nullptr) << c.what;
    // Maximum and limit come before the position because SetPosition judges its value against
    // both.
    f.bar->SetRangeMax(c.maximum);
    f.bar->SetLimit(c.limit);
    f.bar->SetPosition(c.position);
    EXPECT_TRUE(RowsEqual(f.Row(), ExpectedRow(c.filled, c.limited))) << c.what;
  }
}

TEST(BitmapProgress, ThePaintOnScreenIsThePrintedOne) {
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  f.bar->SetPosition(50);
  // Forces the pending paint to happen now; otherwise the screen could still show the state before
  // SetPosition.
  f.bar->UpdateWindow();
  // The two ends and both sides of the edge: 99 is the last filled column, 100 the first of
  // background.
  for (int x : {0, 99, 100, 199})
    EXPECT_EQ(DescribeColour(ScreenPixel(*f.bar, x, 5)), DescribeColour(ExpectedRow(100, 0)[x])) << "x " << x;
}

TEST(BitmapProgress, ThumbIsDrawnAtThePositionWithBlackTransparent) {
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  // A 10 x 10 thumb, black but for a white 4 x 4 centre.
  const CBitmap picture = f.UseSlotPicture(
      [](int x, int y) { return x >= 3 && x < 7 && y >= 3 && y < 7 ? RGB(255, 255, 255) : RGB(0, 0, 0); });
  f.bar->SetPosition(50);
  std::vector<COLORREF> expected = ExpectedRow(100, 0);
  // The 10 wide thumb is centred on the position, x 100, so it starts at 95. Its white columns 3
  // to 6 land on 98 to 101, and row 5, the one sampled, crosses the white centre. The black around
  // it must let the bar show through.
  for (int x = 98; x < 102; ++x) expected[x] = RGB(255, 255, 255);
  EXPECT_TRUE(RowsEqual(f.Row(), expected));
  const RECT thumb = RectAt(95, 0, 10, 10);
  EXPECT_TRUE(EqualRect(&f.bar->GetThumbRect(), &thumb));
  f.bar->EnableWindow(FALSE);
  EXPECT_TRUE(RowsEqual(f.Row(), ExpectedRow(100, 0))) << "a disabled bar has no thumb";
  f.bar->EnableWindow(TRUE);
  f.bar->SetBarBitmaps(0, 0, kWidth, kHeight, f.background, f.fill, f.limit);
  EXPECT_TRUE(RowsEqual(f.Row(), ExpectedRow(100, 0))) << "bar bitmaps come without a thumb";
}

TEST(BitmapProgress, CopiesNeverReadOutsideTheirBitmaps) {
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  // A skin rectangle twice as wide as the pictures.
  f.bar->SetBarBitmaps(0, 0, 2 * kWidth, kHeight, f.background, f.fill, f.limit);
  // At the full position the 400 wide skin rectangle maps onto 200 pixels, a scale of one half.
  // The 200 columns that exist therefore cover x 0 to 99 and nothing may be drawn to their right.
  // Only green is compared, since scaling changes which red arrives, while 100 is a green no other
  // source has.
  f.bar->SetPosition(100);
  const std::vector<COLORREF> row = f.Row();
  for (int x = 0; x < kWidth / 2; ++x) ASSERT_EQ(GetGValue(row[x]), 100) << "x " << x << ": the fill, halved";
  for (int x = kWidth / 2; x < kWidth; ++x)
    ASSERT_EQ(DescribeColour(row[x]), DescribeColour(kUnpainted)) << "x " << x << " lies past the pictures";
}

TEST(BitmapProgress, SetPositionRules) {
  struct Case {
    const char* what;
    std::uint32_t limit, maximum, value, expected;
  } cases[] = {
      {"inside the range", 0, 100, 40, 40},
      {"above the maximum: the maximum", 0, 100, 150, 100},
      {"above a set limit: ignored", 30, 100, 40, 10},
      {"up to the limit", 30, 100, 30, 30},
      {"0xFFFF limits nothing", 0xFFFF, 100, 90, 90},
  };
  for (const Case& c : cases) {
    ProgressFixture f;
    ASSERT_NE(f.bar, nullptr) << c.what;
    // The starting 10 is set while no limit applies, so a refused call can be told from one that
    // took effect: 40 over a limit of 30 leaves 10, whereas 150 over the maximum is cut to 100.
    f.bar->SetPosition(10);
    f.bar->SetRangeMax(c.maximum);
    f.bar->SetLimit(c.limit);
    f.bar->SetPosition(c.value);
    EXPECT_EQ(f.bar->GetPosition(), c.expected) << c.what;
  }
}

TEST(BitmapProgress, PressBeyondTheLimitIsRefused) {
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  f.bar->SetLimit(30);
  MoveMouseTo(*f.bar, POINT{100, 5});  // 50
  PressLeftButton();
  EXPECT_FALSE(f.bar->IsAccepted());
  EXPECT_TRUE(f.bar->IsDragging());
  // 5 is well inside the limit, so only the drag in progress can be the reason it is ignored.
  f.bar->SetPosition(5);
  EXPECT_EQ(f.bar->GetPosition(), 0u) << "ignored while dragging";
  MoveMouseTo(*f.bar, POINT{40, 5});  // 20, inside the limit
  EXPECT_EQ(f.bar->GetPosition(), 0u) << "moves of a refused press do not seek";
  for (const std::wstring& report : f.Reports())
    EXPECT_EQ(report, L"progress Seek 0") << "a drag step tells the kept position";
  // Counted just before the release, because the drag step may or may not have reported and only
  // the release is judged here.
  const std::size_t reported = f.Reports().size();
  ReleaseLeftButton();
  EXPECT_EQ(f.bar->GetPosition(), 0u);
  EXPECT_EQ(f.Reports().size(), reported) << "the release of a refused press reports nothing";
  f.bar->SetPosition(20);
  EXPECT_EQ(f.bar->GetPosition(), 20u) << "SetPosition works again";
  EXPECT_TRUE(f.bar->IsAccepted());

  MoveMouseTo(*f.bar, POINT{40, 5});  // 20
  PressLeftButton();
  EXPECT_TRUE(f.bar->IsAccepted());
  // An accepted drag that overshoots is held at the limit, unlike SetPosition, which drops such a
  // value altogether.
  MoveMouseTo(*f.bar, POINT{120, 5});  // 60, beyond the limit
  EXPECT_EQ(f.bar->GetPosition(), 30u);
  ReleaseLeftButton();
  EXPECT_EQ(f.bar->GetPosition(), 30u);
  ASSERT_FALSE(f.Reports().empty());
  EXPECT_EQ(f.Reports().back(), L"progress Seek 30");
}

// A press on the thumb counts as the position itself: beside the limit, the
// thumb drawn at the limit can still be taken and dragged back.
TEST(BitmapProgress, PressOnTheThumbTakesThePosition) {
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  const CBitmap picture = f.UseSlotPicture([](int, int) { return RGB(255, 255, 255); });
  f.bar->SetLimit(50);
  f.bar->SetPosition(50);
  f.bar->UpdateWindow();
  const RECT thumb = RectAt(95, 0, 10, 10);
  ASSERT_TRUE(EqualRect(&f.bar->GetThumbRect(), &thumb));
  MoveMouseTo(*f.bar, POINT{103, 5});  // 51 there, beyond the limit, but on the thumb
  PressLeftButton();
  EXPECT_TRUE(f.bar->IsAccepted());
  EXPECT_EQ(f.bar->GetPosition(), 50u) << "the press itself does not move";
  // The position follows the cursor itself, 60 * 100 / 200 = 30. The 3 pixels between the grab at
  // 103 and the thumb's centre at 100 are not carried along.
  MoveMouseTo(*f.bar, POINT{60, 5});
  EXPECT_EQ(f.bar->GetPosition(), 30u) << "the drag seeks";
  ReleaseLeftButton();
  EXPECT_EQ(f.bar->GetPosition(), 30u);
  ASSERT_FALSE(f.Reports().empty());
  EXPECT_EQ(f.Reports().back(), L"progress Seek 30");
}

TEST(BitmapProgress, CaptionInTheNormalTextColour) {
  constexpr COLORREF kNormalText = RGB(255, 255, 255), kHoverText = RGB(255, 255, 0);
  for (const bool captionOn : {true, false}) {
    ProgressFixture f;
    ASSERT_NE(f.bar, nullptr);
    f.bar->SetWindowText(L"WW");
    // Every colour but the normal one is kHoverText, so picking any other state's colour is
    // counted as hover.
    f.bar->SetTextColors(kNormalText, kHoverText, kHoverText, kHoverText, kHoverText);
    f.bar->SetCaptionEnabled(captionOn);
    f.bar->SetPosition(50);
    CPixelCanvas canvas(kWidth, kHeight, kUnpainted);
    f.bar->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    int normal = 0, hover = 0, leftmost = kWidth;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Counts exact matches only; blended glyph edges fall in neither group. The fill cannot be
        // mistaken for text, as its green is 100. leftmost stays at kWidth when nothing matches.
        if (canvas.Pixel(x, y) == kNormalText) ++normal, leftmost = std::min(leftmost, x);
        if (canvas.Pixel(x, y) == kHoverText) ++hover;
      }
    }
    EXPECT_EQ(normal > 0, captionOn) << "caption on " << captionOn;
    EXPECT_EQ(hover, 0) << "caption on " << captionOn;
    if (captionOn) {
      // Text aligned to the left would start near 0, well before x 50.
      EXPECT_GT(leftmost, kWidth / 4) << "centred by the default format";
    }
  }
}

// A vertical bar fills from the bottom with the bottom of its fill picture,
// and seeks upwards.
TEST(BitmapProgress, VerticalBar) {
  constexpr int kTall = 100, kNarrow = 10;
  ControlTestDialog dialog;
  ASSERT_TRUE(dialog.Open());
  const CBitmap background = MakeBitmap(kNarrow, kTall, [](int, int) { return kBackground; });
  // Blue carries the source row. At y 70 it must be 120; a fill taken from the top of its picture
  // would give 50 there.
  const auto fillColour = [](int, int y) { return RGB(0, 100, 50 + y); };
  const CBitmap fill = MakeBitmap(kNarrow, kTall, fillColour);
  auto created = std::make_unique<CSkinProgress>();
  ASSERT_TRUE(created->Create(L"", BS_OWNERDRAW | WS_VISIBLE, RectAt(20, 20, kNarrow, kTall), dialog, 0));
  CSkinProgress* bar = dialog.Adopt(dialog.m_progressBars, std::move(created), L"Level");
  bar->SetBarBitmaps(0, 0, kNarrow, kTall, background, fill, background);
  ASSERT_FALSE(bar->IsHorizontal()) << "a bar is vertical unless told";
  bar->SetPosition(30);
  CPixelCanvas canvas(kNarrow, kTall, kUnpainted);
  bar->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
  // Position 30 fills the lowest 30 of 100 rows, so 69 is the last background row and 70 the first
  // filled one.
  for (int y : {0, 69, 70, 99}) {
    const COLORREF expected = y < 70 ? kBackground : fillColour(5, y);
    EXPECT_EQ(DescribeColour(canvas.Pixel(5, y)), DescribeColour(expected)) << "y " << y;
  }
  MoveMouseTo(*bar, POINT{5, 60});
  PressLeftButton();
  MoveMouseTo(*bar, POINT{5, 80});
  EXPECT_EQ(bar->GetPosition(), 20u) << "(100 - 80) of 100 from the bottom";
  ReleaseLeftButton();
  EXPECT_EQ(bar->GetPosition(), 20u);
  const std::vector<std::wstring> reports = dialog.EventsStartingWith(L"progress ");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), L"progress Level 20");
}

TEST(SkinProgress, ReportsDragStepsUnlessSwitchedOffAndTheRelease) {
  // The press at 40 reports nothing by itself. The one real move to 150 gives 75 as a drag step,
  // and the release gives 75 again; switching off drag notifications removes only the first.
  struct Case {
    bool notifyWhileDragging;
    std::vector<std::wstring> reports;
  } cases[] = {
      {true, {L"progress Seek 75", L"progress Seek 75"}},
      {false, {L"progress Seek 75"}},
  };
  for (const Case& c : cases) {
    ProgressFixture f;
    ASSERT_NE(f.bar, nullptr);
    f.bar->SetNotifyWhileDragging(c.notifyWhileDragging);
    MoveMouseTo(*f.bar, POINT{40, 5});
    PressLeftButton();
    MoveMouseInPlace(*f.bar);  // no step: the cursor stayed at the press
    MoveMouseTo(*f.bar, POINT{150, 5});
    MoveMouseInPlace(*f.bar);  // nor here
    ReleaseLeftButton();
    ParkMouse();
    EXPECT_EQ(f.bar->GetPosition(), 75u);
    EXPECT_EQ(f.Reports(), c.reports) << "notify while dragging " << c.notifyWhileDragging;
  }
}

TEST(BitmapProgress, MaximumZeroAndUnseekableBars) {
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  // With no range, every cursor place has to map to 0 without a division by the maximum, and the
  // release still reports.
  f.bar->SetRangeMax(0);
  MoveMouseTo(*f.bar, POINT{100, 5});
  PressLeftButton();
  MoveMouseTo(*f.bar, POINT{150, 5});
  ReleaseLeftButton();
  EXPECT_EQ(f.bar->GetPosition(), 0u);
  EXPECT_TRUE(RowsEqual(f.Row(), ExpectedRow(0, 0)));
  EXPECT_EQ(f.Reports().back(), L"progress Seek 0");

  // Drops the reports of the first half, so that an empty list afterwards speaks for the
  // unseekable bar alone.
  f.dialog.events.clear();
  f.bar->SetRangeMax(100);
  f.bar->SetSeekable(FALSE);
  MoveMouseTo(*f.bar, POINT{100, 5});
  PressLeftButton();
  ReleaseLeftButton();
  EXPECT_EQ(f.bar->GetPosition(), 0u);
  EXPECT_FALSE(f.bar->IsDragging());
  EXPECT_TRUE(f.Reports().empty());
}

TEST(BitmapProgress, ProgressPictureHalves) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"progress.bmp";
  // Left half: background; right half: a fill whose red counts from 0.
  const CBitmap picture =
      MakeBitmap(2 * kWidth, kHeight, [](int x, int y) { return x < kWidth ? kBackground : Fill(x - kWidth, y); });
  ASSERT_TRUE(SaveBitmapFile(picture, path));
  ProgressFixture f;
  ASSERT_NE(f.bar, nullptr);
  EXPECT_FALSE(f.bar->LoadProgressImage(folder.Path() + L"absent.bmp"));
  EXPECT_EQ(f.bar->GetStateImage(0), static_cast<HBITMAP>(f.background)) << "nothing changed";
  ASSERT_TRUE(f.bar->LoadProgressImage(path));
  // The 400 wide picture is split in the middle into slots 0 and 2. Slots 1 and 3 stay empty, so
  // such a bar has neither limit bar nor thumb.
  const RECT background = RectAt(0, 0, kWidth, kHeight), fill = RectAt(kWidth, 0, kWidth, kHeight);
  EXPECT_TRUE(EqualRect(&f.bar->GetStateRect(0), &background));
  EXPECT_TRUE(EqualRect(&f.bar->GetStateRect(2), &fill));
  EXPECT_TRUE(IsRectEmpty(&f.bar->GetStateRect(1)));
  EXPECT_TRUE(IsRectEmpty(&f.bar->GetStateRect(3)));
  f.bar->SetPosition(50);
  EXPECT_TRUE(RowsEqual(f.Row(), ExpectedRow(100, 0)));
}
