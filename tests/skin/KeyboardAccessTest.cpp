// A skinned dialog used from the keyboard alone: real key messages through
// the message loop move the focus in tab order, press buttons, move sliders,
// seek progress bars and open combo boxes' lists, and a focus cue shows once
// the keyboard was used. A dialog that asks for no keyboard access behaves
// as it always did.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "KeyboardDialogFixture.h"
#include "PixelCanvas.h"
#include "SkinListPopup.h"
#include "TestPaths.h"

using namespace nsSkin;

namespace {

struct KeyboardFixture : ::testing::Test {
  KeyboardSkin skin;
  CKeyboardDialog dialog;
  void Open(const wchar_t* section, bool moduleKeyboard = false) {
    ASSERT_TRUE(dialog.Open(skin.skin.file, section, moduleKeyboard));
  }
  // The names Tab (or Shift+Tab) reaches, count presses in a row.
  std::vector<std::wstring> Walk(int count, bool backwards = false) {
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) {
      PressKey(VK_TAB, backwards);
      names.push_back(dialog.FocusedName());
    }
    return names;
  }
};

// The control's client area as it paints it.
COLORREF PrintedPixel(HWND control, int x, int y) {
  RECT client = {};
  GetClientRect(control, &client);
  CPixelCanvas canvas(client.right, client.bottom, RGB(1, 2, 3));
  SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
  return canvas.Pixel(x, y);
}

// The dialog's Main picture at a point of a control's client area.
COLORREF MainPictureAt(HWND control, int x, int y) {
  POINT point = {x, y};
  MapWindowPoints(control, GetParent(control), &point, 1);
  return RGB(point.x, point.y, 7);
}

bool HasTabStop(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0; }

LONG g_faults = 0;
LONG WINAPI CountFault(EXCEPTION_POINTERS* exception) {
  if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) ++g_faults;
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

TEST_F(KeyboardFixture, TabWalksTheControlsInReadingOrderFromTheFirst) {
  Open(L"Keys");
  EXPECT_EQ(dialog.FocusedName(), L"CLOSE") << "the first of the tab order has the focus";
  // Labels and a bar that cannot be sought are passed by; an editable combo
  // box is entered at its edit, and Tab goes round.
  const std::vector<std::wstring> expected = {L"PREV", L"PLAY",  L"MUTE",  L"BALANCE", L"VOLUME", L"seek", L"SEARCH",
                                              L"CODE", L"SHOWN", L"SONGS", L"Genre",   L"Find",   L"CLOSE"};
  EXPECT_EQ(Walk(13), expected);
  EXPECT_EQ(Focus(), dialog.m_buttons[3]->ControlWindow());
  EXPECT_EQ(Walk(2, true), (std::vector<std::wstring>{L"Find", L"Genre"})) << "Shift+Tab goes back round";
  EXPECT_EQ(Focus(), dialog.m_comboBoxes[0]->ControlWindow());
  Walk(1, true);
  Walk(2);
  EXPECT_EQ(Focus(), dialog.m_comboBoxes[1]->GetEdit()->m_hWnd) << "the editable combo box's edit";

  // A disabled or hidden control takes no stop; an edit is entered with its text selected.
  dialog.m_buttons[0]->EnableWindow(FALSE);
  dialog.m_sliders[1]->ShowWindow(SW_HIDE);
  dialog.m_buttons[1]->SetFocus();
  EXPECT_EQ(Walk(3), (std::vector<std::wstring>{L"MUTE", L"VOLUME", L"seek"}));
  Walk(1);
  DWORD start = 1, end = 0;
  SendMessageW(Focus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(dialog.FocusedName(), L"SEARCH");
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 5u) << "\"hello\" selected";
}

TEST_F(KeyboardFixture, ArrowsWalkBetweenButtons) {
  Open(L"Keys");
  dialog.m_buttons[1]->SetFocus();  // prev
  const struct {
    WORD key;
    const wchar_t* then;
  } steps[] = {{VK_RIGHT, L"PLAY"}, {VK_DOWN, L"MUTE"}, {VK_LEFT, L"PLAY"}, {VK_UP, L"PREV"}, {VK_UP, L"CLOSE"}};
  for (const auto& step : steps) {
    PressKey(step.key);
    EXPECT_EQ(dialog.FocusedName(), step.then) << "key " << step.key;
  }
  EXPECT_TRUE(dialog.heard.empty()) << "moving presses nothing";
}

