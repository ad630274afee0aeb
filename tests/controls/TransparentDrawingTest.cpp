// Colour-keyed drawing: key pixels of the picture leave the destination as it
// was, every other pixel is copied exactly.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "BitmapDrawing.h"
#include "PixelCanvas.h"

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

// A destination whose every pixel differs, so an untouched pixel is recognised.
COLORREF Background(int x, int y) { return RGB(10 + x * 7, 20 + y * 11, 99); }

// A picture with key pixels in a diagonal pattern and a near-key colour.
COLORREF Picture(int x, int y) {
  if ((x + y) % 3 == 0) return kKey;
  if (x == 1 && y == 0) return RGB(254, 0, 255);  // not the key
  return RGB(200, 40 * x, 30 * y);
}

void FillCanvas(CPixelCanvas& canvas, const std::function<COLORREF(int, int)>& colour) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.SetPixel(x, y, colour(x, y));
}

// Every pixel of dest: the picture's pixel under the drawn rectangle (scaled by
// scale) unless that is the key, otherwise the background.
void ExpectKeyedCopy(const CPixelCanvas& dest, int left, int top, int width, int height, int scale,
                     const std::string& what) {
  for (int y = 0; y < dest.Height(); ++y) {
    for (int x = 0; x < dest.Width(); ++x) {
      COLORREF expected = Background(x, y);
      if (x >= left && x < left + width && y >= top && y < top + height) {
        const COLORREF source = Picture((x - left) / scale, (y - top) / scale);
        if (source != kKey) expected = source;
      }
      ASSERT_EQ(DescribeColour(dest.Pixel(x, y)), DescribeColour(expected)) << what << ", pixel " << x << "," << y;
    }
  }
}

}  // namespace

TEST(StretchTransparentBlt, KeyPixelsLeaveTheDestinationUntouched) {
  struct Case {
    const char* what;
    int sourceSize, destSize;
  } cases[] = {{"same size", 5, 5}, {"stretched twice", 4, 8}};
  for (const Case& c : cases) {
    CPixelCanvas source(c.sourceSize, c.sourceSize), dest(12, 12);
    FillCanvas(source, Picture);
    FillCanvas(dest, Background);
    nsSkin::StretchTransparentBlt(dest.DC(), 2, 3, c.destSize, c.destSize, source.DC(), 0, 0, c.sourceSize,
                                  c.sourceSize, kKey);
    ExpectKeyedCopy(dest, 2, 3, c.destSize, c.destSize, c.destSize / c.sourceSize, c.what);
  }
}

TEST(StretchTransparentBlt, EmptyRectangleDrawsNothing) {
  CPixelCanvas source(4, 4), dest(6, 6);
  FillCanvas(source, Picture);
  FillCanvas(dest, Background);
  nsSkin::StretchTransparentBlt(dest.DC(), 0, 0, 0, 4, source.DC(), 0, 0, 4, 4, kKey);
  ExpectKeyedCopy(dest, 0, 0, 0, 0, 1, "empty");
}

TEST(DrawTransparentBitmap, KeyPixelsLeaveTheDestinationAndTheBitmapUntouched) {
  for (bool screenBitmap : {false, true}) {
    const std::string what = screenBitmap ? "device-dependent bitmap" : "DIB section";
    const CBitmap picture = screenBitmap ? MakeScreenBitmap(5, 4, Picture) : MakeBitmap(5, 4, Picture);
    CPixelCanvas dest(10, 9);
    FillCanvas(dest, Background);
    nsSkin::DrawTransparentBitmap(dest.DC(), picture, kKey, 4, 3);
    ExpectKeyedCopy(dest, 4, 3, 5, 4, 1, what);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        ASSERT_EQ(BitmapPixel(picture, x, y), Picture(x, y)) << what << ": the picture changed at " << x << "," << y;
  }
}
