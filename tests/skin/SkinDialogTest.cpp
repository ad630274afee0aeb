// The skinned dialog: applying a dialog section (shape, cursor, images, frame,
// texts), painting, moving, the context menu, the notifications and the
// resizable frame driven with real messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "MainWindow.h"
#include "PixelCanvas.h"
#include "SkinCursor.h"
#include "SkinDialogPartNames.h"
#include "SkinDialogTestIds.h"
#include "SkinFontManager.h"
#include "SkinIniFile.h"
#include "SkinFixture.h"
#include "TestPaths.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

// A 200 x 100 mask: black block (20, 10)-(180, 90) on white.
void WriteMask(const SkinFixture& skin, const wchar_t* name) {
  // The limits are half-open, so the block is 160 x 80 pixels and its region equals a rectangle
  // from (20, 10) to (180, 90). The shape tests compute their expected regions from these numbers.
  skin.Picture(name, 200, 100, [](int x, int y) {
    return (x >= 20 && x < 180 && y >= 10 && y < 90) ? RGB(0, 0, 0) : RGB(255, 255, 255);
  });
}

// A hidden pop-up without controls.
const DLGTEMPLATE* PopupTemplate() {
  // The template is built on the first call and lives until the program ends, so the pointer
  // handed to the base class constructor stays valid for each dialog made here.
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Skinned");
  return layout.Get();
}

class TestDialog : public CSkinDialog, public SkinDialogPartNames {
 public:
  TestDialog() : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}

  // Creates the window and picks the skin section; ApplySkin is left to the test.
  bool Open(const std::wstring& skinFile, const std::wstring& section) {
    // The window has to exist before the skin is chosen. A false result leaves the skin file
    // untouched, and the tests stop there through ASSERT_TRUE.
    if (!Create(nullptr)) return false;
    SetSkinFile(skinFile, section);
    return true;
  }

  // What the test sees.
  std::vector<std::wstring> events;
  std::vector<BOOL> visibleWhileTranslating;
  // What the screen shows at a point while the texts are translated, half
  // way through applying a skin; none unless the point is set.
  POINT screenProbe = {-1, -1};
  std::vector<COLORREF> screenWhileTranslating;
  // The show and activation messages the window received.
  std::vector<UINT> showAndActivation;
  // The untouched lParam of each caption press, for comparison with the position of the press that
  // caused it.
  std::vector<LPARAM> captionPresses;
  int menusOpened = 0;
  // While true, WM_WINDOWPOSCHANGED stops in this class. The default processing of that message is
  // what sends WM_SIZE and WM_MOVE, so a window can then change size without its dialog being
  // told.
  bool swallowPositionChanges = false;
  // While true, the base class never receives the mask, so applying a mask key leaves the window's
  // size and region alone.
  bool keepMask = false;
  // The smallest size reported for WM_GETMINMAXINFO; the initial zeros set no lower limit.
  SIZE minTrack = {0, 0};

  void OnButtonClicked(const std::wstring& name) override { events.push_back(L"button " + name); }
  void OnSliderChanged(const std::wstring& name, int code, int position) override {
    events.push_back(L"slider " + name + L" " + std::to_wstring(code) + L" " + std::to_wstring(position));
  }
  void OnLabelClicked(const std::wstring& name) override { events.push_back(L"label " + name); }
  void OnProgressChanged(const std::wstring& name, int position) override {
    events.push_back(L"progress " + name + L" " + std::to_wstring(position));
  }
  void OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text) override {
    events.push_back(L"combo " + name + L" " + std::to_wstring(item) + L" " + text);
  }
  void TranslateText(std::wstring& text, UINT) override {
    visibleWhileTranslating.push_back(IsWindowVisible());
    if (screenProbe.x >= 0) screenWhileTranslating.push_back(ScreenPixel(screenProbe));
    text = L"[" + text + L"]";
  }
  void SetWindowMask(HBITMAP mask, POINT offset) override {
    if (!keepMask) CSkinDialog::SetWindowMask(mask, offset);
  }

  const core::FrameMetrics& Frame() const { return nsSkin::CSkinDialogAccess(*this).FrameMetrics(); }

  BEGIN_MSG_MAP(TestDialog)
  MESSAGE_HANDLER(WM_NCLBUTTONDOWN, OnNcLButtonDownSeen)
  MESSAGE_HANDLER(WM_INITMENUPOPUP, OnInitMenuPopup)
  MESSAGE_HANDLER(WM_WINDOWPOSCHANGED, OnPositionChanged)
  MESSAGE_HANDLER(WM_GETMINMAXINFO, OnGetMinMaxInfo)
  MESSAGE_HANDLER(WM_SHOWWINDOW, OnShowOrActivation)
  MESSAGE_HANDLER(WM_ACTIVATE, OnShowOrActivation)
  MESSAGE_HANDLER(WM_NCACTIVATE, OnShowOrActivation)
  CHAIN_MSG_MAP(CSkinDialog)
  END_MSG_MAP()

  static COLORREF ScreenPixel(POINT screen) {
    HDC dc = GetDC(nullptr);
    const COLORREF colour = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return colour;
  }

 private:
  // Caption presses are recorded, not handed to the platform's moving loop.
  LRESULT OnNcLButtonDownSeen(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
    handled = wParam == HTCAPTION;
    if (handled) captionPresses.push_back(lParam);
    return 0;
  }
  LRESULT OnInitMenuPopup(UINT, WPARAM, LPARAM, BOOL& handled) {
    ++menusOpened;
    handled = FALSE;
    return 0;
  }
  LRESULT OnPositionChanged(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = swallowPositionChanges;
    return 0;
  }
  LRESULT OnShowOrActivation(UINT message, WPARAM, LPARAM, BOOL& handled) {
    showAndActivation.push_back(message);
    handled = FALSE;
    return 0;
  }
  LRESULT OnGetMinMaxInfo(UINT, WPARAM, LPARAM lParam, BOOL&) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    info->ptMinTrackSize = {minTrack.cx, minTrack.cy};
    return 0;
  }
};

// The result is in screen coordinates; a failed call leaves the rectangle all zero.
RECT WindowRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

// The window's region, or none.
CRgn WindowRegion(HWND window) {
  // GetWindowRgn copies into a region that must already exist, hence the empty one. It returns
  // ERROR for a window without a region, which becomes a null CRgn here, so callers test IsNull
  // before they compare.
  CRgn region(CreateRectRgn(0, 0, 0, 0));
  if (GetWindowRgn(window, region) == ERROR) return CRgn();
  return region;
}

// Real mouse input, queued as one: every event reaches the platform before
// the dialog handles the first, as when a quick hand drags.
INPUT MouseInput(POINT screen, DWORD buttons) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  input.mi.dx = (screen.x * 65536 + width - 1) / width;
  input.mi.dy = (screen.y * 65536 + height - 1) / height;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  return input;
}

