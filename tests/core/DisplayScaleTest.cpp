// The rules that lay a skin out at another DPI: lengths, rectangles, picture
// sizes, the names of high-resolution variants and which one is taken.
#include <gtest/gtest.h>

#include <climits>

#include "ControlGeometryPrinting.h"
#include "DisplayScale.h"
#include "NarrowText.h"

using namespace core;

// A length is multiplied by dpi / 96. Halves move away from zero, so 1 at 144 is 1.5 and becomes
// 2, and -1 becomes -2. The DPI is clamped first: 10000 counts as 768, which makes 10 into 80, and
// 1 counts as 48, which makes it 5.
TEST(DisplayScale, LengthsScaleAndRoundHalfAwayFromZero) {
  const struct {
    std::int32_t value;
    int dpi;
    std::int32_t expected;
  } cases[] = {
      {10, 96, 10},    {0, 192, 0},    {10, 144, 15},           {1, 144, 2},
      {-1, 144, -2},   {3, 120, 4},    {33, 120, 41},           {7, 168, 12},
      {480, 192, 960}, {-7, 192, -14}, {INT_MAX, 192, INT_MAX}, {INT_MIN, 192, INT_MIN},  // saturated, not wrapped
      {10, 10000, 80}, {10, 1, 5},                                                        // DPIs clamped to 48..768
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleLength(c.value, c.dpi), c.expected) << c.value << " at " << c.dpi;
  }
}

// Edges must be scaled one by one, not a position plus a scaled width. At 110 DPI the edges 17 and
// 33 become 19 and 38; the width 16 alone would become 18 and end at 37, one pixel short of the
// picture.
TEST(DisplayScale, RectanglesThatTouchStillTouchAndStayInsideTheirPicture) {
  // Two buttons side by side on a 33-pixel wide picture, at every variant DPI
  // and a few in between.
  const SkinRect left{0, 3, 17, 20}, right{17, 3, 33, 20};
  for (const int dpi : {96, 110, 120, 144, 150, 168, 192, 240, 288, 384}) {
    const SkinRect a = ScaleRect(left, dpi), b = ScaleRect(right, dpi);
    EXPECT_EQ(a.right, b.left) << dpi;
    EXPECT_EQ(a.top, b.top) << dpi;
    // The right button ends at the picture's own edge, so picture sizes have to round as edges do,
    // or a part could reach beyond its picture.
    EXPECT_EQ(b.right, ScaledPictureSize({33, 20}, dpi).width) << dpi;
    EXPECT_EQ(b.bottom, ScaledPictureSize({33, 20}, dpi).height) << dpi;
  }
  // At one and a half times all four edges come out whole, so this case checks the factor without
  // any rounding.
  EXPECT_EQ(ScaleRect({20, 44, 90, 68}, 144), (SkinRect{30, 66, 135, 102}));
}

TEST(DisplayScale, PicturesKeepAtLeastOnePixel) {
  // 1 * 60 / 96 is 0.625, which cutting off the fraction would turn into an empty picture.
  EXPECT_EQ(ScaledPictureSize({1, 1}, 60), (PictureSize{1, 1}));
  EXPECT_EQ(ScaledPictureSize({360, 240}, 144), (PictureSize{540, 360}));
}

