// How the skin draws its text fields: what the dialog section's keys give, the
// insets of the text and the colours of muted text and of the caret.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFieldStyle.h"

using core::TextFieldInsets;
using core::TextFieldStyle;

namespace {

// Red goes in the low byte and blue in the third, the order of the platform's COLORREF; the shifts
// bind tighter than the ors.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }

}  // namespace

TEST(TextFieldStyle, KeysOfTheDialogSection) {
  const TextFieldStyle none = core::TextFieldStyleOf({L"Main=a.bmp", L"OtherColor=1,2,3"});
  EXPECT_FALSE(none.drawn) << "without TextFields the fields keep their old look";
  // A colour whose key is absent stays unset, which differs from black given as 0,0,0.
  EXPECT_FALSE(none.fill || none.selection || none.selectedText);
  EXPECT_EQ(none.padding, TextFieldStyle::kDefaultPadding);

  const TextFieldStyle given =
      core::TextFieldStyleOf({L"TextFields=1", L"TextFieldColor=44,44,52", L"SelectionColor=200,110,20",
                              L"SelectionTextColor=20,20,24", L"TextPadding=5", L"TextPadding=9"});
  EXPECT_TRUE(given.drawn);
  EXPECT_EQ(given.fill, Rgb(44, 44, 52));
  EXPECT_EQ(given.selection, Rgb(200, 110, 20));
  EXPECT_EQ(given.selectedText, Rgb(20, 20, 24));
  EXPECT_EQ(given.padding, 5) << "the first line of a key counts";

  EXPECT_FALSE(core::TextFieldStyleOf({L"TextFields=0"}).drawn);
  EXPECT_FALSE(core::TextFieldStyleOf({L"textfields=1"}).drawn) << "read in the key's exact case";
  // A negative padding is raised to 0, so text never starts outside its field.
  EXPECT_EQ(core::TextFieldStyleOf({L"TextFields=1", L"TextPadding=-4"}).padding, 0);
}

// Insets are left, top, right, bottom. A 13-pixel line in 22 pixels leaves 9, split 4 above and 5
// below. In a field 5 wide, padding of 3 on both sides would leave nothing, so it shrinks to 2 and
// one pixel of text remains. A line higher than its field gets 0 above and below, not negative
// insets.
TEST(TextFieldStyle, TextInsets) {
  struct Case {
    const char* name;
    TextFieldInsets insets, expected;
  } cases[] = {
      {"a line centred, the padding at the sides", core::SingleLineInsets(170, 22, 13, 3), {3, 4, 3, 5}},
      {"a line as high as the field", core::SingleLineInsets(170, 16, 16, 3), {3, 0, 3, 0}},
      {"a line higher than the field", core::SingleLineInsets(170, 10, 16, 3), {3, 0, 3, 0}},
      {"a narrow field keeps a pixel of text", core::SingleLineInsets(5, 22, 13, 3), {2, 4, 2, 5}},
      {"no padding", core::SingleLineInsets(170, 22, 13, 0), {0, 4, 0, 5}},
      {"rows: the padding all round", core::BoxInsets(440, 110, 3), {3, 3, 3, 3}},
      {"rows in a tiny box", core::BoxInsets(4, 1, 3), {1, 0, 1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.insets, c.expected) << c.name;
}

// Muted text lies halfway between text and field in each component: (240 + 44) / 2 = 142, (200 +
// 44) / 2 = 122, (150 + 52) / 2 = 101. Halves round up, so 0 and 255 give 128.
TEST(TextFieldStyle, MutedTextAndCaretColours) {
  EXPECT_EQ(core::MutedTextColour(Rgb(240, 200, 150), Rgb(44, 44, 52)), Rgb(142, 122, 101));
  EXPECT_EQ(core::MutedTextColour(Rgb(0, 0, 0), Rgb(255, 255, 255)), Rgb(128, 128, 128));
  // Inverted over the field, the caret shows the text's colour.
  const std::uint32_t field = Rgb(44, 44, 52), text = Rgb(240, 200, 150);
  // A caret is drawn by XOR with what lies under it, so the colour handed over must turn into the
  // text's colour once combined with the field's.
  EXPECT_EQ(core::CaretColour(text, field) ^ field, text);
  EXPECT_EQ(core::CaretColour(Rgb(0, 0, 0), Rgb(255, 255, 255)), Rgb(255, 255, 255)) << "black text: plain inversion";
}
