/*
 * Pins the exact values the skin's number, rectangle, colour and flag readers produce, odd input
 * included. The rectangle and colour readers take their fields off the front of the text they are
 * given, so their tests pass a copy. ParseInteger stops at the first character that is no digit
 * and clamps at the 32-bit limits, while ParseNumber understands prefixes, takes every character
 * as a digit and wraps around.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "SkinValueSyntax.h"

using core::SkinRect;

namespace {

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  // Anything outside printable ASCII becomes '?', so tabs and high code units cannot garble a
  // failure message.
  for (wchar_t c : text) narrow.push_back(c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?');
  return narrow;
}

}  // namespace

namespace core {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SkinRect; in the unnamed namespace above it would be ignored and failures would show raw bytes.
void PrintTo(const SkinRect& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
}  // namespace core

// "0x10" is 0 because reading stops at the x, and "- 5" is 0 because a digit must follow the sign
// directly. Text of 500 digits clamps like any other value that is too large.
TEST(ParseInteger, FollowsTheCLibraryRule) {
  const struct {
    std::wstring text;
    std::int32_t value;
  } cases[] = {
      {L"12", 12},
      {L"  -7", -7},
      {L"\t+5", 5},
      {L"42px", 42},
      {L"3.9", 3},
      {L"", 0},
      {L"abc", 0},
      {L"-", 0},
      {L"- 5", 0},
      {L"0x10", 0},
      {L"2147483647", 2147483647},
      {L"2147483648", 2147483647},
      {L"-2147483648", INT32_MIN},
      {L"-2147483649", INT32_MIN},
      {std::wstring(500, L'9'), INT32_MAX},
      {L"-" + std::wstring(500, L'9'), INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(core::ParseInteger(c.text), c.value) << "text \"" << Narrow(c.text) << "\"";
}

// The third and fourth fields are sizes: "5, 6, 100, 20" ends at 5 + 100 = 105 and 6 + 20 = 26. A
// sum beyond 32 bits clamps, so 2147483000 + 1000 gives INT32_MAX.
TEST(ParseRect, AddsWidthAndHeightAndReadsMissingFieldsAsZero) {
  const struct {
    std::wstring text;
    SkinRect rect;
  } cases[] = {
      {L"5, 6, 100, 20", {5, 6, 105, 26}},
      {L"10,20", {10, 20, 10, 20}},
      {L"", {0, 0, 0, 0}},
      {L"-5,-5,3,3", {-5, -5, -2, -2}},
      {L"x,1,y,2", {0, 1, 0, 3}},
      {L"2147483000,0,1000,0", {2147483000, 0, INT32_MAX, 0}},
      {L"-2147483000,-2147483000,-1000,-1000", {-2147483000, -2147483000, INT32_MIN, INT32_MIN}},
      {L"2147483647,2147483647,2147483647,2147483647", {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(core::ParseRect(text), c.rect) << "text \"" << Narrow(c.text) << "\"";
  }
}

// The comma after the last field taken goes too, so the next reader starts right at "rest".
TEST(ParseRect, ConsumesFourFields) {
  std::wstring text = L"1,2,3,4,rest,more";
  core::ParseRect(text);
  EXPECT_EQ(text, L"rest,more");
  text = L"1,2,3,4,5";
  core::ParseEdgeRect(text);
  EXPECT_EQ(text, L"5");
  text = L"1,2,3,tail";
  core::ParseColor(text);
  EXPECT_EQ(text, L"tail");
}

// Missing edges are plain zeros here, so "10,20" gives {10, 20, 0, 0} where ParseRect gives {10,
// 20, 10, 20}.
TEST(ParseEdgeRect, TakesTheFourValuesUnchanged) {
  const struct {
    std::wstring text;
    SkinRect rect;
  } cases[] = {
      {L"1, 2, 3, 4", {1, 2, 3, 4}},
      {L"10,20", {10, 20, 0, 0}},
      {L"9,8,7,6", {9, 8, 7, 6}},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(core::ParseEdgeRect(text), c.rect) << "text \"" << Narrow(c.text) << "\"";
  }
}

// Red sits in the lowest byte: 255, 128, 0 packs to 0x0080FF. Integers clamp before they are
// masked, so 2147483648 becomes 2147483647 and gives 0xFF, while -2147483649 becomes INT32_MIN and
// gives 0.
TEST(ParseColor, KeepsTheLowEightBitsOfEachComponent) {
  const struct {
    std::wstring text;
    std::uint32_t color;
  } cases[] = {
      {L"255, 128, 0", 0x0080FFu},
      {L"256,0,0", 0x000000u},
      {L"0,0,255", 0xFF0000u},
      {L"-1,0,0", 0x0000FFu},
      {L"1,2", 0x000201u},
      {L"", 0u},
      {L"2147483647,2147483648,-2147483649", 0x00FFFFu},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(core::ParseColor(text), c.color) << "text \"" << Narrow(c.text) << "\"";
  }
}

// A leading 0 selects octal and 0x hexadecimal, after an optional minus: "-010" is -8. In " 5" the
// space is worth 32 - 48 = -16, so the result is -16 * 10 + 5 = -155.
TEST(ParseNumber, ReadsPrefixedNumbersAndCountsAnyCharacterAsADigit) {
  const struct {
    std::wstring text;
    std::int32_t value;
  } cases[] = {
      {L"0x1F", 31},
      {L"0X1f", 31},
      {L"-010", -8},
      {L"12", 12},
      {L"0", 0},
      {L"0x", 0},
      {L"-", 0},
      {L"", 0},
      {L"1a", 59},   // 'a' - '0' = 49
      {L"0xg", 16},  // 'g' - 'a' + 10
      {L"0xG", 16},
      {L"09", 9},  // octal, but no digit is rejected
      {L"-0x10", -16},
      {L" 5", (L' ' - L'0') * 10 + 5},  // no trimming: the space is a digit too
      {L"0xFFFFFFFF", -1},
      {L"4294967296", 0},  // wraps modulo 2^32
      {L"2147483648", INT32_MIN},
      {L"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(core::ParseNumber(c.text), c.value) << "text \"" << Narrow(c.text) << "\"";
}

TEST(ParseNumber, LongDigitRunsAndHighCodeUnitsWrapWithoutFailing) {
  // Values computed with the same modulo-2^32 accumulation, written out.
  std::uint32_t expected = 0;
  // Unsigned on purpose: its overflow wraps by definition, while signed overflow would be
  // undefined.
  for (int i = 0; i < 1000; ++i) expected = expected * 10 + 9;
  EXPECT_EQ(static_cast<std::uint32_t>(core::ParseNumber(std::wstring(1000, L'9'))), expected);

  // 0xFFFF lies above 'a', so as a hexadecimal digit it is worth 0xFFFF - 'a' + 10; alone, as a
  // decimal digit, it is worth 0xFFFF - '0'.
  const std::wstring high = L"0x" + std::wstring(1, wchar_t(0xFFFF));
  EXPECT_EQ(static_cast<std::uint32_t>(core::ParseNumber(high)), 0xFFFFu - 'a' + 10);
  EXPECT_EQ(static_cast<std::uint32_t>(core::ParseNumber(std::wstring(1, wchar_t(0xFFFF)))), 0xFFFFu - '0');
}

// The first character alone decides, without trimming: "True" passes, " T" does not.
TEST(ParseFlag, OnlyAnUpperCaseTIsTrue) {
  const struct {
    std::wstring text;
    bool value;
  } cases[] = {
      {L"T", true},     {L"True", true}, {L"TRUE", true}, {L"t", false},
      {L"true", false}, {L"", false},    {L" T", false},  {L"1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(core::ParseFlag(c.text), c.value) << "text \"" << Narrow(c.text) << "\"";
}