void SendAtOnce(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A framed dialog shown at (100, 100), 300 x 200, for the drag-resize tests.
struct DragFrame {
  SkinFixture skin{
      L"[Framed]\r\nWindowtype=0\r\nTopParam=60,10,10,5,0,0\r\nLeftParam=8,30,14,4,0,0\r\n"
      L"BottomParam=60,12,15,5,0,0\r\nRightParam=9,30,20,6,0,0\r\n"};
  TestDialog dialog;

  bool Show() {
    if (!dialog.Open(skin.file, L"Framed")) return false;
    dialog.ApplySkin();
    dialog.SetWindowPos(nullptr, 100, 100, 300, 200, SWP_NOZORDER | SWP_SHOWWINDOW);
    SetForegroundWindow(dialog);
    PumpMessages();
    return true;
  }
  // The left button pressed at a screen point, the messages handled.
  void PressAt(POINT screen) {
    SetCursorPos(screen.x, screen.y);
    PumpMessages();
    SendAtOnce({MouseInput(screen, MOUSEEVENTF_LEFTDOWN)});
    PumpMessages();
  }
  ~DragFrame() { SetCursorPos(1270, 1010); }
};

}  // namespace

TEST(SkinDialogShape, MaskKeysSetSizeAndRegion) {
  struct Case {
    const char* name;
    const wchar_t* section;
    bool advanced;
    SIZE size;
    POINT regionOffset;
  } cases[] = {
      {"offset 2,3 without advanced panel",
       L"MaskNoAdvancedPanel=mask.bmp\r\nMaskOffsetSize=2, 3\r\n",
       false,
       {202, 103},
       {2, 3}},
      {"offset 2,3 with advanced panel",
       L"MaskWithAdvancedPanel=mask.bmp\r\nMaskOffsetSize=2, 3\r\n",
       true,
       {202, 103},
       {0, 0}},
      {"no offset", L"MaskNoAdvancedPanel=mask.bmp\r\n", false, {200, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    SkinFixture skin(std::wstring(L"[Shape]\r\nWindowtype=1\r\n") + c.section);
    WriteMask(skin, L"mask.bmp");
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Shape")) << c.name;
    dialog.SetWindowPos(nullptr, 50, 60, 40, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    dialog.SetAdvancedPanel(c.advanced);
    dialog.ApplySkin();
    const RECT r = WindowRect(dialog);
    EXPECT_EQ(r.left, 50) << c.name;
    EXPECT_EQ(r.top, 60) << c.name;
    EXPECT_EQ(r.right - r.left, c.size.cx) << c.name;
    EXPECT_EQ(r.bottom - r.top, c.size.cy) << c.name;
    const CRgn region = WindowRegion(dialog);
    ASSERT_FALSE(region.IsNull()) << c.name;
    const CRgn expected =
        RectRegion(20 + c.regionOffset.x, 10 + c.regionOffset.y, 180 + c.regionOffset.x, 90 + c.regionOffset.y);
    EXPECT_TRUE(EqualRgn(region, expected)) << c.name;
    EXPECT_EQ(dialog.AdvancedPanel(), c.advanced) << c.name;
  }
}

// A fixed-shape window keeps its size and region when no mask applies; an
// unloadable mask picture counts as none.
// An offset at the int32 limit makes the window as large as it can be, never
// a wrapped negative size.
TEST(SkinDialogShape, AnOffsetAtTheInt32LimitDoesNotWrapTheSize) {
  // The mask is 200 wide, and 200 + 2147483647 does not fit in 32 bits: wrapped, it would be
  // -2147483449. The height offset of 10 is harmless and must still give exactly 100 + 10 = 110.
  SkinFixture skin(L"[Shape]\r\nWindowtype=1\r\nMaskNoAdvancedPanel=mask.bmp\r\nMaskOffsetSize=2147483647, 10\r\n");
  WriteMask(skin, L"mask.bmp");
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Shape"));
  dialog.SetWindowPos(nullptr, 50, 60, 40, 30, SWP_NOZORDER | SWP_NOACTIVATE);
  dialog.ApplySkin();
  const RECT r = WindowRect(dialog);
  // Only a lower bound is checked, since the width finally granted depends on the limits the
  // system puts on window sizes.
  EXPECT_GE(r.right - r.left, 200) << "at least the mask's width";
  EXPECT_EQ(r.bottom - r.top, 110);
}

// MaskOffsetSize is present in both cases but must have no effect by itself: the window stays 140
// x 90 and does not become 142 x 93.
TEST(SkinDialogShape, WithoutALoadableMaskSizeAndRegionStay) {
  struct Case {
    const char* name;
    const wchar_t* section;
  } cases[] = {
      {"no mask key", L"[Shape]\r\nWindowtype=1\r\nMaskOffsetSize=2,3\r\n"},
      {"mask picture missing", L"[Shape]\r\nWindowtype=1\r\nMaskNoAdvancedPanel=absent.bmp\r\nMaskOffsetSize=2,3\r\n"},
  };
  for (const Case& c : cases) {
    SkinFixture skin(c.section);
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Shape")) << c.name;
    dialog.SetWindowPos(nullptr, 50, 60, 140, 90, SWP_NOZORDER | SWP_NOACTIVATE);
    // A small region that matches no mask in these tests, so the comparison below fails if the
    // region is removed as well as if it is replaced.
    dialog.SetWindowRgn(RectRegion(1, 2, 30, 40), FALSE);
    dialog.ApplySkin();
    const RECT r = WindowRect(dialog);
    EXPECT_EQ(r.right - r.left, 140) << c.name;
    EXPECT_EQ(r.bottom - r.top, 90) << c.name;
    const CRgn region = WindowRegion(dialog);
    ASSERT_FALSE(region.IsNull()) << c.name;
    EXPECT_TRUE(EqualRgn(region, RectRegion(1, 2, 30, 40))) << c.name;
  }
}

// The key holds two rectangles as left, top, width and height: "20, 20, 5, 5" covers (20, 20) to
// (25, 25). The update region must be exactly the union of both, without the area between them.
TEST(SkinDialogShape, InvalidteRectInvalidatesBothRectangles) {
  SkinFixture skin(
      L"[Shape]\r\nWindowtype=1\r\nMaskNoAdvancedPanel=mask.bmp\r\nInvalidteRect=0, 0, 10, 10, 20, 20, 5, 5\r\n");
  WriteMask(skin, L"mask.bmp");
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Shape"));
  dialog.keepMask = true;  // only the two rectangles may be invalid afterwards
  // The window is shown because a hidden window collects no update region.
  dialog.SetWindowPos(nullptr, 50, 60, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  PumpMessages();
  // Showing the window may have left parts invalid. Clearing them here makes all that is found
  // later the work of ApplyMaskKey.
  ValidateRect(dialog, nullptr);
  EXPECT_TRUE(dialog.ApplyMaskKey(L"MaskNoAdvancedPanel"));
  CRgn update(CreateRectRgn(0, 0, 0, 0));
  // FALSE asks for the region without erasing the background, so reading it sends no
  // WM_ERASEBKGND.
  GetUpdateRgn(dialog, update, FALSE);
  CRgn expected = RectRegion(0, 0, 10, 10);
  CRgn second = RectRegion(20, 20, 25, 25);
  CombineRgn(expected, expected, second, RGN_OR);
  EXPECT_TRUE(EqualRgn(update, expected));
  EXPECT_FALSE(dialog.ApplyMaskKey(L"MaskWithAdvancedPanel")) << "a key without value";
}

TEST(SkinDialogSkin, MissingCursorFileGivesTheHandCursor) {
  for (const wchar_t* skinInfo : {L"", L"CursorFileName=absent.cur\r\n"}) {
    SkinFixture skin(std::wstring(L"[SKININFO]\r\n") + skinInfo + L"[Plain]\r\nWindowtype=0\r\n");
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Plain"));
    // The skin cursor is shared by the whole process. Clearing it keeps a cursor set by an earlier
    // test from passing the check.
    SetSkinCursor(nullptr);
    dialog.ApplySkin();
    // LoadCursorW returns the same shared handle for a system cursor, so handles can be compared
    // directly.
    EXPECT_EQ(dialog.Cursor(), LoadCursorW(nullptr, IDC_HAND)) << skinInfo;
    EXPECT_EQ(GetSkinCursor(), dialog.Cursor()) << skinInfo;
  }
}

TEST(SkinDialogSkin, SetSkinFileReloadsTablesOnlyForAnotherPath) {
  SkinFixture skin(L"[FONTSINFO]\r\n1=Title,12,700,Tahoma\r\n");
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Plain"));
  EXPECT_EQ(SkinFontTable().Count(), 1u);
  // The file now holds two fonts while the loaded table holds one, so the table's count shows
  // whether the file was read again.
  WriteTextFile(skin.file, L"[FONTSINFO]\r\n1=Title,12,700,Tahoma\r\n2=Small,8,400\r\n");
  dialog.SetSkinFile(skin.file, L"Other");
  EXPECT_EQ(SkinFontTable().Count(), 1u) << "same path: not reloaded";
  EXPECT_EQ(dialog.SectionName(), L"Other");
  std::wstring otherCase = skin.file;
  // The last eight characters are the file name. Windows still opens the same file under the
  // upper-case name, yet the path counts as another one and the second font appears.
  otherCase.replace(otherCase.size() - 8, 8, L"SKIN.INI");
  dialog.SetSkinFile(otherCase, L"Other");
  EXPECT_EQ(SkinFontTable().Count(), 2u) << "a path differing in case reloads";
  EXPECT_EQ(CurrentSkinFile(), otherCase);
}

// A second skin replaces the first: images and frame strips the new skin does
// not name are dropped, not kept from the old one.
TEST(SkinDialogSkin, SwitchingSkinsLeavesNothingOfTheOldSkin) {
  SkinFixture first(
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOver=over.bmp\r\nDown=over.bmp\r\n"
      L"TopParam=60,10,10,5,0,0\r\nLeftParam=8,30,14,4,0,0\r\n");
  first.Picture(L"main.bmp", 60, 52, [](int, int) { return RGB(255, 0, 0); });
  first.Picture(L"over.bmp", 60, 52, [](int, int) { return RGB(0, 255, 0); });
  SkinFixture second(L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\n");
  second.Picture(L"main.bmp", 60, 52, [](int, int) { return RGB(0, 0, 255); });

  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(first.file, L"Framed"));
  dialog.ApplySkin();
  ASSERT_NE(dialog.OverImage(), dialog.MainImage());
  ASSERT_EQ(dialog.Frame().TopHeight(), 10);

  dialog.SetSkinFile(second.file, L"Framed");
  dialog.ApplySkin();
  EXPECT_EQ(CurrentSkinFile(), second.file);
  EXPECT_EQ(dialog.OverImage(), dialog.MainImage()) << "no Over key: the old Over image is gone";
  EXPECT_EQ(dialog.DownImage(), dialog.MainImage());
  EXPECT_EQ(dialog.Frame().TopHeight(), 0);
  EXPECT_EQ(dialog.Frame().LeftWidth(), 0);
}

// A skin the dialog cannot use leaves the one it shows whole: file, section,
// shared tables and controls.
TEST(SkinDialogSkin, SwitchToAnUnusableSkinKeepsTheOldSkinWhole) {
  // The usable skin has one font and one text item. The unusable definitions that have a font
  // table list two fonts, so a count of 1 afterwards shows that the old table is in place.
  const std::wstring usable =
      L"[FONTSINFO]\r\n1=Title,12,700,Tahoma\r\n[Plain]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
      L"[Plain/STRINGSINFO]\r\n1=Hello, 5, 5, 60, 20, 0, 400, 0, 255, 0, 0\r\n";
  struct Case {
    const char* name;
    std::wstring ini;  // empty: no definition file at all
    bool writeMain;
  } cases[] = {
      {"no definition file", L"", false},
      {"no such section", L"[FONTSINFO]\r\n1=A,8,400\r\n2=B,8,400\r\n[Other]\r\nWindowtype=0\r\n", false},
      {"named picture missing", L"[FONTSINFO]\r\n1=A,8,400\r\n2=B,8,400\r\n[Plain]\r\nMain=main.bmp\r\n", false},
  };
  for (const Case& c : cases) {
    SkinFixture old(usable);
    old.Picture(L"main.bmp", 60, 52, [](int, int) { return RGB(255, 0, 0); });
    // A fixture is made even for the case without a definition file, because its folder is needed
    // to build a path to a file that does not exist.
    SkinFixture next(c.ini.empty() ? L"[Plain]\r\n" : c.ini);
    const std::wstring nextFile = c.ini.empty() ? next.folder + L"\\absent.ini" : next.file;

    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(old.file, L"Plain")) << c.name;
    dialog.ApplySkin();
    // The switch is requested and then applied, as a caller would do it; the old file, fonts,
    // texts and Main image are checked after both steps.
    dialog.SetSkinFile(nextFile, L"Plain");
    dialog.ApplySkin();
    EXPECT_EQ(CurrentSkinFile(), old.file) << c.name;
    EXPECT_EQ(SkinFontTable().Count(), 1u) << c.name << ": the old skin's fonts stay";
    EXPECT_EQ(dialog.m_textItems.size(), 1u) << c.name << ": the old skin is rebuilt";
    EXPECT_NE(dialog.MainImage(), nullptr) << c.name;
  }
}

TEST(SkinDialogSkin, ApplySkinRebuildsTheTextItemsShownOrHidden) {
  struct Case {
    const char* name;
    bool visible;
  } cases[] = {{"hidden", false}, {"visible", true}};
  for (const Case& c : cases) {
    SkinFixture skin(
        L"[Plain]\r\nWindowtype=0\r\n[Plain/STRINGSINFO]\r\n1=Hello, 5, 5, 60, 20, 0, 400, 0, 255, 0, 0\r\n");
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Plain")) << c.name;
    if (c.visible) dialog.ShowWindow(SW_SHOWNOACTIVATE);
    dialog.ApplySkin();
    EXPECT_EQ(dialog.IsWindowVisible() != FALSE, c.visible) << c.name;
    ASSERT_EQ(dialog.m_textItems.size(), 1u) << c.name;
    const _STRING_INFO& item = *dialog.m_textItems[0];
    EXPECT_EQ(item.text, L"[Hello]") << c.name;
    EXPECT_EQ(item.sourceText, L"Hello") << c.name;
    EXPECT_EQ(item.rect.right, 65) << c.name;
    EXPECT_EQ(item.colour, RGB(255, 0, 0)) << c.name;
    EXPECT_FALSE(item.font.IsNull()) << c.name;
  }
}

namespace {

// A shown framed dialog filled red by its skin, and a second skin that fills
// it blue, both with one text item.
struct ReapplyFixture {
  static constexpr COLORREF kOld = RGB(200, 0, 0), kNew = RGB(0, 0, 200);
  static constexpr POINT kProbe = {250, 200};  // on the screen, inside the dialog, off the text
  SkinFixture oldSkin{
      L"[Plain]\r\nWindowtype=0\r\nBKColor=200,0,0\r\n[Plain/STRINGSINFO]\r\n"
      L"1=Hello, 5, 5, 60, 20, 0, 400, 0, 255, 0, 0\r\n"};
  SkinFixture newSkin{
      L"[Plain]\r\nWindowtype=0\r\nBKColor=0,0,200\r\n[Plain/STRINGSINFO]\r\n"
      L"1=Hello, 5, 5, 60, 20, 0, 400, 0, 255, 0, 0\r\n"};
  TestDialog dialog;

  bool Show() {
    if (!dialog.Open(oldSkin.file, L"Plain")) return false;
    dialog.ApplySkin();
    dialog.SetWindowPos(nullptr, 100, 100, 200, 150, SWP_NOZORDER | SWP_SHOWWINDOW);
    SetForegroundWindow(dialog);
    Settle();
    return TestDialog::ScreenPixel(kProbe) == kOld;
  }
  // What was drawn reaches the screen.
  static void Settle() {
    PumpMessages();
    Sleep(100);
    PumpMessages();
  }
};

}  // namespace

// A skin applied again to a shown dialog leaves its old picture on the screen
// while the dialog is rebuilt and shows the new one when it is done: the
// screen, read half way through and between the messages that follow, never
// shows anything else. The window is never hidden or shown on the way.
TEST(SkinDialogSkin, ApplySkinChangesAShownWindowFromTheOldPictureToTheNewInOneStep) {
  ReapplyFixture f;
  ASSERT_TRUE(f.Show());
  TestDialog& dialog = f.dialog;
  dialog.showAndActivation.clear();
  dialog.screenProbe = ReapplyFixture::kProbe;
  dialog.SetSkinFile(f.newSkin.file, L"Plain");
  dialog.ApplySkin();
  ASSERT_EQ(dialog.screenWhileTranslating.size(), 1u);
  EXPECT_EQ(dialog.screenWhileTranslating[0], ReapplyFixture::kOld) << "the old picture while rebuilding";
  EXPECT_TRUE(dialog.IsWindowVisible());
  // Between the messages that follow, each capture is the old picture or
  // the new one, and the new one stays.
  std::vector<COLORREF> seen = {TestDialog::ScreenPixel(ReapplyFixture::kProbe)};
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 200) {
    MSG msg;
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    seen.push_back(TestDialog::ScreenPixel(ReapplyFixture::kProbe));
  }
  bool newShown = false;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const COLORREF c = seen[i];
    EXPECT_TRUE(c == ReapplyFixture::kOld || c == ReapplyFixture::kNew) << "capture " << i << ": " << std::hex << c;
    EXPECT_FALSE(newShown && c != ReapplyFixture::kNew) << "capture " << i << ": back from the new picture";
    newShown = newShown || c == ReapplyFixture::kNew;
  }
  EXPECT_EQ(seen.back(), ReapplyFixture::kNew);
  EXPECT_TRUE(dialog.showAndActivation.empty()) << "first: " << std::hex << dialog.showAndActivation[0];
}

namespace {

// A top-level window that counts the Escape presses it receives.
int g_escapesSeen = 0;
LRESULT CALLBACK CountEscapes(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE) ++g_escapesSeen;
  return DefWindowProcW(window, message, wParam, lParam);
}

void PressEscape() {
  std::vector<INPUT> keys(2);
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_ESCAPE;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendAtOnce(keys);
}

}  // namespace