TEST_F(KeyboardFixture, TheSkinCanGiveTheOrder) {
  Open(L"Ordered");
  EXPECT_EQ(dialog.FocusedName(), L"SONGS");
  EXPECT_EQ(Walk(4), (std::vector<std::wstring>{L"PLAY", L"Genre", L"CLOSE", L"PREV"}));
}

TEST_F(KeyboardFixture, TheModuleCanTurnKeyboardAccessOn) {
  Open(L"Plain", true);
  EXPECT_TRUE(dialog.HasKeyboardAccess());
  EXPECT_EQ(dialog.FocusedName(), L"CLOSE");
  EXPECT_EQ(Walk(2), (std::vector<std::wstring>{L"PREV", L"PLAY"}));
  // And off again: the skin of "Plain" asks for nothing.
  dialog.EnableKeyboardAccess(false);
  EXPECT_FALSE(dialog.HasKeyboardAccess());
  EXPECT_FALSE(HasTabStop(*dialog.m_buttons[0]));
  dialog.EnableKeyboardAccess(true);
  EXPECT_TRUE(HasTabStop(*dialog.m_buttons[0]));
}

// Without keyboard access nothing of this works: the skins of the product
// were made for the mouse, and modules rely on their dialogs as they are.
TEST_F(KeyboardFixture, WithoutKeyboardAccessKeysDoWhatTheyAlwaysDid) {
  Open(L"Plain");
  EXPECT_FALSE(dialog.HasKeyboardAccess());
  for (const auto* control : {static_cast<CSkinControlInfo*>(dialog.m_buttons[0].get()),
                              static_cast<CSkinControlInfo*>(dialog.m_sliders[0].get()),
                              static_cast<CSkinControlInfo*>(dialog.m_progressBars[0].get()),
                              static_cast<CSkinControlInfo*>(dialog.m_edits[0].get()),
                              static_cast<CSkinControlInfo*>(dialog.m_listBoxes[0].get()),
                              static_cast<CSkinControlInfo*>(dialog.m_comboBoxes[0].get())}) {
    EXPECT_FALSE(HasTabStop(control->ControlWindow())) << control->m_name;
  }
  dialog.m_buttons[0]->SetFocus();
  PressKey(VK_SPACE);
  dialog.m_sliders[0]->SetFocus();
  PressKey(VK_RIGHT);
  PressKey(VK_END);
  dialog.m_progressBars[0]->SetFocus();
  PressKey(VK_RIGHT);
  dialog.m_comboBoxes[0]->SetFocus();
  PressAltKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_EQ(dialog.m_sliders[0]->GetPos(), 50);
  EXPECT_EQ(dialog.m_progressBars[0]->GetPosition(), 0u);
  EXPECT_EQ(dialog.m_comboBoxes[0]->GetDropDownList(), nullptr);
  EXPECT_TRUE(dialog.heard.empty());
  dialog.m_buttons[0]->SetFocus();
  PressKey(VK_TAB);
  const HWND play = *dialog.m_buttons[0];
  EXPECT_EQ(PrintedPixel(play, 0, 0), MainPictureAt(play, 0, 0)) << "no focus cue";
}

TEST_F(KeyboardFixture, SpaceAndEnterPressAButtonWithItsPictureAndClickIt) {
  Open(L"Keys");
  CSkinButton& play = *dialog.m_buttons[0];
  for (const WORD key : {VK_SPACE, VK_RETURN}) {
    dialog.heard.clear();
    play.SetFocus();
    KeyDown(key);
    EXPECT_EQ(play.GetState(), core::kButtonPressed) << "key " << key;
    EXPECT_EQ(PrintedPixel(play, 15, 10), RGB(75, 20, 150)) << "the Down picture, key " << key;
    KeyDown(key, true);
    EXPECT_TRUE(dialog.heard.empty()) << "a click is the key's release, key " << key;
    KeyUp(key);
    EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"button PLAY"})) << "one click, key " << key;
    EXPECT_NE(play.GetState(), core::kButtonPressed) << "key " << key;
    EXPECT_TRUE(dialog.IsWindow()) << "Enter is the button's, not the dialog's OK";
  }
}

