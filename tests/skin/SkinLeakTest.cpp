// Skinned dialogs, with every kind of control their skin builds, made and
// destroyed many times leave no GDI or USER object behind. The first round fills the process-wide caches (fonts,
// cursors, bitmaps); every later round must give back all it took.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

#include "DialogTemplate.h"
#include "LiveObjects.h"
#include "SkinCursor.h"
#include "SkinDialog.h"
#include "SkinFixture.h"
#include "WindowCapture.h"
#include "WindowsSkinFolder.h"

using namespace nsSkin;

namespace {

const DLGTEMPLATE* PopupTemplate() {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Leak check");
  return layout.Get();
}

// One cursor image, 32 x 32, monochrome.
std::string CursorFile() {
  std::string file;
  const auto put = [&file](unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> (8 * i)));
  };
  put(0, 2), put(2, 2), put(1, 2), put(32, 1), put(32, 1), put(0, 2), put(1, 2), put(1, 2), put(304, 4), put(22, 4);
  put(40, 4), put(32, 4), put(64, 4), put(1, 2), put(1, 2), put(0, 4), put(256, 4), put(0, 16), put(0, 4);
  put(0xFFFFFF, 4);
  file.append(256, '\0');
  return file;
}

}  // namespace

TEST(SkinLeaks, DialogsMadeAndDestroyed200TimesLeaveNothingBehind) {
  SkinFixture skin(
      L"[SKININFO]\r\nCursorFileName=hand.cur\r\nImageList=parts.bmp\r\n"
      L"[FONTSINFO]\r\n1=Title,12,700,Tahoma\r\n"
      L"[IMAGELISTINFO]\r\n1=PLAY,0,0,10,10\r\n"
      L"[ENUMS]\r\n1=STATE,0,1,1,Play,Pause\r\n"
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOver=main.bmp\r\nDown=main.bmp\r\nDisabled=main.bmp\r\n"
      L"OtherColor=1,2,3\r\nTopParam=60,10,10,5,0,0\r\nLeftParam=8,30,14,4,0,0\r\n"
      L"BottomParam=60,12,15,5,30,5\r\nRightParam=9,30,20,6,0,0\r\n"
      L"[Framed/STRINGSINFO]\r\n1=Hello, 5, 5, 50, 20, 10, 700, 0, 255, 0, 0\r\n"
      L"[Framed/BUTTONS]\r\n1=play, 5, 30, 20, 10, Play, T, PLAY, , , Go, Title\r\n2=stop, 30, 30, 20, 10, Stop\r\n"
      L"[Framed/TEXTINFO]\r\n1=Title, Tahoma, 1, 0, 9, 0x24, 0, 0, 0, 5, 42, 50, 10, A title too long to fit, Tip\r\n"
      L"[Framed/TRACKBARINFO]\r\n1=volume, PLAY, PLAY, PLAY, PLAY, 5, 54, 50, 10, H, 30, Volume, 0, 100\r\n"
      L"[Framed/PROGRESSINFO]\r\n1=Seek, Position, 5, 66, 50, 6, H, PLAY\r\n"
      L"[Resizing]\r\nWindowtype=0\r\nMain=main.bmp\r\nResizingMask=mask.bmp\r\nTopParam=60,10,10,5,0,0\r\n"
      L"[Bare]\r\nWindowtype=0\r\nBKColor=10,20,30\r\n"
      L"[Shaped]\r\nWindowtype=1\r\nMain=main.bmp\r\nNormalNoAdvancedPanel=main.bmp\r\n"
      L"MaskNoAdvancedPanel=mask.bmp\r\nMaskWithAdvancedPanel=mask.bmp\r\n"
      L"[Shaped/STRINGSINFO]\r\n1=Hello, 5, 5, 50, 20, 10, 700, 0, 255, 0, 0\r\n");
  skin.Picture(L"main.bmp", 60, 52, [](int x, int y) { return RGB(x, y, 7); });
  skin.Picture(L"parts.bmp", 20, 10, [](int x, int) { return RGB(x * 10, 0, 0); });
  skin.Picture(L"mask.bmp", 60, 52,
               [](int x, int y) { return (x > 5 && x < 55 && y > 5 && y < 47) ? RGB(0, 0, 0) : RGB(255, 255, 255); });
  WriteBinaryFile(skin.folder + L"\\hand.cur", CursorFile());

  const auto round = [&skin](const wchar_t* section) {
    CSkinDialog dialog(PopupTemplate());
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.SetSkinFile(skin.file, section);
    dialog.ApplySkin();
    dialog.SetWindowPos(nullptr, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    dialog.ApplySkin();  // a second build replaces everything the first made
    const CBitmap picture = CaptureWindow(dialog);
    EXPECT_FALSE(picture.IsNull());
    dialog.DestroyWindow();
  };
  for (const wchar_t* section : {L"Framed", L"Resizing", L"Bare", L"Shaped"}) {
    round(section);
    const LiveObjectCounts before = CountLiveObjects();
    for (int i = 0; i < 200; ++i) round(section);
    const LiveObjectCounts after = CountLiveObjects();
    // A leak of one object per round would show 200; Wine keeps a few of its
    // own (cached device contexts) that may come and go.
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 4) << "GDI objects, " << section;
    EXPECT_EQ(after.windows, before.windows) << "windows, " << section;
    EXPECT_EQ(after.menus, before.menus) << "menus, " << section;
  }
}

