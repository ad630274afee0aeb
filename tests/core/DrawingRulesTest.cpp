// Small rules of the drawing helpers: fade opacities and the Windows version class.
#include <gtest/gtest.h>

#include "FadeStep.h"
#include "TextFormat.h"
#include "WindowsVersionClass.h"

// Steps 0 to 127 draw the old image at 255 - 2 * step, so 60 gives 135. From 128 the new image is
// drawn at 2 * (step - 127), so 180 gives 106.
TEST(FadeStep, OldImageFadesOutThenNewImageFadesIn) {
  struct Case {
    int step;
    bool drawsNew;
    int opacity;
  } cases[] = {
      {0, false, 255}, {60, false, 135}, {120, false, 15}, {127, false, 1},
      {128, true, 2},  {180, true, 106}, {240, true, 226}, {255, true, 0},  // 2 * 128 wraps in 8 bits
  };
  for (const Case& c : cases) {
    // The step is one byte, so 255 is the last step a fade can have.
    const core::FadeFrame frame = core::FadeFrameForStep(static_cast<std::uint8_t>(c.step));
    EXPECT_EQ(frame.drawsNewImage, c.drawsNew) << "step " << c.step;
    EXPECT_EQ(frame.opacity, c.opacity) << "step " << c.step;
  }
}

// Minor versions are told apart only under major 4 for 9x and major 5 for NT. An unlisted 9x
// version or an unknown platform falls back to 2. Server 2003 shares 5 with NT 3.51, and the cases
// from 6.1 up share 9, so a class is not a rising version number.
TEST(WindowsVersionClass, ClassifiesPlatformAndVersion) {
  using core::kPlatformWin32s;
  using core::kPlatformWindows9x;
  using core::kPlatformWindowsNT;
  struct Case {
    const char* what;
    std::uint32_t platform, major, minor;
    int expected;
  } cases[] = {
      {"Win32s", kPlatformWin32s, 3, 1, 1},
      {"Windows 95", kPlatformWindows9x, 4, 0, 2},
      {"Windows 98", kPlatformWindows9x, 4, 10, 3},
      {"Windows Me", kPlatformWindows9x, 4, 90, 4},
      {"9x with another major", kPlatformWindows9x, 5, 10, 2},
      {"unknown platform", 7, 5, 0, 2},
      {"NT 3.51", kPlatformWindowsNT, 3, 51, 5},
      {"NT 4", kPlatformWindowsNT, 4, 0, 6},
      {"Windows 2000", kPlatformWindowsNT, 5, 0, 7},
      {"Windows XP", kPlatformWindowsNT, 5, 1, 8},
      {"Server 2003", kPlatformWindowsNT, 5, 2, 5},
      {"Windows 7", kPlatformWindowsNT, 6, 1, 9},
      {"Windows 8.1", kPlatformWindowsNT, 6, 3, 9},
      {"Windows 10 and 11", kPlatformWindowsNT, 10, 0, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(core::WindowsVersionClass(c.platform, c.major, c.minor), c.expected) << c.what;
}

// Skin text formats reach DrawText without the flag that writes into the text.
TEST(TextFormat, OnlyFlagsThatDrawReachThePlatform) {
  // 0x25 is centred, vertically centred and single-line, all of which only affect drawing and pass
  // unchanged.
  EXPECT_EQ(core::DrawingTextFormat(0x25), 0x25u);
  // 0x10000 lets DrawText change the caller's string, so it is removed; 0x8000, the ellipsis at
  // the end, stays and gives 0x8025.
  EXPECT_EQ(core::DrawingTextFormat(0x10000 | 0x8000 | 0x25), 0x8025u) << "DT_MODIFYSTRING with an ellipsis";
  // The mask keeps the low 22 bits, 0x3FFFFF, less 0x10000, which leaves 0x3EFFFF.
  EXPECT_EQ(core::DrawingTextFormat(0xFFFFFFFFu), 0x3EFFFFu) << "unknown bits and DT_MODIFYSTRING";
}