// A skin applied again while another window of the program is active (an
// About box the dialog opened, which disabled it, or a window of its own)
// leaves that one active, and Escape still reaches it.
TEST(SkinDialogSkin, ApplySkinLeavesTheActiveWindowAsItWas) {
  WNDCLASSW type = {};
  type.lpfnWndProc = CountEscapes;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = L"Torva.Test.EscapeCounter";
  RegisterClassW(&type);
  const struct {
    const char* name;
    bool ownedAndModal;
  } cases[] = {{"an About box", true}, {"a window of its own", false}};
  for (const auto& c : cases) {
    ReapplyFixture f;
    ASSERT_TRUE(f.Show()) << c.name;
    if (c.ownedAndModal) f.dialog.EnableWindow(FALSE);
    HWND other = CreateWindowExW(0, type.lpszClassName, L"About", WS_POPUP | WS_VISIBLE, 500, 400, 120, 80,
                                 c.ownedAndModal ? f.dialog.m_hWnd : nullptr, nullptr, type.hInstance, nullptr);
    ASSERT_NE(other, nullptr) << c.name;
    SetForegroundWindow(other);
    SetActiveWindow(other);
    ReapplyFixture::Settle();
    ASSERT_EQ(GetActiveWindow(), other) << c.name;
    f.dialog.SetSkinFile(f.newSkin.file, L"Plain");
    f.dialog.ApplySkin();
    ReapplyFixture::Settle();
    EXPECT_EQ(GetActiveWindow(), other) << c.name;
    EXPECT_EQ(GetForegroundWindow(), other) << c.name;
    g_escapesSeen = 0;
    PressEscape();
    ReapplyFixture::Settle();
    EXPECT_EQ(g_escapesSeen, 1) << c.name;
    DestroyWindow(other);
    f.dialog.EnableWindow(TRUE);
  }
}

