// Faults of module dialogs found by building a module from the SDK alone,
// one test each, named after the fault.
#include <gtest/gtest.h>

#include <string>

#include "FileSystem.h"
#include "ModuleDialogFixture.h"
#include "PixelCanvas.h"
#include "SkinIniFile.h"
#include "TestPaths.h"
#include "WindowCapture.h"

TEST_F(ModuleDialogFixture, TheSystemCaptionGrowsTheWindowWithoutMovingIt) {
  TestModuleDialog& d = Open();
  // The template puts the dialog at the screen's corner; the caption and the
  // frame are added below and to the right of it, where they can be seen.
  const RECT window = d.GetWindowRect();
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  POINT clientOrigin = {0, 0};
  ClientToScreen(d, &clientOrigin);
  EXPECT_GT(clientOrigin.y, GetSystemMetrics(SM_CYCAPTION) - 1) << "the caption lies above the client area";
  EXPECT_EQ(d.GetClientRect().right, 400) << "the client area keeps the skin's size";
}

// LoadSkin is pointed at a file this test never creates. It has to put the earlier path back into
// CurrentSkinFile and leave the scroll-bar library on it too, or the dialog and its scroll bars
// would come from different skins.
TEST_F(ModuleDialogFixture, ARefusedSkinSwitchLeavesTheScrollBarsOnTheSkinInUse) {
  TestModuleDialog& d = Open();
  const std::wstring inUse = nsSkin::CurrentSkinFile();
  nsSkin::CurrentSkinFile() = TestProgramFolder() + L"Skins\\Gone\\skin.ini";
  d.LoadSkin(L"Player");
  EXPECT_EQ(nsSkin::CurrentSkinFile(), inUse);
  EXPECT_EQ(LoadedScrollBarSkin(nullptr), Narrow(inUse));
}

TEST_F(ModuleDialogFixture, AButtonsExEntryWithoutAnImageKeepsTheButtonsImages) {
  std::wstring ini = kPlayerSkin;
  // The entry for stop has an empty image field but a 14 further on, so it asks for a record
  // without a picture. The entry for this.minimize names a path that climbs two folders up.
  ini += L"[Player/BUTTONSEX]\r\n1=stop, , , 0, 14\r\n2=this.minimize, , ..\\.., 0\r\n";
  WriteSkin(ini);
  TestModuleDialog& d = Open();
  // m_buttons counts from 0 in the skin's order: 5=stop is index 4 and 4=this.Minimize is index 3.
  nsSkin::CSkinButton& stop = *d.m_buttons[4];
  nsSkin::CSkinButton& minimize = *d.m_buttons[3];
  const auto* record = reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(GetWindowLongPtrW(stop, GWLP_USERDATA));
  ASSERT_NE(record, nullptr) << "the entry makes a record";
  EXPECT_EQ(GetWindowLongPtrW(minimize, GWLP_USERDATA), 0) << "a folder leaving the skins' folder makes none";
  const HBITMAP image = stop.GetStateImage(0);
  // A copy, because GetStateRect gives a reference and UpdateControl could change what it refers
  // to.
  const RECT place = stop.GetStateRect(0);

  TestExecutive& executive = d;
  executive.SetCommandValue(L"stop", 1, FALSE);
  d.UpdateControl(L"stop");
  EXPECT_FALSE(stop.IsLatched()) << "value 1 latches only a button without a record";
  EXPECT_EQ(stop.GetStateImage(0), image);
  EXPECT_TRUE(EqualRect(&stop.GetStateRect(0), &place));
}

TEST_F(ModuleDialogFixture, PreTranslationOfANullMessageAnswersNothing) {
  TestModuleDialog& d = Open();
  ITorvaAppModuleView& view = d;
  // The lParam of WM_APP + 2003 is the address of an MSG; with 0 there is none to read, so the
  // answer has to be 0.
  EXPECT_EQ(view.OnParentMessage(nullptr, WM_APP + 2003, 0, 0), 0);
}

