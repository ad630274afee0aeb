// A skinned dialog as a screen reader meets it: every control's client
// object, asked for as assistive technology asks (AccessibleObjectFromWindow,
// WM_GETOBJECT), answers a name, a role, a state and a value as the system's
// own control of its kind does; lists hold their items as children; default
// actions run what a click runs; and the platform hears of every change.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <string>
#include <vector>

#include "KeyboardDialogFixture.h"
#include "PixelCanvas.h"
#include "SkinDialogAccess.h"
#include "SkinListPopup.h"

using namespace nsSkin;

namespace {

struct ScreenReaderFixture : ::testing::Test {
  KeyboardSkin skin;
  CKeyboardDialog dialog;
  void Open(const wchar_t* section) { ASSERT_TRUE(dialog.Open(skin.skin.file, section)); }
};

std::wstring StateText(long state) {
  std::wstring text;
  const struct {
    long flag;
    const wchar_t* name;
  } flags[] = {{STATE_SYSTEM_UNAVAILABLE, L"unavailable"}, {STATE_SYSTEM_SELECTED, L"selected"},
               {STATE_SYSTEM_FOCUSED, L"focused"},         {STATE_SYSTEM_PRESSED, L"pressed"},
               {STATE_SYSTEM_CHECKED, L"checked"},         {STATE_SYSTEM_READONLY, L"read-only"},
               {STATE_SYSTEM_HOTTRACKED, L"hot"},          {STATE_SYSTEM_EXPANDED, L"expanded"},
               {STATE_SYSTEM_COLLAPSED, L"collapsed"},     {STATE_SYSTEM_INVISIBLE, L"invisible"},
               {STATE_SYSTEM_OFFSCREEN, L"offscreen"},     {STATE_SYSTEM_FOCUSABLE, L"focusable"},
               {STATE_SYSTEM_SELECTABLE, L"selectable"},   {STATE_SYSTEM_PROTECTED, L"protected"},
               {STATE_SYSTEM_HASPOPUP, L"popup"}};
  for (const auto& flag : flags) {
    if ((state & flag.flag) != 0) text += std::wstring(text.empty() ? L"" : L" ") + flag.name;
  }
  return text;
}

}  // namespace

TEST_F(ScreenReaderFixture, EveryKindAnswersItsNameRoleStateAndValue) {
  Open(L"Keys");
  dialog.SetControlAccessibleName(L"close", L"Close");
  dialog.SetControlAccessibleName(L"SEARCH", L"Search");
  dialog.m_progressBars[0]->SetPosition(30);
  dialog.m_comboBoxes[0]->SetSelectedItem(0);
  dialog.m_comboBoxes[1]->GetEdit()->SetWindowText(L"abc");
  dialog.m_sliders[0]->SetFocus();
  const struct {
    const char* what;
    HWND window;
    const wchar_t* name;
    long role;
    const wchar_t* state;
    const wchar_t* value;
  } cases[] = {
      {"a button by its caption", *dialog.m_buttons[1], L"[Prev]", ROLE_SYSTEM_PUSHBUTTON, L"focusable", L"<none>"},
      {"a button without caption by its tooltip", *dialog.m_buttons[0], L"[Play]", ROLE_SYSTEM_PUSHBUTTON, L"focusable",
       L"<none>"},
      {"a latched button: a checked check box", *dialog.m_buttons[2], L"[Mute]", ROLE_SYSTEM_CHECKBUTTON,
       L"pressed checked focusable", L"<none>"},
      {"a button the module names, translated", *dialog.m_buttons[3], L"[Close]", ROLE_SYSTEM_PUSHBUTTON, L"focusable",
       L"<none>"},
      {"a label by its text, never used", *dialog.m_labels[0], L"[Now playing]", ROLE_SYSTEM_STATICTEXT, L"read-only",
       L"<none>"},
      {"a slider by its tooltip, its position its value", *dialog.m_sliders[0], L"[Volume]", ROLE_SYSTEM_SLIDER,
       L"focused focusable", L"50"},
      {"a vertical slider", *dialog.m_sliders[1], L"[Balance]", ROLE_SYSTEM_SLIDER, L"focusable", L"20"},
      {"a progress bar: its share of the maximum", *dialog.m_progressBars[0], L"[Position]", ROLE_SYSTEM_PROGRESSBAR,
       L"focusable", L"30%"},
      {"a progress bar that cannot be sought", *dialog.m_progressBars[1], L"[Level]", ROLE_SYSTEM_PROGRESSBAR,
       L"read-only", L"0%"},
      {"an edit: its text is its value", *dialog.m_edits[0], L"[Search]", ROLE_SYSTEM_TEXT, L"focusable", L"hello"},
      {"a password is never read", *dialog.m_edits[1], L"<none>", ROLE_SYSTEM_TEXT, L"focusable protected", L"<none>"},
      {"a read-only edit", *dialog.m_edits[2], L"<none>", ROLE_SYSTEM_TEXT, L"read-only focusable", L"fixed"},
      {"a list box by the text of its line", *dialog.m_listBoxes[0], L"[Songs]", ROLE_SYSTEM_LIST, L"focusable",
       L"<none>"},
      {"a combo box: its item is its value", *dialog.m_comboBoxes[0], L"[Genre]", ROLE_SYSTEM_COMBOBOX,
       L"collapsed focusable popup", L"[Jazz]"},
      {"an editable combo box: its edit's text", *dialog.m_comboBoxes[1], L"[Find]", ROLE_SYSTEM_COMBOBOX,
       L"collapsed focusable popup", L"abc"},
      {"the edit of an editable combo box", dialog.m_comboBoxes[1]->GetEdit()->m_hWnd, L"[Find]", ROLE_SYSTEM_TEXT,
       L"focusable", L"abc"},
  };
  for (const auto& c : cases) {
    const CAccessibleClient client(c.window);
    ASSERT_TRUE(client.Exists()) << c.what;
    EXPECT_EQ(client.Name(), c.name) << c.what;
    EXPECT_EQ(client.Role(), c.role) << c.what;
    EXPECT_EQ(StateText(client.State()), c.state) << c.what;
    EXPECT_EQ(client.Value(), c.value) << c.what;
    RECT window = {};
    GetWindowRect(c.window, &window);
    const RECT location = client.Location();
    EXPECT_TRUE(EqualRect(&window, &location)) << c.what << ": the window's place on the screen";
  }
}