TEST(SkinLeaks, ObjectCountsSeeWhatIsCreated) {
  // The counter itself: it must see an object come and go. The thread's
  // first windows bring the platform's own helper windows: made beforehand.
  HWND keeper = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
  const LiveObjectCounts before = CountLiveObjects();
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HMENU menu = CreatePopupMenu();
  const LiveObjectCounts during = CountLiveObjects();
  EXPECT_EQ(during.gdiObjects, before.gdiObjects + 1);
  EXPECT_EQ(during.windows, before.windows + 1);
  EXPECT_EQ(during.menus, before.menus + 1);
  DeleteObject(brush);
  DestroyWindow(window);
  DestroyMenu(menu);
  const LiveObjectCounts after = CountLiveObjects();
  EXPECT_EQ(after.gdiObjects, before.gdiObjects);
  EXPECT_EQ(after.windows, before.windows);
  EXPECT_EQ(after.menus, before.menus);
  DestroyWindow(keeper);
}

// A check of a skin folder (each reapply of a skin being edited checks all of
// it, the pictures of other sections and other DPIs too) decodes its pictures
// and keeps none of them.
TEST(SkinLeaks, CheckingTheFolderKeepsNoPicture) {
  const struct {
    const char* what;
    core::PictureLoader loader;
  } loaders[] = {{"the picture decoder", core::PictureLoader::Decoder},
                 {"the image-file loader", core::PictureLoader::ImageFile}};
  constexpr int kPictures = 12;
  for (const auto& c : loaders) {
    SkinFixture skin(L"[Bare]\r\nWindowtype=0\r\n");
    for (int i = 0; i < kPictures; ++i)
      skin.Picture((L"p" + std::to_wstring(i) + L".bmp").c_str(), 40 + i, 30,
                   [](int x, int y) { return RGB(x, y, 1); });
    CWindowsSkinFolder folder(skin.folder + L"\\");
    const LiveObjectCounts before = CountLiveObjects();
    for (int i = 0; i < kPictures; ++i) {
      const core::PictureFacts facts = folder.Picture(L"p" + std::to_wstring(i) + L".bmp", c.loader);
      EXPECT_EQ(facts.state, core::PictureFacts::State::Loaded) << c.what << ", picture " << i;
      EXPECT_EQ(facts.width, static_cast<std::uint32_t>(40 + i)) << c.what << ", picture " << i;
      EXPECT_EQ(facts.height, 30u) << c.what << ", picture " << i;
    }
    // Kept pictures would show as one bitmap each; Wine keeps a few of its
    // own that may come and go.
    EXPECT_LE(CountLiveObjects().gdiObjects, before.gdiObjects + 2) << c.what;
  }
}
