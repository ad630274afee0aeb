// Composed pictures: drawn once, copied straight from their pixels, drawn
// again at another size in the memory they hold.
#include <gtest/gtest.h>

#include <windows.h>

#include "ComposedPicture.h"
#include "PixelCanvas.h"

using namespace nsSkin;

namespace {

// Fills the picture pixel by pixel, so rows and columns show where they went.
CComposedPicture::Draw Pattern(int width, int height, BYTE blue) {
  return [=](HDC dc) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) ::SetPixel(dc, x, y, RGB(x * 4, y * 8, blue));
  };
}

// How many pixels of the canvas's top-left width x height differ from the pattern.
int Mismatches(const CPixelCanvas& canvas, int width, int height, BYTE blue) {
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) wrong += canvas.Pixel(x, y) != RGB(x * 4, y * 8, blue);
  return wrong;
}

}  // namespace

TEST(ComposedPicture, CopiesAsDrawnAtEverySize) {
  CComposedPicture picture = CComposedPicture::Compose(40, 20, Pattern(40, 20, 1));
  ASSERT_FALSE(picture.IsNull());
  EXPECT_EQ(picture.Size().cx, 40);
  CPixelCanvas canvas(60, 30, RGB(9, 9, 9));
  ASSERT_TRUE(picture.CopyTo(canvas.DC()));
  EXPECT_EQ(Mismatches(canvas, 40, 20, 1), 0) << "drawn at its first size";
  EXPECT_EQ(canvas.Pixel(45, 25), RGB(9, 9, 9)) << "nothing beyond it";

  // Smaller: drawn in the same memory, only its own size copied.
  const HBITMAP memory = picture.Bitmap();
  ASSERT_TRUE(picture.Recompose(30, 10, Pattern(30, 10, 2)));
  EXPECT_EQ(picture.Bitmap(), memory);
  canvas.Fill(RGB(9, 9, 9));
  ASSERT_TRUE(picture.CopyTo(canvas.DC()));
  EXPECT_EQ(Mismatches(canvas, 30, 10, 2), 0) << "drawn smaller in the memory it held";
  EXPECT_EQ(canvas.Pixel(35, 5), RGB(9, 9, 9));
  EXPECT_EQ(canvas.Pixel(5, 15), RGB(9, 9, 9));

  // Larger: new memory with room to grow on.
  ASSERT_TRUE(picture.Recompose(50, 25, Pattern(50, 25, 3)));
  canvas.Fill(RGB(9, 9, 9));
  ASSERT_TRUE(picture.CopyTo(canvas.DC(), 5, 2));
  int wrong = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 50; ++x) wrong += canvas.Pixel(x + 5, y + 2) != RGB(x * 4, y * 8, 3);
  EXPECT_EQ(wrong, 0) << "drawn larger, copied to (5, 2)";
  EXPECT_GE(picture.Bytes(), 50u * 25u * 4u);
}