TEST_F(ScreenReaderFixture, StatesFollowTheControls) {
  Open(L"Plain");
  const HWND play = *dialog.m_buttons[0];
  const CAccessibleClient button(play);
  EXPECT_EQ(button.State() & STATE_SYSTEM_FOCUSABLE, 0) << "no keyboard access: no tab stop";
  dialog.m_buttons[0]->SetFocus();
  EXPECT_EQ(StateText(button.State()), L"focused");
  SendMessageW(play, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  EXPECT_EQ(StateText(button.State()), L"focused hot") << "under the mouse";
  ReleaseCapture();
  SendMessageW(play, WM_MOUSELEAVE, 0, 0);
  EnableWindow(play, FALSE);
  EXPECT_EQ(StateText(button.State()), L"unavailable");
  EnableWindow(play, TRUE);
  const CAccessibleClient mute(*dialog.m_buttons[2]);
  dialog.m_buttons[2]->SetChecked(FALSE);
  EXPECT_EQ(StateText(mute.State()), L"");
  dialog.m_buttons[2]->SetChecked(TRUE);
  EXPECT_EQ(StateText(mute.State()), L"pressed checked");
  ShowWindow(*dialog.m_sliders[0], SW_HIDE);
  EXPECT_EQ(StateText(CAccessibleClient(*dialog.m_sliders[0]).State()), L"invisible");
}

TEST_F(ScreenReaderFixture, ListItemsAreChildrenWithTheirSelection) {
  Open(L"Keys");
  CSkinListBox& songs = *dialog.m_listBoxes[0];
  for (const wchar_t* item : {L"b", L"a", L"c", L"d", L"e", L"f"}) songs.AppendItem(item);
  songs.SetSelectedItem(1);
  const CAccessibleClient list(songs);
  ASSERT_EQ(list.ChildCount(), 6);
  EXPECT_EQ(list.Name(1), L"a") << "in the list's order";
  EXPECT_EQ(list.Name(3), L"c");
  EXPECT_EQ(list.Role(2), ROLE_SYSTEM_LISTITEM);
  EXPECT_EQ(StateText(list.State(2)), L"selected focusable selectable");
  EXPECT_EQ(StateText(list.State(1)), L"focusable selectable");
  EXPECT_EQ(list.Selection(), 2);
  EXPECT_EQ(list.ChildObjectName(2), L"<none>") << "items are simple children";
  songs.SetFocus();
  EXPECT_EQ(StateText(list.State(2)), L"selected focused focusable selectable");
  const RECT whole = list.Location(), first = list.Location(1), second = list.Location(2);
  EXPECT_EQ(first.left, whole.left);
  EXPECT_EQ(second.top, first.bottom) << "one row below the other";
  EXPECT_NE(list.State(6) & STATE_SYSTEM_OFFSCREEN, 0) << "below the visible rows";
  // A screen reader selects an item.
  VARIANT third = {};
  third.vt = VT_I4;
  third.lVal = 3;
  EXPECT_EQ(list.Object()->accSelect(SELFLAG_TAKESELECTION, third), S_OK);
  EXPECT_EQ(songs.GetSelectedItem(nullptr), 2);
}

TEST_F(ScreenReaderFixture, TheDropDownListHoldsTheComboBoxItems) {
  Open(L"Keys");
  CSkinComboBox& genre = *dialog.m_comboBoxes[0];
  const CAccessibleClient combo(genre);
  EXPECT_EQ(combo.DefaultAction(), L"Open");
  EXPECT_EQ(combo.Shortcut(), L"Alt+Down");
  EXPECT_EQ(combo.DoDefaultAction(), S_OK);
  EXPECT_EQ(genre.GetDropDownList(), nullptr) << "the action runs after the call returns";
  PumpUntil([&] { return genre.GetDropDownList() != nullptr; });
  CSkinListPopup* popup = genre.GetDropDownList();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(StateText(combo.State()), L"expanded focusable popup");
  EXPECT_EQ(combo.DefaultAction(), L"Close");

  const CAccessibleClient list(popup->m_hWnd);
  EXPECT_EQ(list.Role(), ROLE_SYSTEM_LIST);
  EXPECT_EQ(list.Name(), L"[Genre]") << "named as its combo box";
  ASSERT_EQ(list.ChildCount(), 3);
  EXPECT_EQ(list.Name(2), L"[Rock]");
  EXPECT_EQ(list.Role(2), ROLE_SYSTEM_LISTITEM);
  EXPECT_EQ(list.Selection(), 1) << "the highlight on the current item";
  EXPECT_NE(list.State(1) & STATE_SYSTEM_SELECTED, 0);
  EXPECT_EQ(list.DefaultAction(3), L"Click");
  EXPECT_EQ(list.DoDefaultAction(3), S_OK);
  PumpUntil([&] { return !dialog.heard.empty(); });
  EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"combo Genre 2 [Pop]"}));
  EXPECT_EQ(combo.Value(), L"[Pop]");

  CKeyboardDialog plain;
  ASSERT_TRUE(plain.Open(skin.skin.file, L"Plain"));
  EXPECT_EQ(CAccessibleClient(*plain.m_comboBoxes[0]).Shortcut(), L"<none>") << "no keyboard access";
}

