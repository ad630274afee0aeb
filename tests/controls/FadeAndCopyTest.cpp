/*
 * Draws single cross-fade steps onto a small canvas and copies parts of bitmaps, then compares
 * pixels read back with colours worked out by hand. The fade tests use flat colours and cover
 * opacity, the clip region and null arguments. The copy tests colour each pixel by its position,
 * so a pixel in the copy shows which source pixel it came from. Each test builds its own bitmaps
 * and canvas.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "BitmapDrawing.h"
#include "PixelCanvas.h"

using nsSkin::AlphaFadeStep;
using nsSkin::CopyBitmapPart;

namespace {
constexpr COLORREF kFromColour = RGB(255, 0, 0);
constexpr COLORREF kToColour = RGB(0, 0, 255);
}  // namespace

TEST(AlphaFadeStep, FadesTheOldImageOutThenTheNewOneIn) {
  const CBitmap from = MakeBitmap(4, 4, [](int, int) { return kFromColour; });
  const CBitmap to = MakeBitmap(4, 4, [](int, int) { return kToColour; });
  const RECT whole = {0, 0, 4, 4};
  // Below step 128 only the old image shows, at opacity 255 - 2 * step: step 60 gives 135 and step
  // 127 gives 1. From 128 on only the new one shows, at 2 * (step - 127): 128 gives 2 and 240
  // gives 226.
  struct Case {
    int step;
    COLORREF expected;  // over black: the colour scaled by the opacity
  } cases[] = {
      {0, RGB(255, 0, 0)}, {60, RGB(135, 0, 0)},  {120, RGB(15, 0, 0)},  {127, RGB(1, 0, 0)},
      {128, RGB(0, 0, 2)}, {180, RGB(0, 0, 106)}, {240, RGB(0, 0, 226)},
  };
  for (const Case& c : cases) {
    CPixelCanvas dest(6, 6, RGB(0, 0, 0));
    EXPECT_TRUE(AlphaFadeStep(dest.DC(), from, whole, to, whole, static_cast<BYTE>(c.step), nullptr)) << c.step;
    EXPECT_EQ(DescribeColour(dest.Pixel(2, 2)), DescribeColour(c.expected)) << "step " << c.step;
    EXPECT_EQ(DescribeColour(dest.Pixel(4, 4)), DescribeColour(RGB(0, 0, 0))) << "step " << c.step << ": own size only";
  }
}

TEST(AlphaFadeStep, DrawsThePartAtTheOriginInsideTheClipRegion) {
  // The part (2,0)-(4,2) of the from image is green; the rest red.
  const CBitmap from = MakeBitmap(4, 2, [](int x, int) { return x >= 2 ? RGB(0, 255, 0) : kFromColour; });
  const CBitmap to = MakeBitmap(4, 2, [](int, int) { return kToColour; });
  const RECT part = {2, 0, 4, 2};
  CPixelCanvas dest(4, 4, RGB(0, 0, 0));
  // The region covers column 0 alone while the part is two pixels wide, so pixel (1,0) would turn
  // green if clipping were ignored.
  CRgn clip(::CreateRectRgn(0, 0, 1, 4));
  EXPECT_TRUE(AlphaFadeStep(dest.DC(), from, part, to, part, 0, clip));
  EXPECT_EQ(DescribeColour(dest.Pixel(0, 0)), DescribeColour(RGB(0, 255, 0)));
  EXPECT_EQ(DescribeColour(dest.Pixel(1, 0)), DescribeColour(RGB(0, 0, 0))) << "outside the clip region";
  // GetClipRgn copies into a region that must already exist; it returns 1 when the device context
  // has a clip region and 0 when it has none.
  CRgn selected(::CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(::GetClipRgn(dest.DC(), selected), 1) << "the clip region stays selected";
}

TEST(AlphaFadeStep, MissingDestinationOrImageDrawsNothing) {
  const CBitmap image = MakeBitmap(2, 2, [](int, int) { return kFromColour; });
  const RECT whole = {0, 0, 2, 2};
  CPixelCanvas dest(2, 2, RGB(0, 0, 0));
  // Each missing image is tried at a step that would show it: 0 for the old image, 200 for the new
  // one.
  EXPECT_FALSE(AlphaFadeStep(dest.DC(), nullptr, whole, image, whole, 0, nullptr));
  EXPECT_FALSE(AlphaFadeStep(dest.DC(), image, whole, nullptr, whole, 200, nullptr));
  EXPECT_FALSE(AlphaFadeStep(nullptr, image, whole, image, whole, 0, nullptr));
  EXPECT_EQ(DescribeColour(dest.Pixel(0, 0)), DescribeColour(RGB(0, 0, 0)));
}

namespace {
// Unique for each pixel of a 20 x 12 bitmap: the largest values, 190 and 220, still fit a byte.
COLORREF Numbered(int x, int y) { return RGB(x * 10, y * 20, 7); }
}  // namespace

TEST(CopyBitmapPart, CopiesThePartOrTheWholeBitmap) {
  const CBitmap source = MakeBitmap(20, 12, Numbered);
  CPixelCanvas reference(1, 1);
  // A rectangle is cut to the bitmap: from (3,4) to far beyond it leaves 20 - 3 = 17 by 12 - 4 = 8
  // pixels.
  struct Case {
    const char* what;
    bool hasPart;
    RECT part;
    int width, height, left, top;
  } cases[] = {
      {"part of 10 x 5 at (3,4)", true, {3, 4, 13, 9}, 10, 5, 3, 4},
      {"no part: the whole bitmap", false, {}, 20, 12, 0, 0},
      // A skin may give any rectangle; one larger than any picture is no copy
      // to make, but the part of it inside the bitmap is.
      {"larger than any picture: the part inside", true, {3, 4, 3 + 100000, 4 + 100000}, 17, 8, 3, 4},
      {"larger than any picture round the bitmap", true, {-50000, -50000, 50000, 50000}, 20, 12, 0, 0},
  };
  for (const Case& c : cases) {
    CBitmap copy;
    ASSERT_TRUE(CopyBitmapPart(reference.DC(), &copy, source, c.hasPart ? &c.part : nullptr)) << c.what;
    const SIZE size = copy.GetSize();
    EXPECT_EQ(size.cx, c.width) << c.what;
    EXPECT_EQ(size.cy, c.height) << c.what;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        ASSERT_EQ(BitmapPixel(copy, x, y), Numbered(c.left + x, c.top + y)) << c.what << ", pixel " << x << "," << y;
  }
}

TEST(CopyBitmapPart, RefusesMissingArgumentsAndEmptyParts) {
  const CBitmap source = MakeBitmap(4, 4, Numbered);
  CPixelCanvas reference(1, 1);
  // Left equals right, so the width is 0 although the height is 1.
  const RECT empty = {2, 2, 2, 3};
  CBitmap kept = MakeBitmap(1, 1, Numbered);
  const HBITMAP keptHandle = kept;
  EXPECT_FALSE(CopyBitmapPart(nullptr, &kept, source, nullptr));
  EXPECT_FALSE(CopyBitmapPart(reference.DC(), nullptr, source, nullptr));
  EXPECT_FALSE(CopyBitmapPart(reference.DC(), &kept, nullptr, nullptr));
  EXPECT_FALSE(CopyBitmapPart(reference.DC(), &kept, source, &empty));
  EXPECT_EQ(kept.Handle(), keptHandle) << "nothing replaced the bitmap";
}

TEST(CopyBitmapPart, CopiesFromTheBitmapItReplaces) {
  CBitmap bitmap = MakeBitmap(6, 6, Numbered);
  CPixelCanvas reference(1, 1);
  const RECT part = {1, 2, 4, 4};
  // Source and destination are the same object, so the pixels must be read before the old bitmap
  // is let go.
  ASSERT_TRUE(CopyBitmapPart(reference.DC(), &bitmap, bitmap, &part));
  EXPECT_EQ(bitmap.GetSize().cx, 3);
  EXPECT_EQ(BitmapPixel(bitmap, 0, 0), Numbered(1, 2));
}