// A Main image whose pixel (x, y) is RGB(x, y, 7), so every painted pixel
// tells where in the image it came from.
TEST(SkinDialogFrame, FramePixelsAtTwoWindowSizes) {
  SkinFixture skin(
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=1,2,3\r\n"
      L"TopParam=60,10,10,5,0,0\r\nLeftParam=8,30,14,4,0,0\r\n"
      L"BottomParam=60,12,15,5,30,5\r\nRightParam=9,30,20,6,0,0\r\n");
  skin.Picture(L"main.bmp", 60, 52, [](int x, int y) { return RGB(x, y, 7); });
  struct Sample {
    int x, y;
    COLORREF expected;
  };
  struct Case {
    const char* name;
    int width, height;
    std::vector<Sample> samples;
  } cases[] = {
      {"100 x 80",
       100,
       80,
       {{3, 3, RGB(3, 3, 7)},        // top-left corner
        {17, 3, RGB(12, 3, 7)},      // top pattern tiled: 10 + (7 mod 5)
        {57, 3, RGB(17, 3, 7)},      // top end piece from x 55 (end length 45)
        {99, 9, RGB(59, 9, 7)},      // right end of the top strip
        {2, 12, RGB(2, 12, 7)},      // left first piece (10..14)
        {2, 20, RGB(2, 16, 7)},      // left pattern: 14 + (6 mod 4)
        {50, 40, RGB(1, 2, 3)},      // centre colour
        {95, 12, RGB(55, 12, 7)},    // right first piece: x from 91, image x 51
        {3, 70, RGB(3, 42, 7)},      // bottom-left corner: bottom strip from y 68 = image y 40
        {99, 79, RGB(59, 51, 7)}}},  // bottom end piece
      {"160 x 120",
       160,
       120,
       {{3, 3, RGB(3, 3, 7)},
        {52, 3, RGB(12, 3, 7)},   // 10 + (42 mod 5)
        {117, 3, RGB(17, 3, 7)},  // end piece from 115
        {159, 9, RGB(59, 9, 7)},
        {2, 60, RGB(2, 16, 7)},  // 14 + (46 mod 4)
        {80, 60, RGB(1, 2, 3)},
        {155, 12, RGB(55, 12, 7)},
        {3, 110, RGB(3, 42, 7)},  // bottom strip from y 108
        {159, 119, RGB(59, 51, 7)}}},
  };
  for (const Case& c : cases) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Framed")) << c.name;
    dialog.ApplySkin();
    dialog.SetWindowPos(nullptr, 0, 0, c.width, c.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CPixelCanvas canvas(c.width, c.height, RGB(200, 200, 200));
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
    for (const Sample& s : c.samples) {
      EXPECT_EQ(canvas.Pixel(s.x, s.y), s.expected)
          << c.name << " at (" << s.x << ", " << s.y << "): " << DescribeColour(canvas.Pixel(s.x, s.y));
    }
  }
}

