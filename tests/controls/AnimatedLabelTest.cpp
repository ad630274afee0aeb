// The label: its marquee stepping with timer ticks, what each frame draws,
// and what a skinned label reports to its dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ControlTestDialog.h"
#include "PixelCanvas.h"
#include "SkinFonts.h"
#include "SkinLabel.h"

using namespace nsSkin;

namespace {

// Drives a skinned label on a test dialog and compares what it prints, pixel by pixel, with the
// same text drawn directly by the platform. LabelFixture builds the label with a font of known
// width over a backdrop, Tick sends one marquee step, and Shows makes the comparison. Positions
// and timer state are read from the label between ticks. The fixture leaves its label null when
// something cannot be set up, so a test checks the pointer first.
constexpr COLORREF kText = RGB(255, 255, 255);
// 26 letters and 4 digits: the character at index 25 is z, and a scroll position of 30 lies just
// past the end.
const std::wstring kThirty = L"abcdefghijklmnopqrstuvwxyz0123";

// Neighbouring pixels differ, so a backdrop copied from the wrong place shows up. At 200 by 100
// pixels the largest values are 239 and 119, which stay within a colour byte.
COLORREF Backdrop(int x, int y) { return RGB(40 + x, 20 + y, 90); }

// Measures on a screen DC with the font selected for the length of the call.
int WidthOfW(const SkinFontKey& key) {
  CClientDC screen(nullptr);
  CDCSelection select(screen, GetSkinFont(key)->Handle());
  SIZE size = {};
  GetTextExtentPoint32W(screen, L"W", 1, &size);
  return size.cx;
}

// A font in which "W" is 10 pixels wide.
SkinFontKey FontWithTenPixelW() {
  // Takes the first size from 5 to 39 points that fits. If none does, the default key is returned,
  // and the fixture recognises it by its size of 0 points.
  for (int points = 5; points < 40; ++points) {
    const SkinFontKey key = MakeSkinFontKey(400, false, false, points, L"");
    if (WidthOfW(key) == 10) return key;
  }
  return SkinFontKey();
}

struct LabelFixture {
  ControlTestDialog dialog;
  CBitmap backdrop = MakeBitmap(200, 100, Backdrop);
  // The dialog owns the label after Adopt; this pointer only refers to it and stays null when the
  // setup fails.
  CSkinLabel* label = nullptr;
  SkinFontKey font = FontWithTenPixelW();
  SIZE size;

  explicit LabelFixture(SIZE labelSize = {50, 20}) : size(labelSize) {
    if (font.SizePoints() == 0 || !dialog.Open()) return;
    auto created = std::make_unique<CSkinLabel>();
    if (!created->Create(L"", BS_OWNERDRAW | WS_VISIBLE, RectAt(20, 60, size.cx, size.cy), dialog, 0)) return;
    label = dialog.Adopt(dialog.m_labels, std::move(created), L"Title");
    label->SetLabelFont(font);
    // The label sits at 20,60 in the dialog but takes its background from 10,5 of the backdrop, so
    // mixing up the two positions would change the picture.
    label->SetBackground(RectAt(10, 5, size.cx, size.cy), backdrop);
    // Every colour is different, so text drawn in the colour of another state fails the comparison
    // with kText.
    label->SetTextColors(kText, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0));
  }

  // SendMessage returns after the label has handled the tick, so a test counts steps exactly
  // instead of waiting for real time.
  void Tick() { label->SendMessage(WM_TIMER, CAnimatedLabel::kMarqueeTimer); }

  // True when the label prints exactly the backdrop with text drawn in format.
  ::testing::AssertionResult Shows(const std::wstring& text, UINT format, COLORREF colour = kText) const {
    CPixelCanvas expected(size.cx, size.cy), printed(size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) expected.SetPixel(x, y, Backdrop(10 + x, 5 + y));
    {
      CSavedDCState state(expected.DC());
      SelectObject(expected.DC(), GetSkinFont(font)->Handle());
      SetBkMode(expected.DC(), TRANSPARENT);
      SetTextColor(expected.DC(), colour);
      RECT rect = RectAt(0, 0, size.cx, size.cy);
      DrawTextW(expected.DC(), text.c_str(), static_cast<int>(text.size()), &rect, format);
    }
    // Prints into a memory canvas, so windows covering the dialog have no influence on the result.
    label->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.DC()), PRF_CLIENT);
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x)
        if (printed.Pixel(x, y) != expected.Pixel(x, y))
          return ::testing::AssertionFailure()
                 << "pixel " << x << "," << y << " is " << DescribeColour(printed.Pixel(x, y)) << ", expected "
                 << DescribeColour(expected.Pixel(x, y));
    return ::testing::AssertionSuccess();
  }
};

}  // namespace