// The factor is dpi / 96 without trailing zeros, so 168 gives 1.75 and 192 gives 2. It goes before
// the last dot of the file name itself: in "old.pictures\main" the dot belongs to the folder, so
// the factor goes at the end.
TEST(DisplayScale, VariantNamesCarryTheirFactorBeforeTheExtension) {
  const struct {
    const wchar_t* name;
    int dpi;
    const wchar_t* variant;
  } cases[] = {
      {L"main.bmp", 192, L"main@2x.bmp"},
      {L"main.bmp", 144, L"main@1.5x.bmp"},
      {L"main.bmp", 120, L"main@1.25x.bmp"},
      {L"main.bmp", 168, L"main@1.75x.bmp"},
      {L"main.bmp", 240, L"main@2.5x.bmp"},
      {L"main.bmp", 288, L"main@3x.bmp"},
      {L"main.bmp", 384, L"main@4x.bmp"},
      {L"parts.v2.jpg", 192, L"parts.v2@2x.jpg"},
      {L"pictures\\main.bmp", 192, L"pictures\\main@2x.bmp"},
      {L"old.pictures\\main", 192, L"old.pictures\\main@2x"},
      {L"noextension", 144, L"noextension@1.5x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(VariantFileName(c.name, c.dpi), c.variant) << Narrow(c.name) << " at " << c.dpi;
    // Parsing must undo the naming exactly, giving back the picture's name with its folder and
    // extension as well as the DPI.
    const auto parsed = ParseVariantFileName(c.variant);
    ASSERT_TRUE(parsed.has_value()) << Narrow(c.variant);
    EXPECT_EQ(parsed->picture, c.name);
    EXPECT_EQ(parsed->dpi, c.dpi);
  }
}

TEST(DisplayScale, OnlyTheKnownFactorsNameAVariant) {
  // The x of the factor is accepted in either case.
  EXPECT_EQ(ParseVariantFileName(L"main@2X.BMP")->dpi, 192);
  for (const wchar_t* name : {L"main.bmp", L"main@3.5x.bmp", L"main@2.bmp", L"@2x.bmp", L"main@2x@.bmp",
                              L"main@2xx.bmp", L"mail@example.com", L"dir@2x\\main.bmp"}) {
    // A name is refused when its factor is not a known one (3.5), lacks the x, has something after
    // it, has no picture name before it, or stands in the folder part.
    EXPECT_FALSE(ParseVariantFileName(name).has_value()) << Narrow(name);
  }
}

// At 96 and below the list is empty, as the plain picture serves there. Above that, sizes at or
// over the DPI come first in rising order, then the smaller ones in falling order: 200 starts at
// 240, and 192, though nearer, comes only after 384. Above 384 only the falling part is left.
TEST(DisplayScale, TheVariantDrawnForTheDpiComesFirstThenLargerThenSmaller) {
  const struct {
    int dpi;
    std::vector<int> order;
  } cases[] = {
      {96, {}},
      {72, {}},
      {192, {192, 240, 288, 384, 168, 144, 120}},
      {144, {144, 168, 192, 240, 288, 384, 120}},
      {200, {240, 288, 384, 192, 168, 144, 120}},
      {500, {384, 288, 240, 192, 168, 144, 120}},
  };
  for (const auto& c : cases) EXPECT_EQ(VariantPreference(c.dpi), c.order) << c.dpi;
}

// The text is a factor, or a percentage if it ends in a percent sign; both 1.5 and 150% give 144.
// The limits 0.5 and 8 are the 48 and 768 of the length scaling, but values outside are refused
// here, not clamped: 9 would be 864 and gives nothing.
TEST(DisplayScale, ScaleTextsAsDpi) {
  const struct {
    const wchar_t* text;
    std::optional<int> dpi;
  } cases[] = {
      {L"1", 96},
      {L"1.5", 144},
      {L"2", 192},
      {L"1.25", 120},
      {L"150%", 144},
      {L"200%", 192},
      {L"0.5", 48},
      {L"8", 768},
      {L"1.50000", 144},
      {L"", std::nullopt},
      {L"abc", std::nullopt},
      {L"1.5.2", std::nullopt},
      {L"-2", std::nullopt},
      {L"0.25", std::nullopt},
      {L"9", std::nullopt},
      {L"1.5%", std::nullopt},
      {L"%", std::nullopt},
      {L"99999999999999999999", std::nullopt},
  };
  // Text that is not a plain number must give no value at all, and so must a row of digits too
  // long for an integer, which may not wrap into a valid DPI.
  for (const auto& c : cases) EXPECT_EQ(DpiFromScaleText(c.text), c.dpi) << Narrow(c.text);
}