TEST(SkinDialogFrame, FixedShapeWindowPaintsMainWithoutNormalNoAdvancedPanel) {
  // The key is present but its picture is not. The background then falls back to Main, while a
  // missing Main picture makes a skin unusable.
  SkinFixture skin(L"[Shape]\r\nWindowtype=1\r\nMain=main.bmp\r\nNormalNoAdvancedPanel=absent.bmp\r\n");
  skin.Picture(L"main.bmp", 40, 30, [](int x, int y) { return RGB(x, y, 9); });
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Shape"));
  dialog.ApplySkin();
  CPixelCanvas canvas(40, 30);
  dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
  EXPECT_EQ(canvas.Pixel(33, 21), RGB(33, 21, 9));
}

// The drag-resize loop, a real press and posted moves: the left edge, taken
// a pixel inside, follows the cursor at that offset until the minimum
// tracking width; the right edge stays.
TEST(SkinDialogFrame, DraggingTheLeftEdgeStopsAtTheMinimumWidth) {
  DragFrame frame;
  ASSERT_TRUE(frame.Show());
  TestDialog& dialog = frame.dialog;
  dialog.minTrack = {150, 100};
  ASSERT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(101, 200)), HTLEFT);
  frame.PressAt({101, 200});
  ASSERT_EQ(GetCapture(), dialog.m_hWnd);

  struct Step {
    int cursorX;
    RECT expected;
  } steps[] = {{151, {150, 100, 400, 300}}, {121, {120, 100, 400, 300}}, {381, {250, 100, 400, 300}}};
  for (const Step& step : steps) {
    SetCursorPos(step.cursorX, 200);
    dialog.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    PumpMessages();
    const RECT r = WindowRect(dialog);
    EXPECT_EQ(r.left, step.expected.left) << "cursor x " << step.cursorX;
    EXPECT_EQ(r.right, step.expected.right) << "cursor x " << step.cursorX;
    EXPECT_EQ(r.top, step.expected.top) << "cursor x " << step.cursorX;
    EXPECT_EQ(r.bottom, step.expected.bottom) << "cursor x " << step.cursorX;
  }
  SendAtOnce({MouseInput({381, 200}, MOUSEEVENTF_LEFTUP)});
  PumpMessages();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(320, 200)), HTCLIENT) << "the centre is client area";
}

// While the frame moves its controls, the platform may hit-test the dialog at
// their new places (Wine 10 does): the edge dragged stays the one pressed
// until the release, whatever those hit tests answer.
TEST(SkinDialogFrame, TheCornerDraggedIsThePressedOneWhateverHitTestsComeBetween) {
  DragFrame frame;
  ASSERT_TRUE(frame.Show());
  TestDialog& dialog = frame.dialog;
  ASSERT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(397, 297)), HTBOTTOMRIGHT);
  frame.PressAt({397, 297});
  ASSERT_EQ(GetCapture(), dialog.m_hWnd);

  struct Step {
    POINT cursor;
    POINT hitTestAfter;  // where the platform hit-tests next, in screen coordinates
  } steps[] = {
      {{450, 330}, {250, 200}},  // the client area
      {{480, 350}, {101, 200}},  // the left edge
      {{420, 340}, {250, 200}},
      {{460, 380}, {250, 200}},
  };
  for (const Step& step : steps) {
    SetCursorPos(step.cursor.x, step.cursor.y);
    dialog.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    PumpMessages();
    const RECT r = WindowRect(dialog);
    EXPECT_EQ(r.left, 100) << "cursor " << step.cursor.x << "," << step.cursor.y;
    EXPECT_EQ(r.top, 100) << "cursor " << step.cursor.x << "," << step.cursor.y;
    EXPECT_EQ(r.right, step.cursor.x + 3) << "cursor " << step.cursor.x << "," << step.cursor.y;
    EXPECT_EQ(r.bottom, step.cursor.y + 3) << "cursor " << step.cursor.x << "," << step.cursor.y;
    dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(step.hitTestAfter.x, step.hitTestAfter.y));
  }
  SendAtOnce({MouseInput({460, 380}, MOUSEEVENTF_LEFTUP)});
  PumpMessages();
  EXPECT_EQ(GetCapture(), nullptr);
}

