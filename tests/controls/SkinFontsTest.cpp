/*
 * Checks the shared skin fonts: a key of weight, style, size and face name goes into GetSkinFont,
 * and the LOGFONT of the font that comes back is compared with it. Equal keys share one font for
 * the life of the process, so tests that need a freshly made font use a size no other test has
 * asked for. The main window is global state as well, and the test that sets it clears it again.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "MainWindow.h"
#include "SkinFonts.h"
#include "Window.h"
#include "WindowsVersion.h"

using nsSkin::GetSkinFont;
using nsSkin::MakeSkinFontKey;
using nsSkin::PointsToFontHeight;
using nsSkin::SkinFontKey;

namespace {

// No font gives a zeroed description, so a failed creation shows as a mismatch in the caller and
// not as a crash.
LOGFONTW Describe(const CFont* font) {
  LOGFONTW description = {};
  if (font != nullptr) ::GetObjectW(font->Handle(), sizeof(description), &description);
  return description;
}

int ScreenDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

TEST(GetSkinFont, MakesTheFontTheKeyDescribes) {
  const CFont* font = GetSkinFont(MakeSkinFontKey(700, true, true, 12, L"Tahoma"));
  ASSERT_NE(font, nullptr);
  const LOGFONTW description = Describe(font);
  EXPECT_EQ(description.lfWeight, 700);
  EXPECT_TRUE(description.lfItalic);
  EXPECT_TRUE(description.lfUnderline);
  // The height is negative because it means the character height without internal leading. At 96
  // DPI, 12 points give -16.
  EXPECT_EQ(description.lfHeight, -::MulDiv(12, ScreenDpi(), 72));
  EXPECT_STREQ(description.lfFaceName, L"Tahoma");
}

TEST(GetSkinFont, OneFontPerKeyAndFaceCaseDoesNotCount) {
  CFont* font = GetSkinFont(MakeSkinFontKey(400, false, false, 10, L"Arial"));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(GetSkinFont(MakeSkinFontKey(400, false, false, 10, L"ARIAL")), font);
  EXPECT_EQ(GetSkinFont(MakeSkinFontKey(400, false, false, 10, L"arial")), font);
  EXPECT_NE(GetSkinFont(MakeSkinFontKey(400, false, false, 11, L"Arial")), font);
  EXPECT_NE(GetSkinFont(MakeSkinFontKey(700, false, false, 10, L"Arial")), font);
}

TEST(GetSkinFont, SizeZeroMeansNoFont) {
  SkinFontKey key;
  key.attributes = 0x00F0;
  key.faceName = L"Arial";
  EXPECT_EQ(GetSkinFont(key), nullptr);
}

TEST(GetSkinFont, EmptyFaceKeepsTheBaseFontsFace) {
  LOGFONTW stock = {};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
  EXPECT_STREQ(Describe(GetSkinFont(MakeSkinFontKey(400, false, false, 21, L""))).lfFaceName, stock.lfFaceName)
      << "without a main window: the default GUI font";

  LOGFONTW courier = {};
  courier.lfHeight = -13;
  wcscpy(courier.lfFaceName, L"Courier New");
  // The font is declared before the window that uses it, so the window is destroyed first.
  CFont mainFont(::CreateFontIndirectW(&courier));
  CWnd mainWindow;
  const RECT rect = {0, 0, 50, 20};
  ASSERT_TRUE(mainWindow.CreateEx(0, L"Static", L"", WS_POPUP, rect, nullptr, 0));
  mainWindow.SetFont(mainFont, FALSE);
  SetMainWindow(mainWindow);
  // Size 22 and not 21: the key does not name the main window, so the earlier key would return the
  // font already made from the default face.
  const LOGFONTW made = Describe(GetSkinFont(MakeSkinFontKey(400, false, false, 22, L"")));
  // Cleared before the local window is destroyed, so later tests do not find a window that is
  // gone.
  SetMainWindow(nullptr);
  EXPECT_STREQ(made.lfFaceName, L"Courier New") << "the main window's font";
  EXPECT_EQ(made.lfHeight, PointsToFontHeight(22)) << "with the key's size";
}

TEST(GetSkinFont, LongFaceNamesAreCutTo31Characters) {
  const std::wstring face = L"An Extraordinarily Long Face Name Indeed";
  const LOGFONTW made = Describe(GetSkinFont(MakeSkinFontKey(400, false, false, 9, face)));
  // lfFaceName has room for 32 characters, the last of which is the terminating null.
  EXPECT_EQ(std::wstring(made.lfFaceName), face.substr(0, 31));
}

TEST(SkinFontKey, ConvertsFromALogFont) {
  LOGFONTW font = {};
  // Rounding has to survive the way back: at 96 DPI, 14 points become -19, and 19 pixels are 14.25
  // points, which must give 14 again.
  font.lfHeight = PointsToFontHeight(14);
  font.lfWeight = 700;
  font.lfItalic = TRUE;
  wcscpy(font.lfFaceName, L"Verdana");
  const SkinFontKey key = nsSkin::SkinFontKeyFromLogFont(font);
  EXPECT_EQ(key.SizePoints(), 14);
  EXPECT_EQ(key.Weight(), 700);
  EXPECT_TRUE(key.Italic());
  EXPECT_FALSE(key.Underline());
  EXPECT_EQ(key.faceName, L"Verdana");
}

TEST(GetWindowsVersionClass, WineReportsWindows7) {
  // The version query of Wine 8 answers NT 6.1.
  EXPECT_EQ(nsSkin::GetWindowsVersionClass(), 9);
}
