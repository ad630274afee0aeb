// The marquee of a label: visible count, stepping, and the text and flags of
// each frame.
#include <gtest/gtest.h>

#include <string>

#include "LabelMarquee.h"

using namespace core;

namespace {
const std::wstring kThirty = L"abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
}  // namespace

// Five W's of 10 pixels fit in 50, and the expected count is twice that. The marquee runs only
// when the text is wider than the label: 50 in 50 stays still. A zero W width cannot be divided
// by, so the count falls back to the text length of 30 and nothing runs, although 180 exceeds 50.
TEST(LabelMarquee, VisibleCountAndWhetherItRuns) {
  struct Case {
    const char* what;
    int clientWidth, widthOfW, textWidth;
    std::size_t length;
    int visible;
    bool runs;
  } cases[] = {
      {"30 characters, 50 pixels, W of 10, wider text", 50, 10, 180, 30, 10, true},
      {"text that fits", 50, 10, 50, 30, 10, false},
      {"a W of no width: all visible, no marquee", 50, 0, 180, 30, 30, false},
  };
  for (const Case& c : cases) {
    const MarqueeLayout layout = LayoutMarquee(c.clientWidth, c.widthOfW, c.textWidth, c.length);
    EXPECT_EQ(layout.visibleCount, c.visible) << c.what;
    EXPECT_EQ(layout.runs, c.runs) << c.what;
  }
}

// Positions 1 to 30 take thirty steps, position 30 being just past the last character, and the
// thirty-first returns to 0. The bound of 100 ends the loop should the position never wrap.
TEST(LabelMarquee, StepsOneCharacterAtATimeAndWraps) {
  std::size_t scroll = 0;
  int steps = 0;
  do {
    const MarqueeStep step = NextMarqueeStep(kThirty, scroll);
    EXPECT_EQ(step.periodMs, 150u) << "from " << scroll;
    EXPECT_TRUE(step.scroll == scroll + 1 || step.scroll == 0) << "from " << scroll;
    scroll = step.scroll;
    ++steps;
  } while (scroll != 0 && steps < 100);
  EXPECT_EQ(steps, 31) << "every character, one blank step past the end, then the start";
}

// The two middle units form one character, so stopping at index 2 would split it. The step goes
// from 1 to 3 and lasts 2 * 150 = 300 ms, which keeps the pace per unit even. The units are
// spelled out as numbers so the text has four elements whatever the width of wchar_t.
TEST(LabelMarquee, SurrogatePairsStepTogetherAndTakeLonger) {
  const std::wstring text = {L'a', static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00), L'b'};
  struct Case {
    std::size_t from, to;
    unsigned period;
  } cases[] = {{0, 1, 150}, {1, 3, 300}, {3, 4, 150}, {4, 0, 150}};
  for (const Case& c : cases) {
    const MarqueeStep step = NextMarqueeStep(text, c.from);
    EXPECT_EQ(step.scroll, c.to) << "from " << c.from;
    EXPECT_EQ(step.periodMs, c.period) << "from " << c.from;
  }
  // Position 0 is already the end of an empty text, so the step must wrap to 0 and not advance to
  // 1.
  EXPECT_EQ(NextMarqueeStep(L"", 0).scroll, 0u) << "an empty text stays at the start";
}

// With 10 characters visible, scroll 25 leaves only 5 of 30, so the whole text is appended to fill
// the label; scroll 3 leaves 27 and needs nothing added. At scroll 30 the remainder is empty and
// the appended copy is all that shows.
TEST(LabelMarquee, FrameTextAndFormat) {
  struct Case {
    const char* what;
    std::wstring text;
    std::size_t scroll;
    int visible;
    // The flags are adjusted bit by bit. A line feed turns 0x25 into 0x15: 0x20 goes and 0x10
    // comes in. Word break without right alignment gains 0x1, unless 0x800000 asks for left, and
    // that bit itself is removed. An ellipsis format gains 0x20 once the text length reaches the
    // visible count, 10 of 10 here.
    std::uint32_t labelFormat;
    std::wstring expectedText;
    std::uint32_t expectedFormat;
  } cases[] = {
      {"fits: the label's format", L"abc", 0, 10, 0x25, L"abc", 0x25},
      {"scrolled marquee", kThirty, 3, 10, 0x25, kThirty.substr(3), 0x4},
      {"near the end the text starts again", kThirty, 25, 10, 0x25, kThirty.substr(25) + kThirty, 0x4},
      {"past the end: the text from the start", kThirty, 30, 10, 0x25, kThirty, 0x4},
      {"word break, right", L"abc", 0, 10, 0x12, L"abc", 0x12},
      {"word break kept left", L"abc", 0, 10, 0x800010, L"abc", 0x10},
      {"word break otherwise centred", L"abc", 0, 10, 0x10, L"abc", 0x11},
      {"word break wins over the marquee format", kThirty, 0, 10, 0x10, kThirty, 0x11},
      {"a line feed breaks words and lines", L"a\nb", 0, 10, 0x25, L"a\nb", 0x15},
      {"path ellipsis when the text fills the label", L"abcdefghij", 0, 10, 0x4000, L"abcdefghij", 0x4020},
      {"no path ellipsis for a shorter text", L"abc", 0, 10, 0x4000, L"abc", 0x4000},
      {"end ellipsis when the text fills the label", L"abcdefghij", 0, 10, 0x8000, L"abcdefghij", 0x8020},
      {"calc-rect cleared for a text that fits", L"abc", 0, 10, 0x425, L"abc", 0x25},
  };
  for (const Case& c : cases) {
    const LabelFrame frame = LabelFrameText(c.text, c.scroll, c.visible, c.labelFormat);
    EXPECT_EQ(frame.text, c.expectedText) << c.what;
    EXPECT_EQ(frame.format, c.expectedFormat) << c.what;
  }
}