// Quick drags: the press, the moves and the release reach the platform before
// the dialog handles the press, and each pattern is repeated at once, as a
// hand repeats it. Moves and a release that came before the dialog took the
// capture went to the windows under the cursor, and a press soon after the
// last one at the same place is a double click; the frame still ends where
// the button went up, taken by the point it was pressed at.
TEST(SkinDialogFrame, QuickDragsEndAtTheReleaseKeepingTheGrabPoint) {
  struct Pattern {
    const char* what;
    POINT press;
    std::vector<POINT> moves;  // the button goes up at the last
    std::vector<POINT> after;  // moves after the release
    RECT expected;
  } patterns[] = {
      {"the corner out", {397, 297}, {{420, 310}, {450, 330}}, {}, {100, 100, 453, 333}},
      {"the corner out and back past the press", {397, 297}, {{450, 330}, {350, 260}}, {}, {100, 100, 353, 263}},
      {"the corner back only", {397, 297}, {{380, 290}, {350, 260}}, {}, {100, 100, 353, 263}},
      {"moves after a release inside do not count",
       {397, 297},
       {{380, 290}, {350, 260}},
       {{330, 250}, {500, 400}},
       {100, 100, 353, 263}},
      {"the top-left corner out and back", {102, 103}, {{60, 70}, {130, 140}}, {}, {128, 137, 400, 300}},
      {"the left edge, released outside", {101, 200}, {{50, 200}, {30, 250}}, {}, {29, 100, 400, 300}},
  };
  DragFrame frame;
  ASSERT_TRUE(frame.Show());
  TestDialog& dialog = frame.dialog;
  for (const Pattern& pattern : patterns) {
    for (int round = 1; round <= 5; ++round) {
      dialog.SetWindowPos(nullptr, 100, 100, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
      SetCursorPos(pattern.press.x, pattern.press.y);
      PumpMessages();
      std::vector<INPUT> inputs = {MouseInput(pattern.press, MOUSEEVENTF_LEFTDOWN)};
      for (const POINT& move : pattern.moves) inputs.push_back(MouseInput(move, 0));
      inputs.push_back(MouseInput(pattern.moves.back(), MOUSEEVENTF_LEFTUP));
      for (const POINT& move : pattern.after) inputs.push_back(MouseInput(move, 0));
      SendAtOnce(inputs);
      PumpUntil([] { return false; }, 50);
      const RECT r = WindowRect(dialog);
      EXPECT_TRUE(EqualRect(&r, &pattern.expected)) << pattern.what << ", round " << round << ": " << r.left << ","
                                                    << r.top << " - " << r.right << "," << r.bottom;
      EXPECT_EQ(GetCapture(), nullptr) << pattern.what << ", round " << round;
    }
  }
}

// A "ResizingMask" region grows with the window, except on a minimized size;
// controls follow their corner either way.
TEST(SkinDialogFrame, SizeMessagesStretchTheRegionAndMoveControls) {
  SkinFixture skin(
      L"[Framed]\r\nWindowtype=0\r\nTopParam=60,10,10,5,0,0\r\nLeftParam=8,20,14,4,0,0\r\n"
      L"BottomParam=60,10,30,5,0,0\r\nRightParam=9,20,20,6,0,0\r\nResizingMask=shape.bmp\r\n"
      L"[Framed/BUTTONS]\r\n1=close, 50, 2, 8, 6\r\n");  // a control in the top-right corner
  // 60 x 40 with a white 10 x 10 notch at the top-right corner.
  skin.Picture(L"shape.bmp", 60, 40,
               [](int x, int y) { return (x >= 50 && y < 10) ? RGB(255, 255, 255) : RGB(0, 0, 0); });
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Framed"));
  dialog.ApplySkin();
  const RECT applied = WindowRect(dialog);
  EXPECT_EQ(applied.right - applied.left, 60);
  EXPECT_EQ(applied.bottom - applied.top, 40);
  CRgn original = RectRegion(0, 0, 50, 40);
  CRgn lower = RectRegion(50, 10, 60, 40);
  CombineRgn(original, original, lower, RGN_OR);
  ASSERT_TRUE(EqualRgn(WindowRegion(dialog), original));

  dialog.swallowPositionChanges = true;  // the size messages below are the test's own
  dialog.SetWindowPos(nullptr, 0, 0, 100, 70, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  dialog.swallowPositionChanges = false;
  dialog.SendMessage(WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(100, 70));
  EXPECT_TRUE(EqualRgn(WindowRegion(dialog), original)) << "minimized: the region stays";
  RECT control = WindowRect(dialog.m_buttons[0]->ControlWindow());
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control), 2);
  EXPECT_EQ(control.left, 90) << "controls move even when minimized";
  EXPECT_EQ(control.top, 2);

  dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 70));
  // Split x 30 (bottom), split y 14 (left): the band left of the notch widens,
  // the notch side moves right; everything crossing y 14 grows downwards.
  CRgn stretched = RectRegion(0, 0, 90, 10);
  CRgn rest = RectRegion(0, 10, 100, 70);
  CombineRgn(stretched, stretched, rest, RGN_OR);
  EXPECT_TRUE(EqualRgn(WindowRegion(dialog), stretched));
}

TEST(SkinDialogWindow, NotificationsByIndexReachOnlyExistingControls) {
  SkinFixture skin(
      L"[Plain]\r\nWindowtype=0\r\n[Plain/BUTTONS]\r\n1=play,0,0,5,5\r\n"
      L"[Plain/TRACKBARINFO]\r\n1=volume,,,,,0,0,5,5\r\n"
      L"[Plain/TEXTINFO]\r\n1=Title,,0,0,0,0,0,0,0,0,0,5,5\r\n"
      L"[Plain/PROGRESSINFO]\r\n1=Seek,,0,0,5,5\r\n"
      L"[Plain/COMBOBOXINFO]\r\n1=Search,0,0,5,5,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,one,two,item text\r\n");
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Plain"));
  dialog.ApplySkin();
  dialog.m_comboBoxes[0]->SetCurSel(2);
  struct Case {
    const char* name;
    std::function<void()> call;
    const wchar_t* expected;  // null: nothing reaches the named notification
  } cases[] = {
      {"button 0", [&] { dialog.OnButtonClickedAt(0); }, L"button PLAY"},  // button names are upper-cased
      {"button 1", [&] { dialog.OnButtonClickedAt(1); }, nullptr},
      {"button -1", [&] { dialog.OnButtonClickedAt(-1); }, nullptr},
      {"slider 0", [&] { dialog.OnSliderChangedAt(0, 4, 30); }, L"slider VOLUME 4 30"},
      {"slider 7", [&] { dialog.OnSliderChangedAt(7, 4, 30); }, nullptr},
      {"label 0", [&] { dialog.OnLabelClickedAt(0); }, L"label Title"},
      {"label 1", [&] { dialog.OnLabelClickedAt(1); }, nullptr},
      {"progress 0", [&] { dialog.OnProgressChangedAt(0, 50); }, L"progress Seek 50"},
      {"progress -2", [&] { dialog.OnProgressChangedAt(-2, 50); }, nullptr},
      {"combo 0", [&] { dialog.OnComboSelChangedAt(0); }, L"combo Search 2 [item text]"},
      {"combo 1", [&] { dialog.OnComboSelChangedAt(1); }, nullptr},
  };
  for (const Case& c : cases) {
    dialog.events.clear();
    c.call();
    if (c.expected == nullptr) {
      EXPECT_TRUE(dialog.events.empty()) << c.name;
    } else {
      ASSERT_EQ(dialog.events.size(), 1u) << c.name;
      EXPECT_EQ(dialog.events[0], c.expected) << c.name;
    }
  }
}