TEST_F(ScreenReaderFixture, PressRunsWhatAClickRuns) {
  Open(L"Plain");
  const CAccessibleClient play(*dialog.m_buttons[0]);
  EXPECT_EQ(play.DefaultAction(), L"Press");
  EXPECT_EQ(play.DoDefaultAction(), S_OK);
  EXPECT_TRUE(dialog.heard.empty()) << "it returns before the command runs";
  PumpUntil([&] { return !dialog.heard.empty(); });
  EXPECT_EQ(dialog.heard, (std::vector<std::wstring>{L"button PLAY"}));
  EXPECT_EQ(CAccessibleClient(*dialog.m_sliders[0]).DefaultAction(), L"<none>");
  EXPECT_EQ(CAccessibleClient(*dialog.m_sliders[0]).DoDefaultAction(), DISP_E_MEMBERNOTFOUND);
}

TEST_F(ScreenReaderFixture, TheDialogListsItsControlsInTabOrder) {
  Open(L"Keys");
  const CAccessibleClient window(dialog);
  EXPECT_EQ(window.Role(), ROLE_SYSTEM_DIALOG);
  EXPECT_EQ(window.Name(), L"Keys dialog");
  ASSERT_EQ(window.ChildCount(), 15);
  std::vector<std::wstring> names;
  for (long child = 1; child <= 15; ++child) names.push_back(window.ChildObjectName(child));
  const std::vector<std::wstring> expected = {L"[x]",       L"[Prev]",   L"[Play]",     L"[Mute]",  L"[Now playing]",
                                              L"[Balance]", L"[Volume]", L"[Position]", L"[Level]", L"<none>",
                                              L"<none>",    L"<none>",   L"[Songs]",    L"[Genre]", L"[Find]"};
  EXPECT_EQ(names, expected);
}