TEST_F(KeyboardFixture, KeysMoveASliderAndReportAsADrag) {
  Open(L"Keys");
  const struct {
    const char* what;
    int slider, start;
    WORD key;
    int expected;
  } cases[] = {
      {"right a line", 0, 50, VK_RIGHT, 51},
      {"left a line", 0, 50, VK_LEFT, 49},
      {"up a line", 0, 50, VK_UP, 51},
      {"down a line", 0, 50, VK_DOWN, 49},
      {"Page Up a fifth of the range", 0, 50, VK_PRIOR, 70},
      {"Page Down", 0, 50, VK_NEXT, 30},
      {"Home to the minimum", 0, 50, VK_HOME, 0},
      {"End to the maximum", 0, 50, VK_END, 100},
      {"no further than the maximum", 0, 100, VK_RIGHT, 100},
      {"a vertical slider: up is towards its top, the maximum", 1, 20, VK_UP, 21},
      {"a vertical slider's page", 1, 20, VK_NEXT, 12},
  };
  for (const auto& c : cases) {
    CSkinSlider& slider = *dialog.m_sliders[c.slider];
    slider.SetPosition(c.start);
    slider.SetFocus();
    dialog.heard.clear();
    PressKey(c.key);
    EXPECT_EQ(slider.GetPos(), c.expected) << c.what;
    const std::wstring at = L"slider " + slider.m_name + L" ";
    const std::vector<std::wstring> reports = c.expected == c.start
                                                  ? std::vector<std::wstring>{}
                                                  : std::vector<std::wstring>{at + L"4 " + std::to_wstring(c.expected),
                                                                              at + L"8 " + std::to_wstring(c.expected)};
    EXPECT_EQ(dialog.heard, reports) << c.what;
  }
}

TEST_F(KeyboardFixture, KeysSeekASeekableProgressBar) {
  Open(L"Keys");
  CSkinProgress& seek = *dialog.m_progressBars[0];
  const struct {
    const char* what;
    unsigned start, limit;
    WORD key;
    unsigned expected;
  } cases[] = {
      {"right a hundredth", 0, 0, VK_RIGHT, 1},
      {"Page Up a tenth", 40, 0, VK_PRIOR, 50},
      {"left", 40, 0, VK_LEFT, 39},
      {"Home", 40, 0, VK_HOME, 0},
      {"End", 40, 0, VK_END, 100},
      {"no further than the limit", 40, 60, VK_END, 60},
  };
  for (const auto& c : cases) {
    seek.SetLimit(0);
    seek.SetPosition(c.start);
    seek.SetLimit(c.limit);
    seek.SetFocus();
    dialog.heard.clear();
    PressKey(c.key);
    EXPECT_EQ(seek.GetPosition(), c.expected) << c.what;
    EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"progress seek " + std::to_wstring(c.expected)})) << c.what;
  }
  CSkinProgress& level = *dialog.m_progressBars[1];
  EXPECT_FALSE(HasTabStop(level)) << "a bar that cannot be sought";
  level.SetFocus();
  dialog.heard.clear();
  PressKey(VK_END);
  EXPECT_EQ(level.GetPosition(), 0u);
  EXPECT_TRUE(dialog.heard.empty());
}

TEST_F(KeyboardFixture, AltDownOpensAComboBoxListThatTheArrowsWalk) {
  Open(L"Keys");
  CSkinComboBox& genre = *dialog.m_comboBoxes[0];
  genre.SetFocus();
  // A plain combo box steps through its items, from none to the first.
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"combo Genre 0 [Jazz]", L"combo Genre 1 [Rock]"}));
  dialog.heard.clear();
  PressAltKey(VK_DOWN);
  CSkinListPopup* list = genre.GetDropDownList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->FollowsKeyboard());
  EXPECT_EQ(list->GetHighlightedItem(), 1) << "the highlight starts at the current item";
  EXPECT_EQ(Focus(), list->m_hWnd);
  PressKey(VK_DOWN);
  EXPECT_EQ(list->GetHighlightedItem(), 2);
  PressKey(VK_DOWN);
  EXPECT_EQ(list->GetHighlightedItem(), 2) << "the last item stays highlighted";
  PressKey(VK_HOME);
  EXPECT_EQ(list->GetHighlightedItem(), 0);
  PressKey(VK_RETURN);
  PumpUntil([&] { return !dialog.heard.empty(); });
  EXPECT_EQ(genre.GetDropDownList(), nullptr);
  EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"combo Genre 0 [Jazz]"}));
  EXPECT_EQ(Focus(), genre.m_hWnd) << "the focus comes back";

  // An editable one from its edit; F4 opens and closes as well. Its items
  // are what its history holds.
  CSkinComboBox& find = *dialog.m_comboBoxes[1];
  const ScratchFolder scratch;
  WriteTextFile(scratch.Path() + L"history", L"One\r\nTwo\r\n");
  find.SetHistoryFilePath(scratch.Path() + L"history");
  find.GetEdit()->SetFocus();
  PressAltKey(VK_DOWN);
  ASSERT_NE(find.GetDropDownList(), nullptr);
  PressKey(VK_F4);
  PumpMessages();
  EXPECT_EQ(find.GetDropDownList(), nullptr);
  find.GetEdit()->SetFocus();
  PressKey(VK_F4);
  EXPECT_NE(find.GetDropDownList(), nullptr);
}