TEST_F(ModuleDialogFixture, ExtensionRecordsOfEarlierSkinsDoNotPileUp) {
  std::wstring ini = kPlayerSkin;
  ini += L"[Player/BUTTONSEX]\r\n1=stop, strip.bmp, , 1\r\n2=this.minimize, strip.bmp, , 0\r\n";
  WriteSkin(ini);
  const std::wstring strip = ProgramFolder() + L"Skins\\Default\\strip.bmp";
  SaveBitmapFile(MakeBitmap(160, 20, [](int x, int) { return RGB(x, 0, 0); }), strip);
  TestModuleDialog& d = Open();
  EXPECT_EQ(d.ExtensionRecordCount(), 2u);
  // A skin or language switch: the controls are made again, with new records.
  for (int i = 0; i < 3; ++i) {
    // If each round left its two records behind, the count would be 2 + 3 * 2 = 8 after the loop.
    d.LoadSkin(L"Player");
    d.RefreshSkin(L"Player");
  }
  EXPECT_EQ(d.ExtensionRecordCount(), 2u);
  EXPECT_NE(GetWindowLongPtrW(*d.m_buttons[4], GWLP_USERDATA), 0) << "the new controls have their records";
  d.DestroyWindow();
  DeleteFileW(strip.c_str());
}

TEST_F(ModuleDialogFixture, ASkinPathOf259CharactersReachesTheScrollBarLibraryWhole) {
  // 259 characters and the terminator just fill a buffer of MAX_PATH (260); 258 leaves one place
  // to spare.
  for (const std::size_t length : {std::size_t{258}, std::size_t{259}}) {
    const std::wstring folder = TestProgramFolder() + L"Skins\\";
    // The 4 is the length of ".ini": a folder of 40 characters gets 259 - 40 - 4 = 215 times x. A
    // folder longer than length - 4 would make the unsigned subtraction wrap.
    const std::wstring path = folder + std::wstring(length - folder.size() - 4, L'x') + L".ini";
    ASSERT_EQ(path.size(), length);
    nsSkin::CurrentSkinFile() = path;
    TestModuleDialog d;
    d.SetConfig(module.Config());
    ASSERT_TRUE(d.CreateModeless());
    EXPECT_EQ(LoadedScrollBarSkin(nullptr), Narrow(path)) << length << " characters";
    d.DestroyWindow();
    nsSkin::CurrentSkinFile().clear();
  }
}

namespace {

// A framed section whose frame, at the picture's own size, shows Main as it
// is; a button in its bottom-right corner, which follows that corner.
std::wstring FramedSectionSkin() {
  return std::wstring(kPlayerSkin) +
         L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nInitSize=0,0,300,200\r\n"
         L"TopParam=300,20,20,10,0,0\r\nLeftParam=6,160,40,10,0,0\r\n"
         L"BottomParam=300,20,20,10,0,0\r\nRightParam=6,160,40,10,0,0\r\n"
         L"[Framed/BUTTONS]\r\n1=corner, 270, 185, 20, 10\r\n";
}

COLORREF MainPixel(int x, int y) { return RGB(x % 256, y, 50); }

}  // namespace

// The system's caption and frame lie round the client area, where the skin's
// frame is drawn whole and its corners' controls keep their places.
TEST_F(ModuleDialogFixture, ASystemCaptionedDialogDrawsTheSkinsWholeFrameInItsClientArea) {
  WriteSkin(FramedSectionSkin());
  TestModuleDialog& d = Open(L"Framed");
  const RECT client = d.GetClientRect();
  ASSERT_EQ(client.right, 300);
  ASSERT_EQ(client.bottom, 200);
  CPixelCanvas canvas(300, 200);
  d.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
  const POINT strips[] = {{150, 5}, {2, 100}, {297, 100}, {150, 195}, {297, 197}, {2, 197}};
  for (const POINT p : strips) {
    EXPECT_EQ(DescribeColour(canvas.Pixel(p.x, p.y)), DescribeColour(MainPixel(p.x, p.y))) << p.x << "," << p.y;
  }
  ASSERT_EQ(d.m_buttons.size(), 1u);
  RECT corner = {};
  GetWindowRect(*d.m_buttons[0], &corner);
  MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&corner), 2);
  EXPECT_EQ(corner.left, 270);
  EXPECT_EQ(corner.top, 185);
}