TEST_F(ScreenReaderFixture, NamesFollowTheLanguageAndTheControls) {
  Open(L"Keys");
  CAccessibleEvents events;
  dialog.SetControlAccessibleName(L"close", L"Close");
  const CAccessibleClient close(*dialog.m_buttons[3]);
  EXPECT_EQ(close.Name(), L"[Close]");
  EXPECT_TRUE(events.Came(EVENT_OBJECT_NAMECHANGE, *dialog.m_buttons[3]));
  dialog.language = L"<";
  dialog.RefreshSkin(L"Keys");
  EXPECT_EQ(close.Name(), L"<Close]") << "translated again with the skin's texts";
  dialog.SetControlAccessibleName(L"close", L"");
  EXPECT_EQ(close.Name(), L"<x]") << "taken back: the caption";

  events.Clear();
  dialog.m_buttons[1]->SetWindowText(L"Back");
  EXPECT_EQ(CAccessibleClient(*dialog.m_buttons[1]).Name(), L"Back");
  EXPECT_TRUE(events.Came(EVENT_OBJECT_NAMECHANGE, *dialog.m_buttons[1])) << "a new caption";
  dialog.m_labels[0]->SetText(L"Next title");
  EXPECT_TRUE(events.Came(EVENT_OBJECT_NAMECHANGE, *dialog.m_labels[0])) << "a label's new text";
}

TEST_F(ScreenReaderFixture, ThePlatformHearsOfEveryChange) {
  Open(L"Keys");
  CAccessibleEvents events;
  const struct {
    const char* what;
    std::function<void()> change;
    DWORD event;
    HWND window;
    long child;
  } cases[] = {
      {"a slider's position", [&] { dialog.m_sliders[0]->SetPosition(70); }, EVENT_OBJECT_VALUECHANGE,
       *dialog.m_sliders[0], CHILDID_SELF},
      {"a progress bar's position", [&] { dialog.m_progressBars[0]->SetPosition(40); }, EVENT_OBJECT_VALUECHANGE,
       *dialog.m_progressBars[0], CHILDID_SELF},
      {"an edit's text", [&] { dialog.m_edits[0]->SetWindowText(L"rain"); }, EVENT_OBJECT_VALUECHANGE,
       *dialog.m_edits[0], CHILDID_SELF},
      {"a combo box's item", [&] { dialog.m_comboBoxes[0]->SelectItem(2); }, EVENT_OBJECT_VALUECHANGE,
       *dialog.m_comboBoxes[0], CHILDID_SELF},
      {"a text typed into a combo box", [&] { dialog.m_comboBoxes[1]->SetTypedText(L"words of its own"); },
       EVENT_OBJECT_VALUECHANGE, *dialog.m_comboBoxes[1], CHILDID_SELF},
      {"a check", [&] { dialog.m_buttons[2]->SetChecked(FALSE); }, EVENT_OBJECT_STATECHANGE, *dialog.m_buttons[2],
       CHILDID_SELF},
      {"a button disabled", [&] { dialog.m_buttons[0]->EnableWindow(FALSE); }, EVENT_OBJECT_STATECHANGE,
       *dialog.m_buttons[0], CHILDID_SELF},
      {"a list's selection",
       [&] {
         dialog.m_listBoxes[0]->AppendItem(L"one");
         dialog.m_listBoxes[0]->AppendItem(L"two");
         dialog.m_listBoxes[0]->SetSelectedItem(1);
       },
       EVENT_OBJECT_SELECTION, *dialog.m_listBoxes[0], 2},
      {"the keyboard on a list",
       [&] {
         dialog.m_listBoxes[0]->SetFocus();
         PressKey(VK_UP);
       },
       EVENT_OBJECT_FOCUS, *dialog.m_listBoxes[0], 1},
      {"a tooltip that names a control",
       [&] {
         dialog.m_sliders[1]->m_tipText = L"Pan";
         CSkinDialogAccess(dialog).Controls().SetTip(*dialog.m_sliders[1], L"Pan");
       },
       EVENT_OBJECT_NAMECHANGE, *dialog.m_sliders[1], CHILDID_SELF},
  };
  for (const auto& c : cases) {
    events.Clear();
    c.change();
    EXPECT_TRUE(events.Came(c.event, c.window, c.child)) << c.what;
  }
  events.Clear();
  dialog.m_sliders[0]->SetPosition(70);
  EXPECT_TRUE(events.Of(*dialog.m_sliders[0]).empty()) << "no change, no word";
}

TEST_F(ScreenReaderFixture, ObjectsOutliveTheirControlsSafely) {
  Open(L"Keys");
  const CAccessibleClient play(*dialog.m_buttons[0]);
  dialog.ApplySkin();  // every control made anew
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  EXPECT_EQ(play.Object()->get_accName(self, &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(name, nullptr);
  EXPECT_EQ(play.Object()->accDoDefaultAction(self), RPC_E_DISCONNECTED);
}