TEST(SkinDialogWindow, LeftPressMovesTheWindowByItsCaption) {
  SkinFixture skin(L"[Plain]\r\nWindowtype=1\r\n");
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Plain"));
  // A client-area press must come back as a caption press with the same lParam. The test class
  // records it and ends it there; otherwise the system's moving loop would start and wait for a
  // mouse release.
  dialog.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34));
  // The wait ends with the first recorded press or after 1000 milliseconds; in the latter case the
  // size check below fails and the test does not hang.
  PumpUntil([&] { return !dialog.captionPresses.empty(); }, 1000);
  ASSERT_EQ(dialog.captionPresses.size(), 1u);
  EXPECT_EQ(dialog.captionPresses[0], MAKELPARAM(12, 34));
}

namespace {
// The timer belongs to no window, so the menu's own message loop dispatches it. It stops itself
// first so that it fires once, then closes the menu that is active on this thread.
void CALLBACK CloseMenuTimer(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  EndMenu();
}
}  // namespace

TEST(SkinDialogWindow, RightPressOpensTheContextMenuOnlyWithAMenuId) {
  SkinFixture skin(L"[Plain]\r\nWindowtype=1\r\n");
  struct Case {
    const char* name;
    WORD menuId;
    int opened;
  } cases[] = {{"no menu id", 0, 0}, {"menu resource", IDR_TEST_CONTEXT_MENU, 1}, {"missing resource", 999, 0}};
  for (const Case& c : cases) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Plain")) << c.name;
    dialog.SetWindowPos(nullptr, 10, 10, 100, 100, SWP_NOZORDER | SWP_SHOWWINDOW);
    dialog.SetContextMenuId(c.menuId);
    // The menu's own loop is ended from a timer, so nothing waits for a user.
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, &CloseMenuTimer);
    dialog.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    KillTimer(nullptr, timer);
    EXPECT_EQ(dialog.menusOpened, c.opened) << c.name;
  }
}

// Neither a skin file nor ApplySkin is needed: the tooltip window exists as soon as the dialog has
// been created, with an initial delay of 100 milliseconds.
TEST(SkinDialogWindow, TooltipIsTopmostAndAlwaysShown) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  ASSERT_TRUE(dialog.m_toolTip.IsWindow());
  EXPECT_NE(dialog.m_toolTip.GetStyle() & TTS_ALWAYSTIP, 0u);
  EXPECT_NE(dialog.m_toolTip.GetExStyle() & WS_EX_TOPMOST, 0u);
  EXPECT_EQ(dialog.m_toolTip.SendMessage(TTM_GETDELAYTIME, TTDT_INITIAL), 100);
  EXPECT_EQ(dialog.GetStyle() & WS_CAPTION, 0u) << "a framed window has no caption";
}

namespace {

// A 32 x 32 monochrome cursor file: hot spot (3, 4), an opaque black square.
std::string CursorFileBytes() {
  std::string file;
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>(value >> (8 * i)));
  };
  const std::uint32_t imageBytes = 40 + 8 + 128 + 128;
  put(0, 2), put(2, 2), put(1, 2);                           // header: a cursor file with one image
  put(32, 1), put(32, 1), put(0, 1), put(0, 1);              // 32 x 32, no palette count
  put(3, 2), put(4, 2), put(imageBytes, 4), put(6 + 16, 4);  // hot spot, size, offset
  put(40, 4), put(32, 4), put(64, 4), put(1, 2), put(1, 2);  // info header: height counts both masks
  put(0, 4), put(256, 4), put(0, 4), put(0, 4), put(2, 4), put(0, 4);
  put(0x000000, 4), put(0xFFFFFF, 4);  // palette: black, white
  file.append(128, '\0');              // colour bits: black
  file.append(128, '\0');              // mask bits: opaque
  return file;
}

}  // namespace

TEST(SkinDialogSkin, CursorFileOfTheSkinBecomesTheSkinCursor) {
  SkinFixture skin(L"[SKININFO]\r\nCursorFileName=arrow.cur\r\n[Plain]\r\nWindowtype=0\r\n");
  // The file lies next to the definition file, and the key gives just its name, so the name has to
  // be resolved against the skin's folder.
  WriteBinaryFile(skin.folder + L"\\arrow.cur", CursorFileBytes());
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Plain"));
  SetSkinCursor(nullptr);
  dialog.ApplySkin();
  ASSERT_NE(dialog.Cursor(), nullptr);
  EXPECT_NE(dialog.Cursor(), LoadCursorW(nullptr, IDC_HAND));
  EXPECT_EQ(GetSkinCursor(), dialog.Cursor());
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(dialog.Cursor(), &info));
  // The hot spot is read back from the cursor to prove that it came from the file and is not some
  // other default cursor.
  EXPECT_EQ(info.xHotspot, 3u);
  EXPECT_EQ(info.yHotspot, 4u);
  // GetIconInfo creates bitmaps that the caller must delete. A monochrome cursor has no colour
  // bitmap, so that handle can be null.
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
}

// A skin from anywhere may name any file of the user's: every name it gives
// is taken inside its folder, and one that climbs out of it opens nothing.
TEST(SkinDialogSkin, NamesThatLeaveTheSkinFolderOpenNothing) {
  for (const std::wstring way : {L"..\\outside\\", L"sub\\..\\..\\outside\\", L"../outside/", L".\\..\\outside\\"}) {
    const std::string what(way.begin(), way.end());
    std::wstring ini = L"[SKININFO]\r\nCursorFileName=" + way + L"arrow.cur\r\n" +
                       L"[Shape]\r\nWindowtype=1\r\nMaskNoAdvancedPanel=" + way + L"mask.bmp\r\n" +
                       L"[Resizing]\r\nWindowtype=0\r\nResizingMask=" + way + L"mask.bmp\r\n";
    const wchar_t* const pictureKeys[] = {L"Main", L"Over", L"Down", L"Disabled", L"NormalNoAdvancedPanel"};
    for (const wchar_t* key : pictureKeys) {
      ini += L"[" + std::wstring(key) + L"]\r\nWindowtype=0\r\n" + key + L"=" + way + L"secret.bmp\r\n";
    }
    SkinFixture skin(ini);
    const std::wstring outside = skin.scratch.Path() + L"outside";
    CreateDirectoryW(outside.c_str(), nullptr);
    SaveBitmapFile(MakeBitmap(200, 100, [](int, int) { return RGB(255, 0, 0); }), outside + L"\\secret.bmp");
    SaveBitmapFile(MakeBitmap(200, 100,
                              [](int x, int y) {
                                return (x >= 20 && x < 180 && y >= 10 && y < 90) ? RGB(0, 0, 0) : RGB(255, 255, 255);
                              }),
                   outside + L"\\mask.bmp");
    WriteBinaryFile(outside + L"\\arrow.cur", CursorFileBytes());

    for (const wchar_t* key : pictureKeys) {
      EXPECT_FALSE(CSkinDialog::CanUseSkin(skin.file, key)) << what << key;
      TestDialog dialog;
      ASSERT_TRUE(dialog.Open(skin.file, key)) << what << key;
      dialog.ApplySkin();
      EXPECT_EQ(dialog.MainImage(), nullptr) << what << key;
      EXPECT_EQ(dialog.OverImage(), nullptr) << what << key;
      EXPECT_EQ(dialog.DownImage(), nullptr) << what << key;
      EXPECT_EQ(dialog.DisabledImage(), nullptr) << what << key;
    }
    {
      TestDialog dialog;
      ASSERT_TRUE(dialog.Open(skin.file, L"Shape")) << what;
      dialog.SetWindowPos(nullptr, 50, 60, 140, 90, SWP_NOZORDER | SWP_NOACTIVATE);
      SetSkinCursor(nullptr);
      dialog.ApplySkin();
      const RECT r = WindowRect(dialog);
      EXPECT_EQ(r.right - r.left, 140) << what << "the mask's size";
      EXPECT_TRUE(WindowRegion(dialog).IsNull()) << what << "the mask's shape";
      EXPECT_EQ(dialog.Cursor(), LoadCursorW(nullptr, IDC_HAND)) << what << "the cursor file";
    }
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, L"Resizing")) << what;
    dialog.ApplySkin();
    EXPECT_TRUE(WindowRegion(dialog).IsNull()) << what << "the resizing mask";
  }
}

