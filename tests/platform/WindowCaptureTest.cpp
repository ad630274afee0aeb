/*
 * Checks that a bitmap saved to a file and loaded back by Windows has the same size and pixels,
 * and that saving no bitmap, saving into a folder that does not exist and capturing no window all
 * fail quietly.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "PixelCanvas.h"
#include "TestPaths.h"
#include "WindowCapture.h"

TEST(WindowCapture, SavedBitmapFileReadsBackPixelForPixel) {
  const CBitmap picture = MakeBitmap(7, 5, [](int x, int y) { return RGB(x * 30, y * 50, 200); });
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"picture.bmp";
  ASSERT_TRUE(SaveBitmapFile(picture, path));

  // LR_CREATEDIBSECTION keeps the file's own pixel format instead of converting to the display's,
  // so colours can be compared exactly.
  CBitmap loaded(static_cast<HBITMAP>(
      ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  ASSERT_FALSE(loaded.IsNull());
  const SIZE size = loaded.GetSize();
  EXPECT_EQ(size.cx, 7);
  EXPECT_EQ(size.cy, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      EXPECT_EQ(DescribeColour(BitmapPixel(loaded, x, y)), DescribeColour(RGB(x * 30, y * 50, 200)))
          << "pixel " << x << "," << y;

  EXPECT_FALSE(SaveBitmapFile(nullptr, folder.Path() + L"none.bmp"));
  EXPECT_FALSE(FileExists(folder.Path() + L"none.bmp"));
  EXPECT_FALSE(SaveBitmapFile(picture, folder.Path() + L"missing\\picture.bmp"));
}

TEST(WindowCapture, NoPictureOfNoWindow) { EXPECT_TRUE(CaptureWindow(nullptr).IsNull()); }
