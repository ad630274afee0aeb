// The window behaviour of a module dialog: its size and place from the skin,
// its minimum tracking size, repainting after a size change, the view
// operations that reach the window, and a dialog inside a parent window.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ModuleDialogFixture.h"
#include "PixelCanvas.h"
#include "TestPaths.h"
#include "WindowCapture.h"

namespace {

RECT ClientRectIn(HWND window, HWND parent) {
  RECT rect = {};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// What the screen shows at a client point, once what was drawn got there.
COLORREF ScreenPixelOfClient(HWND window, int x, int y) {
  PumpMessages();
  Sleep(100);
  PumpMessages();
  POINT point = {x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// A framed section as large as its 300 x 200 Main picture: a 30-pixel top
// strip, 8-pixel sides, a 10-pixel bottom, every strip with one pattern. The
// right strip is red, the rest grey; the inside is filled blue.
const wchar_t kFramedSection[] =
    L"[Framed]\r\nWindowtype=0\r\nMain=framed.bmp\r\nOtherColor=0,0,255\r\n"
    L"TopParam=300,30,40,20,0,0\r\nLeftParam=8,160,60,20,0,0\r\n"
    L"BottomParam=300,10,40,20,0,0\r\nRightParam=8,160,60,20,0,0\r\n";

}  // namespace

// "InitSize" is the size of the client area, the skin's whole window; the
// system's caption and frame of this dialog lie round it. So the skin applied
// again (a skin switch) leaves the dialog as large as it was.
TEST_F(ModuleDialogFixture, TheInitialSizeSizesTheWindowWhereItIs) {
  TestModuleDialog& d = Open();
  const RECT opened = d.GetWindowRect();
  d.SetWindowPos(nullptr, 300, 200, 50, 50, SWP_NOZORDER | SWP_NOACTIVATE);
  d.LoadSkin(L"Player");
  const RECT window = d.GetWindowRect();
  EXPECT_EQ(window.left, 300);
  EXPECT_EQ(window.top, 200);
  EXPECT_EQ(d.GetClientRect().right, 400) << "\"InitSize\" 10,20,400,300 gives the width";
  EXPECT_EQ(d.GetClientRect().bottom, 300);
  EXPECT_EQ(window.right - window.left, opened.right - opened.left) << "as large as it opened";
  EXPECT_EQ(window.bottom - window.top, opened.bottom - opened.top);
}

TEST_F(ModuleDialogFixture, AFramedDialogCannotBeMadeSmallerThanItsFrame) {
  WriteSkin(std::wstring(kPlayerSkin) + kFramedSection);
  SaveBitmapFile(MakeBitmap(300, 200, [](int x, int) { return x >= 292 ? RGB(255, 0, 0) : RGB(128, 128, 128); }),
                 skinFolder + L"framed.bmp");
  TestModuleDialog& d = Open(L"Framed");
  MINMAXINFO info = {};
  d.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  // Top: first 40 + end 300 - 20 - 40; sides: 30 + first 60 - 30 + pattern 20
  // + end 190 - 20 - 60 + 10.
  EXPECT_EQ(info.ptMinTrackSize.x, 280);
  EXPECT_EQ(info.ptMinTrackSize.y, 200);
}

TEST_F(ModuleDialogFixture, ASizeChangeRepaintsTheWholeDialog) {
  WriteSkin(std::wstring(kPlayerSkin) + kFramedSection);
  SaveBitmapFile(MakeBitmap(300, 200, [](int x, int) { return x >= 292 ? RGB(255, 0, 0) : RGB(128, 128, 128); }),
                 skinFolder + L"framed.bmp");
  TestModuleDialog& d = Open(L"Framed");
  // The skin's frame alone, as large as the window.
  d.ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
  d.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  const RECT client = d.GetClientRect();
  ASSERT_EQ(ScreenPixelOfClient(d, client.right - 4, 100), RGB(255, 0, 0)) << "the right strip";
  const RECT window = d.GetWindowRect();
  d.SetWindowPos(nullptr, 0, 0, window.right - window.left + 60, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Where the right strip was is inside now; the strip moved to the new edge.
  const COLORREF inside = ScreenPixelOfClient(d, client.right - 4, 100);
  EXPECT_EQ(inside, RGB(0, 0, 255)) << DescribeColour(inside);
  EXPECT_EQ(ScreenPixelOfClient(d, client.right + 56, 100), RGB(255, 0, 0));
}

TEST_F(ModuleDialogFixture, NotifyWithTheRefreshCodeRereadsTheSkin) {
  TestModuleDialog& d = Open();
  std::wstring moved = kPlayerSkin;
  const std::wstring stop = L"5=stop, 210, 10, 40, 20";
  moved.replace(moved.find(stop), stop.size(), L"5=stop, 230, 40, 40, 20");
  WriteTextFile(skinFolder + L"skin.ini", moved);
  ITorvaAppModuleView& view = d;
  view.Notify(nullptr, WM_APP + 2002);
  const RECT place = ClientRectIn(*d.m_buttons[4], d);
  EXPECT_EQ(place.left, 230);
  EXPECT_EQ(place.top, 40);
}

TEST_F(ModuleDialogFixture, PreTranslationThroughTheViewHandlesTheDialogsKeys) {
  TestModuleDialog& d = Open();
  ITorvaAppModuleView& view = d;
  MSG tab = {d.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_TRUE(view.OnParentMessage(nullptr, WM_APP + 2003, 0, reinterpret_cast<LPARAM>(&tab)))
      << "the dialog's keyboard interface takes Tab";
  MSG other = {d.m_hWnd, WM_NULL, 0, 0, 0, {0, 0}};
  EXPECT_FALSE(view.OnParentMessage(nullptr, WM_APP + 2003, 0, reinterpret_cast<LPARAM>(&other)));
}

// A host hands the messages to the view; the controls under the dialog see
// them before its keyboard interface, as in the framework's own loop: Enter
// in a combo box's edit commits the typed text.
TEST_F(ModuleDialogFixture, PreTranslationThroughTheViewReachesTheControlsFirst) {
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Typing]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
      L"[Typing/COMBOBOXINFO]\r\n1=Genre, 10, 10, 120, 22, groupGenre, 0,0,0, 0,0,0, 255,255,255, 0,0,0, "
      L"0,0,0, 0,0,0, 0, , 6, 3, 90, 16\r\n";
  WriteSkin(ini);
  TestModuleDialog& d = Open(L"Typing");
  const HWND edit = FindWindowExW(*d.m_comboBoxes[0], nullptr, L"Edit", nullptr);
  ASSERT_NE(edit, nullptr);
  SetWindowTextW(edit, L"Rock");
  PumpMessages();
  d.executed.clear();
  ITorvaAppModuleView& view = d;
  MSG enter = {edit, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  EXPECT_TRUE(view.OnParentMessage(nullptr, WM_APP + 2003, 0, reinterpret_cast<LPARAM>(&enter)));
  ASSERT_EQ(d.executed.size(), 1u);
  EXPECT_EQ(d.executed[0].name, L"Genre");
  EXPECT_EQ(d.executed[0].valueText, L"Rock") << "the typed text, committed";
}

TEST_F(ModuleDialogFixture, ShowingTheDialogBringsItToTheForeground) {
  TestModuleDialog& d = Open();
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 600, 600, 60, 60, nullptr, nullptr,
                               nullptr, nullptr);
  TestExecutive& executive = d;
  const struct {
    const char* what;
    std::function<void()> show;
  } cases[] = {
      {"the window command \"show\"", [&d] { d.HandleWindowCommand(L"this.show"); }},
      {"the command named like the section",
       [&d, &executive] {
         executive.SetCommandValue(L"Player", SW_SHOW, FALSE);
         d.RefreshCommandUI(L"Player");
       }},
  };
  for (const auto& c : cases) {
    SetForegroundWindow(other);
    PumpMessages();
    ASSERT_EQ(GetForegroundWindow(), other) << c.what;
    c.show();
    PumpMessages();
    EXPECT_EQ(GetForegroundWindow(), d.m_hWnd) << c.what;
  }
  DestroyWindow(other);
}

TEST_F(ModuleDialogFixture, DestroyingTheDialogClearsTheControlsRecordsFirst) {
  std::wstring ini = kPlayerSkin;
  ini += L"[Player/BUTTONSEX]\r\n1=stop, , , 1\r\n";
  WriteSkin(ini);
  TestModuleDialog& d = Open();
  // What the stop button's user data holds when it gets its WM_DESTROY.
  static HWND s_watched = nullptr;
  static LONG_PTR s_dataAtDestroy = -1;
  struct Watch {
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
      const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
      if (code == HC_ACTION && call->hwnd == s_watched && call->message == WM_DESTROY) {
        s_dataAtDestroy = GetWindowLongPtrW(call->hwnd, GWLP_USERDATA);
      }
      return CallNextHookEx(nullptr, code, wParam, lParam);
    }
  };
  s_watched = *d.m_buttons[4];
  ASSERT_NE(GetWindowLongPtrW(s_watched, GWLP_USERDATA), 0);
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &Watch::Hook, nullptr, GetCurrentThreadId());
  d.DestroyWindow();
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(s_dataAtDestroy, 0) << "no control points at a deleted record";
}

TEST_F(ModuleDialogFixture, ADialogMadeInsideAParentKeepsItsMargins) {
  HWND parent = CreateWindowExW(0, L"STATIC", L"parent", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 100, 100, 500, 400,
                                nullptr, nullptr, nullptr, nullptr);
  dialog = std::make_unique<TestModuleDialog>();
  TestModuleDialog& d = *dialog;
  d.SetConfig(module.Config());
  ASSERT_TRUE(d.CreateInParent(parent, RECT{10, 20, 310, 220}));
  EXPECT_EQ(GetParent(d), parent);
  EXPECT_NE(d.GetStyle() & WS_CHILD, 0u);
  EXPECT_EQ(d.GetStyle() & (WS_POPUP | WS_CAPTION), 0u);
  RECT place = ClientRectIn(d, parent);
  const RECT asked = {10, 20, 310, 220};
  EXPECT_TRUE(EqualRect(&place, &asked));

  // With fitting on, a size change of the parent keeps the four margins.
  d.FitToParent(true);
  SetWindowPos(parent, nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER);
  ITorvaAppModuleView& view = d;
  view.OnParentMessage(parent, WM_SIZE, 0, MAKELPARAM(600, 500));
  place = ClientRectIn(d, parent);
  const RECT fitted = {10, 20, 410, 320};
  EXPECT_TRUE(EqualRect(&place, &fitted))
      << place.left << "," << place.top << "," << place.right << "," << place.bottom;
  d.DestroyWindow();
  DestroyWindow(parent);
}