TEST(SkinDialogSkin, DialogThatBecameTheFontBaseStopsBeingItWhenDestroyed) {
  SkinFixture skin(L"[FONTSINFO]\r\n1=Title,12,700,Tahoma\r\n[Plain]\r\nWindowtype=0\r\n");
  // The main window and the skin path are shared by the whole process. Both are reset so that
  // values left by earlier tests cannot decide the result.
  SetMainWindow(nullptr);
  CurrentSkinFile() = L"";
  TestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Plain"));
  const HWND window = dialog.m_hWnd;
  EXPECT_EQ(GetMainWindow(), window);
  // Destroying the window must also clear the shared handle; otherwise later code would go on
  // using a window that is gone.
  dialog.DestroyWindow();
  EXPECT_EQ(GetMainWindow(), nullptr);
}

TEST(SkinDialogFrame, BackgroundPictureAndColourChoices) {
  SkinFixture skin(
      L"[Shape]\r\nWindowtype=1\r\nMain=main.bmp\r\nNormalNoAdvancedPanel=normal.bmp\r\n"
      L"[Bare]\r\nWindowtype=0\r\nBKColor=10,20,30\r\n");
  skin.Picture(L"main.bmp", 40, 30, [](int, int) { return RGB(200, 0, 0); });
  skin.Picture(L"normal.bmp", 40, 30, [](int, int) { return RGB(0, 200, 0); });
  const struct {
    const char* what;
    const wchar_t* section;
    bool advancedPanel;
    COLORREF expected;
  } cases[] = {
      {"fixed shape without the advanced panel: NormalNoAdvancedPanel", L"Shape", false, RGB(0, 200, 0)},
      {"fixed shape with the advanced panel: Main", L"Shape", true, RGB(200, 0, 0)},
      {"framed without Main: BKColor", L"Bare", false, RGB(10, 20, 30)},
  };
  for (const auto& c : cases) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, c.section)) << c.what;
    dialog.ApplySkin();
    dialog.SetAdvancedPanel(c.advancedPanel);
    dialog.SetWindowPos(nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CPixelCanvas canvas(40, 30, RGB(1, 1, 1));
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
    EXPECT_EQ(canvas.Pixel(20, 15), c.expected) << c.what << ": " << DescribeColour(canvas.Pixel(20, 15));
  }
}

TEST(SkinDialogFrame, TextItemsArePaintedAndRepaintsDoNotPileUp) {
  SkinFixture skin(
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nTopParam=60,10,20,5,40,5\r\n"
      L"[Framed/STRINGSINFO]\r\n1=MMMM, 4, 20, 56, 40, 14, 700, 0, 255, 255, 0\r\n"
      L"[Shape]\r\nWindowtype=1\r\nMain=main.bmp\r\n"
      L"[Shape/STRINGSINFO]\r\n1=MMMM, 4, 20, 56, 40, 14, 700, 0, 255, 255, 0\r\n");
  skin.Picture(L"main.bmp", 60, 50, [](int, int) { return RGB(0, 0, 90); });
  const auto textPixels = [](const CPixelCanvas& canvas) {
    int count = 0;
    for (int y = 20; y < 40; ++y)
      for (int x = 4; x < 56; ++x) count += canvas.Pixel(x, y) != RGB(0, 0, 90);
    return count;
  };
  for (const wchar_t* section : {L"Framed", L"Shape"}) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, section));
    dialog.ApplySkin();
    dialog.SetWindowPos(nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CPixelCanvas canvas(60, 50);
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
    EXPECT_GT(textPixels(canvas), 20) << "the text is painted";
    // Another text in the same place: nothing of the first may remain.
    dialog.m_textItems[0]->text = L"";
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
    EXPECT_EQ(textPixels(canvas), 0) << "the previous text is gone";
  }
}

// A skin's text format may ask DrawText to write the cut text back into the
// string (DT_MODIFYSTRING with DT_END_ELLIPSIS, 0x18020): the item's text must
// come through every paint as the skin gave it.
TEST(SkinDialogFrame, ATextItemKeepsItsTextWhenItsFormatAsksToModifyIt) {
  SkinFixture skin(
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nTopParam=60,10,20,5,40,5\r\n"
      L"[Framed/STRINGSINFO]\r\n1=A text far too long for its place, 4, 20, 40, 16, 10, 400, 98336, 255, 255, 0\r\n"
      L"[Shape]\r\nWindowtype=1\r\nMain=main.bmp\r\n"
      L"[Shape/STRINGSINFO]\r\n1=A text far too long for its place, 4, 20, 40, 16, 10, 400, 98336, 255, 255, 0\r\n");
  skin.Picture(L"main.bmp", 60, 50, [](int, int) { return RGB(0, 0, 90); });
  for (const wchar_t* section : {L"Framed", L"Shape"}) {
    TestDialog dialog;
    ASSERT_TRUE(dialog.Open(skin.file, section));
    dialog.ApplySkin();
    dialog.SetWindowPos(nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(dialog.m_textItems.size(), 1u);
    const std::wstring text = dialog.m_textItems[0]->text;
    ASSERT_NE(text.find(L"far too long"), std::wstring::npos);
    CPixelCanvas canvas(60, 50);
    dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()));
    EXPECT_EQ(dialog.m_textItems[0]->text, text) << section;
  }
}