TEST_F(KeyboardFixture, TheFocusCueShowsOnlyAfterTheKeyboardWasUsed) {
  Open(L"Keys");
  const HWND close = *dialog.m_buttons[3];
  ASSERT_EQ(Focus(), close);
  EXPECT_EQ(PrintedPixel(close, 0, 0), MainPictureAt(close, 0, 0)) << "focused, but no key used yet";
  EXPECT_NE(SendMessageW(close, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);
  PressKey(VK_SPACE);
  EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"button CLOSE"}));
  EXPECT_EQ(PrintedPixel(close, 0, 0), MainPictureAt(close, 0, 0)) << "a press is no move: still no cue";

  PressKey(VK_TAB);
  const HWND prev = *dialog.m_buttons[1];
  ASSERT_EQ(Focus(), prev);
  EXPECT_EQ(SendMessageW(prev, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS, 0);
  // The skin's colour, two pixels wide, inside the control.
  for (const POINT p : {POINT{0, 0}, POINT{1, 1}, POINT{29, 19}, POINT{15, 0}}) {
    EXPECT_EQ(PrintedPixel(prev, p.x, p.y), kCueColour) << p.x << "," << p.y;
  }
  EXPECT_EQ(PrintedPixel(prev, 2, 2), MainPictureAt(prev, 2, 2));
  EXPECT_EQ(PrintedPixel(close, 0, 0), MainPictureAt(close, 0, 0)) << "the cue went with the focus";
  // Sliders and list boxes show it too.
  dialog.m_sliders[0]->SetFocus();
  EXPECT_EQ(PrintedPixel(*dialog.m_sliders[0], 0, 0), kCueColour);
}

TEST_F(KeyboardFixture, WithoutTheSkinsColourTheCueIsTheSystemsFocusRectangle) {
  Open(L"Ordered");
  PressKey(VK_TAB);  // from the list box to play
  const HWND play = *dialog.m_buttons[0];
  ASSERT_EQ(Focus(), play);
  EXPECT_EQ(PrintedPixel(play, 0, 0), MainPictureAt(play, 0, 0)) << "at the edge: the picture";
  int dotted = 0;
  for (int x = 1; x < 29; ++x) dotted += PrintedPixel(play, x, 1) != MainPictureAt(play, x, 1) ? 1 : 0;
  EXPECT_GE(dotted, 10) << "a dotted line a pixel inside";
}

// Skinning again (another skin, another language) makes every control anew:
// the control that had the focus has it again. Nothing on the way meets a
// control half gone, also when the focus goes to the dialog as a control of
// a hidden dialog goes.
TEST_F(KeyboardFixture, RebuildingGivesTheFocusBackToItsControl) {
  Open(L"Keys");
  dialog.m_comboBoxes[0]->SetFocus();
  const HWND before = *dialog.m_comboBoxes[0];
  dialog.ApplySkin();
  PumpMessages();
  EXPECT_NE(static_cast<HWND>(*dialog.m_comboBoxes[0]), before) << "made anew";
  EXPECT_EQ(dialog.FocusedName(), L"Genre");

  // The platform would swallow a fault inside a message: it is counted here.
  g_faults = 0;
  dialog.ShowWindow(SW_HIDE);
  dialog.m_comboBoxes[0]->SetFocus();
  ASSERT_EQ(Focus(), *dialog.m_comboBoxes[0]);
  void* handler = AddVectoredExceptionHandler(1, CountFault);
  dialog.ApplySkin();
  PumpMessages();
  RemoveVectoredExceptionHandler(handler);
  EXPECT_EQ(g_faults, 0);
  EXPECT_TRUE(dialog.m_comboBoxes[0]->IsWindow());
}
