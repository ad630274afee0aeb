/*
 * Checks the readers of three kinds of comma-separated lines: enumerations that turn a value into
 * a text, named parts of an image, and fonts. Each test parses a line and compares the resulting
 * fields, with short lines and extreme numbers among them. Missing fields read as zero or empty
 * and do not make the line fail.
 */
#include <gtest/gtest.h>

#include "SkinTableLines.h"

using core::SkinEnumeration;

// A line holds a name, the first and last value, a repeat count and the texts. The text index is
// (value - first) / repeat, so with repeat 2 value 3 gives 3 / 2 = 1, the text B. Values outside
// the range have no text.
TEST(SkinEnumeration, TextsByValue) {
  const struct {
    const char* what;
    const wchar_t* line;
    std::vector<std::pair<int, const wchar_t*>> answers;
  } cases[] = {
      {"one text a value", L"Volume,0,2,1,Low,Mid,High", {{0, L"Low"}, {1, L"Mid"}, {2, L"High"}, {3, L""}, {-1, L""}}},
      {"repeat two", L"State,0,3,2,A,B,C,D", {{0, L"A"}, {1, L"A"}, {2, L"B"}, {3, L"B"}, {4, L""}}},
      {"repeat zero", L"Z,0,2,0,A,B,C", {{0, L""}, {1, L""}, {2, L""}}},
      {"last below first", L"Back,5,1,1,A,B", {{1, L""}, {5, L""}}},
      {"missing texts are empty", L"Short,1,3,1,One", {{1, L"One"}, {2, L""}, {3, L""}}},
      {"negative first", L"Signed,-1,1,1,M,Z,P", {{-1, L"M"}, {0, L"Z"}, {1, L"P"}}},
      {"spaces after commas go, before commas stay", L"Pad,0,1,1, a ,b", {{0, L"a "}, {1, L"b"}}},
  };
  for (const auto& c : cases) {
    const SkinEnumeration enumeration = SkinEnumeration::FromLine(c.line);
    for (const auto& answer : c.answers) {
      EXPECT_EQ(enumeration.GetText(answer.first), answer.second) << c.what << ", value " << answer.first;
    }
  }
}

TEST(SkinEnumeration, HugeRangesAndRepeatsStayBounded) {
  // The range spans four billion values for two texts, so it cannot be stored value by value. The
  // distance from the first value to 0 is 2147483648, one more than an int holds.
  const SkinEnumeration wide = SkinEnumeration::FromLine(L"Wide,-2147483648,2147483647,1,A,B");
  // Written as a subtraction because 2147483648 itself does not fit an int.
  EXPECT_EQ(wide.GetText(-2147483647 - 1), L"A");
  EXPECT_EQ(wide.GetText(-2147483647), L"B");
  EXPECT_EQ(wide.GetText(0), L"");
  EXPECT_EQ(wide.GetText(2147483647), L"");
  // Both values fall within the first repeat, so B is never reached.
  const SkinEnumeration repeated = SkinEnumeration::FromLine(L"Many,0,1,2000000000,A,B");
  EXPECT_EQ(repeated.GetText(0), L"A");
  EXPECT_EQ(repeated.GetText(1), L"A");
  EXPECT_EQ(repeated.Name(), L"Many");
}

TEST(ImagePartLine, NameUpperCasedAndRectangleFromSize) {
  const core::ImagePartLine part = core::ParseImagePartLine(L"play,10,20,30,40");
  EXPECT_EQ(part.name, L"PLAY");
  // The line gives position and size, the rectangle edges: 10 + 30 = 40 and 20 + 40 = 60.
  EXPECT_EQ(part.rect, (core::SkinRect{10, 20, 40, 60}));
  // The plain splitter keeps spaces before a comma in the name.
  EXPECT_EQ(core::ParseImagePartLine(L"stop ,1,2,3,4").name, L"STOP ");
  // The right edge wraps: 2147483647 + 1 becomes the smallest int.
  EXPECT_EQ(core::ParseImagePartLine(L"x,2147483647,0,1,0").rect.right, -2147483647 - 1);
  EXPECT_EQ(core::ParseImagePartLine(L"only").rect, (core::SkinRect{0, 0, 0, 0}));
}

TEST(FontLine, FieldsInOrder) {
  const core::SkinFontLine font = core::ParseFontLine(
      L"Title, 12, 700, Tahoma, 1, 0, 37, 1, 10,20,30, 2,3, 1,2,3,4, 255,0,0, 0,255,0, 0,0,255, 128,128,128, "
      L"-1,-2,-3,-4, 5,6,7,8");
  EXPECT_EQ(font.name, L"Title");
  EXPECT_EQ(font.sizePoints, 12);
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.face, L"Tahoma");
  EXPECT_EQ(font.underline, 1);
  EXPECT_EQ(font.italic, 0);
  EXPECT_EQ(font.format, 37u);
  EXPECT_EQ(font.shadow, 1);
  // Three fields make one colour, with red in the lowest byte.
  EXPECT_EQ(font.shadowColor, 10u | (20u << 8) | (30u << 16));
  EXPECT_EQ(font.shadowX, 2);
  EXPECT_EQ(font.shadowY, 3);
  // These four numbers are kept as they stand, unlike the width and height of an image part.
  EXPECT_EQ(font.margins, (core::SkinRect{1, 2, 3, 4}));
  EXPECT_EQ(font.textColors[0], 255u);
  EXPECT_EQ(font.textColors[1], 255u << 8);
  EXPECT_EQ(font.textColors[2], 255u << 16);
  EXPECT_EQ(font.textColors[3], 0x808080u);
  EXPECT_EQ(font.hoverOffsets, (core::SkinRect{-1, -2, -3, -4}));
  EXPECT_EQ(font.pressedOffsets, (core::SkinRect{5, 6, 7, 8}));
  // Missing fields read as 0 or empty; long names are cut.
  const core::SkinFontLine shortLine = core::ParseFontLine(std::wstring(400, L'n'));
  EXPECT_EQ(shortLine.name.size(), core::kMaxFontEntryName);
  EXPECT_EQ(shortLine.textColors[3], 0u);
}