// 30 characters in 50 pixels with a "W" of 10: 10 visible, one step per
// 150 ms tick, then a blank step past the end and back to the start.
TEST(AnimatedLabel, MarqueeStepsThroughTheTextAndWraps) {
  LabelFixture f;
  ASSERT_NE(f.label, nullptr) << "no font with a W of 10 pixels";
  f.label->SetText(kThirty);
  EXPECT_EQ(f.label->GetVisibleCount(), 10);
  EXPECT_TRUE(f.label->IsMarqueeRunning());
  EXPECT_EQ(f.label->GetWindowText(), kThirty);
  EXPECT_TRUE(f.Shows(kThirty, DT_VCENTER));
  for (std::size_t step = 1; step <= 30; ++step) {
    f.Tick();
    ASSERT_EQ(f.label->GetScrollPosition(), step);
    // At position 25 the rest is "z0123", too short to fill the label, so the beginning of the
    // text must follow it directly.
    if (step == 25) {
      EXPECT_TRUE(f.Shows(kThirty.substr(25) + kThirty, DT_VCENTER)) << "the text follows its end";
    }
  }
  EXPECT_TRUE(f.Shows(kThirty, DT_VCENTER)) << "past the end the text starts again";
  // Tick 30 reached position 30; this one, the 31st, returns to 0. The picture is the same at both
  // positions.
  f.Tick();
  EXPECT_EQ(f.label->GetScrollPosition(), 0u);
  for (int i = 0; i < 3; ++i) f.Tick();
  EXPECT_TRUE(f.Shows(kThirty.substr(3), DT_VCENTER));
}

TEST(AnimatedLabel, TextThatFitsKeepsTheLabelFormatAndDoesNotScroll) {
  LabelFixture f;
  ASSERT_NE(f.label, nullptr);
  f.label->SetText(L"ab");
  EXPECT_FALSE(f.label->IsMarqueeRunning());
  // KillTimer fails when the window has no timer of that ID, which makes it a test for the timer's
  // absence.
  EXPECT_FALSE(KillTimer(*f.label, CAnimatedLabel::kMarqueeTimer)) << "no marquee timer";
  EXPECT_TRUE(f.Shows(L"ab", CBitmapBtn::kDefaultTextFormat));
}

// A still label keeps its composed picture from paint to paint: a new text
// colour alone must make it anew.
TEST(AnimatedLabel, AStillLabelTakesANewTextColour) {
  LabelFixture f;
  ASSERT_NE(f.label, nullptr);
  f.label->SetText(L"ab");
  ASSERT_TRUE(f.Shows(L"ab", CBitmapBtn::kDefaultTextFormat));
  const COLORREF yellow = RGB(255, 255, 0);
  // One colour for all five, so the result does not depend on which of them the label uses.
  f.label->SetTextColors(yellow, yellow, yellow, yellow, yellow);
  EXPECT_TRUE(f.Shows(L"ab", CBitmapBtn::kDefaultTextFormat, yellow));
}

TEST(AnimatedLabel, MarqueeOffStopsAtTheNextStepAndANewTextStartsAtTheFront) {
  LabelFixture f;
  ASSERT_NE(f.label, nullptr);
  f.label->SetText(kThirty);
  f.Tick();
  f.Tick();
  // Turning the marquee off does not stop it at once: the next tick ends it, without advancing
  // from position 2.
  f.label->SetMarquee(FALSE);
  f.Tick();
  EXPECT_FALSE(f.label->IsMarqueeRunning());
  EXPECT_EQ(f.label->GetScrollPosition(), 2u) << "stopped where it was";
  EXPECT_FALSE(KillTimer(*f.label, CAnimatedLabel::kMarqueeTimer));
  // Still 29 characters, too long for the label, so it is the switched-off marquee and not a
  // fitting text that prevents scrolling.
  f.label->SetText(kThirty.substr(1));
  EXPECT_EQ(f.label->GetScrollPosition(), 0u);
  EXPECT_FALSE(f.label->IsMarqueeRunning());
  EXPECT_TRUE(f.Shows(kThirty.substr(1), CBitmapBtn::kDefaultTextFormat)) << "the whole text in the label's format";
}

TEST(AnimatedLabel, LineFeedBreaksWordsAndLines) {
  // Wider and taller than the default label, to leave room for a second line.
  LabelFixture f(SIZE{60, 44});
  ASSERT_NE(f.label, nullptr);
  f.label->SetMarquee(FALSE);
  f.label->SetText(L"one\ntwo");
  const UINT singleLine = CBitmapBtn::kDefaultTextFormat;
  // DT_SINGLELINE makes DrawText ignore line breaks, so it has to be cleared before word breaking
  // can take effect.
  EXPECT_TRUE(f.Shows(L"one\ntwo", (singleLine & ~DT_SINGLELINE) | DT_WORDBREAK));
  EXPECT_FALSE(f.Shows(L"one\ntwo", singleLine)) << "the two formats draw differently";
}

TEST(SkinLabel, ReportsClicksAndMovesWithoutHover) {
  LabelFixture f;
  ASSERT_NE(f.label, nullptr);
  MoveMouseTo(*f.label, POINT{7, 8});
  // The dialog receives the position in the label's own coordinates, exactly once for one move.
  EXPECT_EQ(std::count(f.dialog.events.begin(), f.dialog.events.end(), L"move Title 7,8"), 1);
  EXPECT_EQ(f.label->GetState(), 0) << "no hover state";
  // The label does not take the mouse capture, yet the press and release that follow still have to
  // count as one click.
  EXPECT_NE(GetCapture(), *f.label);
  PressLeftButton();
  ReleaseLeftButton();
  EXPECT_EQ(std::count(f.dialog.events.begin(), f.dialog.events.end(), L"label Title"), 1);
}
