// Control events of a module dialog become named commands of its table, and
// the table's records come back onto the controls of the same names.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ForeignSenders.h"
#include "ModuleDialogFixture.h"
#include "PixelCanvas.h"
#include "SkinImageListManager.h"
#include "TestPaths.h"
#include "WindowCapture.h"

namespace {

// A click as the button's window receives it.
void Click(HWND button) {
  // Both messages carry the point (5, 5), which lies inside the skin's 40 by 20 buttons, so the
  // button is released where it was pressed. SendMessageW returns only after the window procedure
  // has run; PumpMessages then handles whatever was posted meanwhile.
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PumpMessages();
}

// The comparison is exact and the buttons hold their names with a-z upper-cased, so callers pass
// capitals: "PLAY" finds the skin's "play". The first match wins, and nullptr means that no button
// has the name.
HWND ButtonNamed(TestModuleDialog& dialog, const wchar_t* name) {
  for (const auto& button : dialog.m_buttons) {
    if (button->m_name == name) return *button;
  }
  return nullptr;
}

}  // namespace

TEST(CommandExecutive, TableOperations) {
  // The table is static, and this test runs without the fixture that resets it, so it has to
  // restore the initial entries itself before any lookup.
  TestModuleDialog::ResetTable();
  TestModuleDialog dialog;
  TestExecutive& executive = dialog;
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(executive.QueryInterface(IID_ICommandExecutive, nullptr), E_POINTER);
  EXPECT_EQ(executive.QueryInterface(IID_IUnknown, &out), E_INVALIDARG);
  EXPECT_EQ(executive.QueryInterface(IID_ICommandExecutive, &out), S_OK);
  EXPECT_EQ(out, static_cast<ICommandExecutive*>(&executive));

  EXPECT_EQ(executive.FindCommand(L"PLAY"), 0);
  // The table has "stop" without a handler at index 1 and "STOP" with one at index 2. The lookup
  // ignores letter case and does not look at the handler, so it ends at 1.
  EXPECT_EQ(executive.FindCommand(L"Stop"), 1) << "the first entry of the name";
  EXPECT_EQ(executive.FindCommand(L"missing"), -1);
  // The answer for an unknown name differs by method. GetCommandState gives 0, the same as for a
  // disabled command, while SetCommandState gives -1, because 0 is what it answers for "play"
  // below.
  EXPECT_EQ(executive.GetCommandState(L"missing"), 0);
  EXPECT_EQ(executive.GetCommandValue(L"missing", 0), -1);
  EXPECT_EQ(executive.GetCommandValue(L"missing", 2), -1);
  EXPECT_EQ(executive.SetCommandState(L"missing", 1, TRUE), -1);
  EXPECT_EQ(executive.SetCommandValue(L"missing", 1, TRUE), 0);
  EXPECT_EQ(executive.SetCommandText(L"missing", L"x", TRUE), 0);
  EXPECT_EQ(executive.SetCommandText(L"play", nullptr, TRUE), 0);

  EXPECT_EQ(executive.SetCommandValue(L"play", 3, TRUE), 1);
  EXPECT_EQ(executive.GetCommandValue(L"Play", 0), 3);
  EXPECT_EQ(executive.SetCommandState(L"play", 0, TRUE), 0);
  EXPECT_EQ(executive.GetCommandState(L"play"), 0);
  EXPECT_EQ(executive.SetCommandText(L"Title", L"Song", FALSE), 1);
  // The call succeeds with 1 but stores nothing: the text is still "Song" in the next checks, and
  // "Title" stays out of the change list although the notify flag is TRUE.
  EXPECT_EQ(executive.SetCommandText(L"Title", L"SONG", TRUE), 1) << "letter case alone is no change";
  wchar_t text[260] = L"untouched";
  EXPECT_STREQ(executive.GetCommandText(text, L"Title"), L"Song");
  // For an unknown or null name the caller's buffer comes back as it was, so the result alone does
  // not show that a text was found.
  wchar_t kept[260] = L"untouched";
  EXPECT_STREQ(executive.GetCommandText(kept, L"missing"), L"untouched");
  EXPECT_STREQ(executive.GetCommandText(kept, nullptr), L"untouched");
  // Index 0 reads the entry's number, index 2 the address of its text as an integer, hence the
  // cast. An unknown name gives -1 here too, which must not be used as a pointer.
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(executive.GetCommandValue(L"title", 2)), L"Song");
  const std::wstring longText(300, L'x');
  // Of the 300 characters 259 are kept, which with the terminator fill the 260 characters that
  // callers provide. The flag is FALSE, so this change is not listed below either.
  executive.SetCommandText(L"Title", longText.c_str(), FALSE);
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(executive.GetCommandValue(L"Title", 2))),
            std::wstring(259, L'x'));
  // Names changed with the notify flag, once each.
  EXPECT_EQ(executive.ChangeList(), L"play,");

  // A matching entry without a handler is passed over.
  EXPECT_EQ(executive.ExecuteCommand(L"STOP", 0, nullptr), S_OK);
  ASSERT_EQ(dialog.executed.size(), 1u);
  EXPECT_EQ(dialog.executed[0].name, L"STOP");
  EXPECT_EQ(executive.ExecuteCommand(L"missing", 0, nullptr), E_NOTIMPL);
  EXPECT_EQ(executive.ReservedCommand(0, 0, 0, 0), E_NOTIMPL);
}

TEST_F(ModuleDialogFixture, ControlEventsBecomeCommands) {
  TestModuleDialog& d = Open();
  ASSERT_EQ(d.m_buttons.size(), 5u);

  SetCursorPos(321, 234);
  Click(ButtonNamed(d, L"PLAY"));
  ASSERT_EQ(d.executed.size(), 1u);
  // This reference points into the vector and is dead after the next clear(), so all checks of the
  // click come before the slider cases.
  const ExecutedCommand& click = d.executed[0];
  EXPECT_EQ(click.name, L"PLAY");
  EXPECT_EQ(click.type, 0);
  ASSERT_TRUE(click.hasContext);
  EXPECT_EQ(click.context.window, d.m_hWnd);
  // The context holds the cursor's screen position, not the message's (5, 5). It is read back here
  // because Windows keeps the cursor on the screen and may not have put it at exactly (321, 234).
  POINT cursor = {};
  GetCursorPos(&cursor);
  EXPECT_EQ(click.context.x, cursor.x);
  EXPECT_EQ(click.context.y, cursor.y);
  EXPECT_EQ(click.context.marker, 0);

  struct SliderCase {
    int code;
    LONG type;
  } sliders[] = {{4, 3}, {8, 4}, {5, 2}, {0, 2}};
  // The slider's code picks the type of the command: 4 gives 3, 8 gives 4, and both 5 and 0 give
  // 2. The position, 42, travels unchanged in the context's value.
  for (const SliderCase& c : sliders) {
    d.executed.clear();
    d.OnSliderChangedAt(0, c.code, 42);
    ASSERT_EQ(d.executed.size(), 1u) << "code " << c.code;
    EXPECT_EQ(d.executed[0].name, L"VOLUME");
    EXPECT_EQ(d.executed[0].type, c.type) << "code " << c.code;
    EXPECT_EQ(d.executed[0].context.value, 42);
  }
  // PreSliderCommand now returns 1, and a non-zero answer ends the event before the table is
  // asked. Code 8 ran a command in the loop above, so the flag alone makes the difference.
  d.blockSliders = true;
  d.executed.clear();
  d.OnSliderChangedAt(0, 8, 42);
  EXPECT_TRUE(d.executed.empty()) << "the dialog kept the slider event";

  d.executed.clear();
  d.OnProgressChangedAt(0, 77);
  // Neither "Unknown" nor "List" has an entry in the table, so these two events end without
  // reaching Record.
  d.OnEditTextChanged(L"Unknown", L"typed");
  d.OnComboSelChanged(L"List", 2, L"item two");
  ASSERT_EQ(d.executed.size(), 1u) << "only the progress bar is a command of the table";
  EXPECT_EQ(d.executed[0].name, L"Seek");
  EXPECT_EQ(d.executed[0].context.value, 77);

  // A click on the dialog itself is its section's command.
  d.executed.clear();
  // The point (250, 150) is inside the 400 by 300 client area and clear of the skin's controls.
  // Further commands may follow the click, so only the first one is checked.
  d.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(250, 150));
  ASSERT_GE(d.executed.size(), 1u);
  EXPECT_EQ(d.executed[0].name, L"Player");
}

TEST_F(ModuleDialogFixture, TextAndSelectionEventsCarryTheirContext) {
  TestModuleDialog& d = Open();
  // Names that are commands of the table: the label "Title" and the bar "Seek".
  d.executed.clear();
  d.OnEditTextChanged(L"Title", L"typed");
  d.OnComboSelChanged(L"Seek", 2, L"item two");
  ASSERT_EQ(d.executed.size(), 2u);
  // Marker 13 says that the context's value is the address of the new text, which Record copies
  // into valueText. A selection puts the item's index in value instead and the address of its text
  // in extra.
  EXPECT_EQ(d.executed[0].context.marker, 13);
  EXPECT_EQ(d.executed[0].valueText, L"typed");
  EXPECT_EQ(d.executed[1].context.value, 2);
  EXPECT_EQ(d.executed[1].extra, L"item two");
}

TEST_F(ModuleDialogFixture, WindowCommandsOfButtons) {
  TestModuleDialog& d = Open();
  ASSERT_TRUE(d.IsWindowVisible());
  // The dialog carries out a "this." command on its own window and reports it as
  // ProcessWindowShowHide, with the ShowWindow constant as value and its section as extra. The
  // choice follows the current visibility: a visible dialog gets SW_HIDE, a hidden one SW_SHOW.
  Click(ButtonNamed(d, L"THIS.SHOWHIDE"));
  EXPECT_FALSE(d.IsWindowVisible());
  ASSERT_EQ(d.executed.size(), 1u) << "the button's own name is not executed";
  EXPECT_EQ(d.executed[0].name, L"ProcessWindowShowHide");
  EXPECT_EQ(d.executed[0].context.value, SW_HIDE);
  EXPECT_EQ(d.executed[0].extra, L"Player");

  d.executed.clear();
  d.OnButtonClickedAt(1);  // the same button, the dialog now hidden
  EXPECT_TRUE(d.IsWindowVisible());
  ASSERT_EQ(d.executed.size(), 1u);
  EXPECT_EQ(d.executed[0].context.value, SW_SHOW);

  d.executed.clear();
  // Without the "this." prefix the name goes to the table like any other command. It matches the
  // entry "Other.show" ignoring case, and the handler receives the button's spelling, not the
  // table's.
  Click(ButtonNamed(d, L"OTHER.SHOW"));
  ASSERT_EQ(d.executed.size(), 1u) << "another dialog's window command runs under its own name";
  EXPECT_EQ(d.executed[0].name, L"OTHER.SHOW");

  d.executed.clear();
  d.OnButtonClickedAt(3);  // this.Minimize
  EXPECT_TRUE(IsIconic(d));
  ASSERT_EQ(d.executed.size(), 1u);
  EXPECT_EQ(d.executed[0].context.value, SW_MINIMIZE);
}

TEST_F(ModuleDialogFixture, ExecuteCommandMessage) {
  TestModuleDialog& d = Open();
  const struct {
    WPARAM event;
    int executedType;  // -1: nothing runs
  } cases[] = {{WM_LBUTTONUP, 0}, {WM_ACTIVATE, 0}, {WM_CONTEXTMENU, 1}, {WM_APP + 2001, 5}, {WM_RBUTTONUP, -1}};
  for (const auto& c : cases) {
    d.executed.clear();
    // The event in wParam selects the command's type, and lParam is the address of its name.
    // WM_RBUTTONUP runs nothing and is still answered with 0, so the sender cannot tell from the
    // result whether a command ran.
    EXPECT_EQ(d.SendMessage(WM_APP + 2000, c.event, reinterpret_cast<LPARAM>(L"play")), 0) << c.event;
    if (c.executedType < 0) {
      EXPECT_TRUE(d.executed.empty()) << c.event;
      continue;
    }
    ASSERT_EQ(d.executed.size(), 1u) << c.event;
    EXPECT_EQ(d.executed[0].type, c.executedType) << c.event;
    // Commands sent by message reach the handler with a null context, so a handler has to test the
    // pointer before reading it.
    EXPECT_FALSE(d.executed[0].hasContext);
  }
  d.SetCommandExecutive(nullptr);
  // The cast keeps the low 32 bits of the LRESULT, which is wider than an HRESULT in a 64-bit
  // build.
  EXPECT_EQ(static_cast<HRESULT>(d.SendMessage(WM_APP + 2000, WM_LBUTTONUP, reinterpret_cast<LPARAM>(L"play"))),
            E_FAIL);
}

// The command name comes as an address: read only when the dialog's own
// thread sent it. Another thread's or process's address, or a posted one,
// would make the dialog read whatever this process holds there.
TEST_F(ModuleDialogFixture, ExecuteCommandMessageIsTakenOnlyFromTheDialogsOwnThread) {
  TestModuleDialog& d = Open();
  // Static storage keeps the text at a valid address for the whole test. A refusal therefore
  // depends on the sender and not on the name, as the last send shows: the same address from the
  // dialog's own thread runs the command.
  static const wchar_t kElsewhere[] = L"play";
  for (const ForeignSender sender : kForeignSenders) {
    d.executed.clear();
    SendAsForeigner(sender, d, WM_APP + 2000, WM_LBUTTONUP, reinterpret_cast<LPARAM>(kElsewhere));
    EXPECT_TRUE(d.executed.empty()) << ForeignSenderName(sender);
  }
  const HWND window = d;
  // An accepted command answers 0, so 0 can also mean "no answer yet": only a refusal ends the
  // wait below.
  std::atomic<LRESULT> refused{0};
  std::thread other(
      [&] { refused = SendMessageW(window, WM_APP + 2000, WM_LBUTTONUP, reinterpret_cast<LPARAM>(kElsewhere)); });
  // SendMessageW blocks the other thread until this one, which owns the window, handles messages.
  // Joining before pumping would leave both threads waiting for each other.
  EXPECT_TRUE(PumpUntil([&] { return refused != 0; }));
  other.join();
  EXPECT_EQ(static_cast<HRESULT>(refused), E_ACCESSDENIED);
  d.executed.clear();
  EXPECT_EQ(d.SendMessage(WM_APP + 2000, WM_LBUTTONUP, reinterpret_cast<LPARAM>(kElsewhere)), 0);
  EXPECT_EQ(d.executed.size(), 1u);
}

TEST_F(ModuleDialogFixture, CommandRecordsComeBackOntoTheControls) {
  TestModuleDialog& d = Open();
  TestExecutive& executive = d;
  nsSkin::CSkinButton& play = *d.m_buttons[0];
  nsSkin::CSkinButton& stop = *d.m_buttons[4];

  // Images, tooltip and caption of a button follow its value through its enumerations.
  executive.SetCommandValue(L"play", 1, TRUE);
  // Value 1 picks the second item of each enumeration the skin gives this button: PLAYD, which
  // starts at x = 40, from PlayLooks, "Pause" from PlayTips and "Wait" from PlayCaps.
  d.RefreshCommandUI(L"play");
  EXPECT_EQ(play.m_lastValue, 1);
  EXPECT_EQ(play.GetStateRect(0).left, 40) << "the PLAYD part of the image list";
  EXPECT_EQ(play.m_tipText, L"Pause");
  EXPECT_EQ(play.GetWindowText(), L"Wait");
  // Without an image enumeration the value 1 latches the button down.
  executive.SetCommandValue(L"STOP", 1, TRUE);
  d.RefreshCommandUI(L"stop");
  EXPECT_TRUE(stop.GetChecked() && stop.IsLatched());

  // Progress bars take a packed range and position.
  executive.SetCommandValue(L"Seek", (100 << 16) | 50, TRUE);
  // The high word is the range and the low word the position, here 100 and 50. The plain 30 below
  // has a high word of 0, which leaves the range at 100 and moves only the position.
  d.RefreshCommandUI(L"Seek");
  EXPECT_EQ(d.m_progressBars[0]->GetRangeMax(), 100u);
  EXPECT_EQ(d.m_progressBars[0]->GetPosition(), 50u);
  executive.SetCommandValue(L"Seek", 30, TRUE);
  d.RefreshCommandUI(L"Seek");
  EXPECT_EQ(d.m_progressBars[0]->GetRangeMax(), 100u);
  EXPECT_EQ(d.m_progressBars[0]->GetPosition(), 30u);

  executive.SetCommandValue(L"volume", 64, TRUE);
  d.RefreshCommandUI(L"volume");
  EXPECT_EQ(d.m_sliders[0]->GetPos(), 64);

  // Labels take the command text, compared ignoring case.
  executive.SetCommandText(L"Title", L"HELLO", FALSE);
  // The table did store "HELLO", since its text was empty before. It is the refresh that compares
  // it with the label's "Hello" and leaves the label alone.
  d.RefreshCommandUI(L"Title");
  EXPECT_EQ(d.m_labels[0]->GetText(), L"Hello") << "a change of letter case only";
  executive.SetCommandText(L"Title", L"Now playing", FALSE);
  d.RefreshCommandUI(L"Title");
  EXPECT_EQ(d.m_labels[0]->GetText(), L"Now playing");

  // Combo boxes take the value as their selection, edit boxes the text.
  executive.SetCommandValue(L"Genre", 1, TRUE);
  // The selection is a zero-based index into the skin's items Jazz, Rock and Pop, so 1 selects
  // "Rock".
  d.RefreshCommandUI(L"Genre");
  EXPECT_EQ(d.m_comboBoxes[0]->GetCurSel(), 1);
  executive.SetCommandText(L"Search", L"Typed", TRUE);
  d.RefreshCommandUI(L"Search");
  EXPECT_EQ(d.m_edits[0]->GetWindowText(), L"Typed");
  // A disabled edit box becomes read-only and stays enabled.
  executive.SetCommandState(L"Search", 0, FALSE);
  // This holds for a refresh by name. A full refresh also disables the window, which
  // FullRefreshDisablesAnEditBoxAndMakesItReadOnly checks.
  d.RefreshCommandUI(L"Search");
  EXPECT_NE(d.m_edits[0]->GetStyle() & ES_READONLY, 0u);
  EXPECT_TRUE(IsWindowEnabled(*d.m_edits[0]));
  executive.SetCommandState(L"Search", 1, FALSE);

  // States: a comma list, the rest after each comma trimmed.
  executive.SetCommandState(L"volume", 0, FALSE);
  executive.SetCommandState(L"Seek", 0, FALSE);
  d.RefreshCommandUI(L"volume,   Seek");
  EXPECT_FALSE(IsWindowEnabled(*d.m_sliders[0]));
  EXPECT_FALSE(IsWindowEnabled(*d.m_progressBars[0]));
  executive.SetCommandState(L"volume", 1, FALSE);
  // Blanks are dropped only after a comma. The one before it stays part of the name, so the slider
  // misses its new state 1 until the full refresh below.
  d.RefreshCommandUI(L"volume ,Seek");
  EXPECT_FALSE(IsWindowEnabled(*d.m_sliders[0])) << "'volume ' names no control";

  // A full refresh disables the controls whose names are not commands.
  d.RefreshCommandUI(L"");
  EXPECT_TRUE(IsWindowEnabled(*d.m_sliders[0]));
  EXPECT_FALSE(IsWindowEnabled(*d.m_buttons[1])) << "this.showhide is no command";
  EXPECT_TRUE(IsWindowEnabled(play));
  EXPECT_TRUE(d.IsWindowVisible()) << "a full refresh leaves the dialog itself alone";

  // The command named like the dialog's section shows or hides it.
  executive.SetCommandValue(L"Player", SW_HIDE, FALSE);
  // The value is passed on as a ShowWindow constant, not as a yes or no, which is why the table
  // starts this entry with SW_SHOW.
  d.RefreshCommandUI(L"Player");
  EXPECT_FALSE(d.IsWindowVisible());
  executive.SetCommandValue(L"Player", SW_SHOW, FALSE);
  d.RefreshCommandUI(L"Player");
  EXPECT_TRUE(d.IsWindowVisible());
}

TEST_F(ModuleDialogFixture, ButtonAndSliderSharingANameUpdateOneAtATime) {
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Shared]\r\nWindowtype=0\r\nMain=main.bmp\r\n[Shared/BUTTONS]\r\n1=volume, 0, 0, 20, 20\r\n"
      L"[Shared/TRACKBARINFO]\r\n1=volume, TN, TP, TH, TD, 10, 40, 100, 10, H, 0, Volume, 0, 100\r\n";
  // The skin has to be on disk before Open, which creates the dialog from it. This replaces the
  // skin.ini that SetUp wrote.
  WriteSkin(ini);
  TestModuleDialog& d = Open(L"Shared");
  TestExecutive& executive = d;
  executive.SetCommandValue(L"volume", 20, FALSE);
  // One call stops at the first control it changes. Here the button's m_lastValue goes to 20; the
  // second call finds it equal and moves on to the slider. Controls sharing a name thus need
  // repeated calls to catch up.
  d.UpdateControl(L"volume");
  EXPECT_EQ(d.m_buttons[0]->m_lastValue, 20);
  EXPECT_EQ(d.m_sliders[0]->GetPos(), 0) << "the button changed: only the button";
  d.UpdateControl(L"volume");
  EXPECT_EQ(d.m_sliders[0]->GetPos(), 20) << "the button is up to date: the slider";
}

TEST_F(ModuleDialogFixture, OddNamesAndAMissingExecutiveAreHarmless) {
  TestModuleDialog& d = Open();
  const std::wstring huge(100000, L'x');
  const std::wstring manyCommas(5000, L',');
  d.RefreshCommandUI(huge.c_str());
  d.RefreshCommandUI(manyCommas.c_str());
  d.RefreshCommandUI(nullptr);
  d.UpdateControl(huge);
  // A name outside the table and a null name are both answered with 0, like a command that ran.
  EXPECT_EQ(d.SendMessage(WM_APP + 2000, WM_LBUTTONUP, reinterpret_cast<LPARAM>(huge.c_str())), 0);
  EXPECT_EQ(d.SendMessage(WM_APP + 2000, WM_LBUTTONUP, 0), 0);
  TestExecutive& executive = d;
  EXPECT_EQ(executive.SetCommandText(L"Title", huge.c_str(), TRUE), 1);
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(executive.GetCommandValue(L"Title", 2))).size(), 259u);
  d.RefreshCommandUI(L"Title");
  EXPECT_EQ(d.m_labels[0]->GetText(), std::wstring(259, L'x'));

  // (A full refresh selects the combo box's item and sets the edit's text,
  // which those controls report as the user's choices.)
  d.executed.clear();
  // The constructor made the dialog its own executive. Without one, refreshes have no records to
  // read and control events no table to search, although the entries still exist.
  d.SetCommandExecutive(nullptr);
  d.RefreshCommandUI(L"");
  d.UpdateControl(L"play");
  d.OnButtonClickedAt(0);
  d.OnSliderChangedAt(0, 8, 1);
  EXPECT_TRUE(d.executed.empty());
}

namespace {

// The Player skin with four one-colour parts Q0-Q3 (10 pixels apart) and a
// dialog "Quad" that has its own Over, Down and Disabled pictures and one
// four-state ("group") button whose images, tooltips and captions come from
// enumerations with gaps.
std::wstring QuadSkin() {
  std::wstring ini = kPlayerSkin;
  // The text in "at" must occur in kPlayerSkin word for word, because the result of find is used
  // unchecked. Whoever edits those lines of the skin has to edit them here as well.
  const auto insertAfter = [&ini](const std::wstring& at, const std::wstring& text) {
    ini.insert(ini.find(at) + at.size(), text);
  };
  insertAfter(L"2=PLAYD,40,0,40,20\r\n",
              L"3=Q0,0,0,10,20\r\n4=Q1,10,0,10,20\r\n5=Q2,20,0,10,20\r\n6=Q3,30,0,10,20\r\n");
  // Quad has items for the values 0 to 5, and the comma at its end makes the last one empty.
  // QuadTips and QuadCaps have an empty item at value 1.
  insertAfter(L"3=PlayCaps,0,1,1,Go,Wait\r\n",
              L"4=Quad,0,5,1,Q0,Q1,Q2,Q3,Q1,\r\n5=QuadTips,0,2,1,One,,Three\r\n6=QuadCaps,0,2,1,Uno,,Tres\r\n");
  ini +=
      L"[Quad]\r\nWindowtype=0\r\nMain=main.bmp\r\nOver=over.bmp\r\nDown=down.bmp\r\nDisabled=disabled.bmp\r\n"
      L"[Quad/BUTTONS]\r\n1=play, 10, 10, 40, 20, groupPlay, F, , Quad, QuadTips, , , QuadCaps\r\n";
  return ini;
}

}  // namespace

TEST_F(ModuleDialogFixture, FourStateButtonImagesTooltipsAndCaptionsFollowTheValue) {
  WriteSkin(QuadSkin());
  // WriteSkin makes only main.bmp and parts.bmp, so the other three pictures are written here,
  // giving the dialog separate bitmaps for its states.
  for (const wchar_t* name : {L"over.bmp", L"down.bmp", L"disabled.bmp"}) {
    SaveBitmapFile(MakeBitmap(300, 200, [](int x, int y) { return RGB(x % 256, y, 150); }), skinFolder + name);
  }
  TestModuleDialog& d = Open(L"Quad");
  TestExecutive& executive = d;
  ASSERT_EQ(d.m_buttons.size(), 1u);
  nsSkin::CSkinButton& play = *d.m_buttons[0];
  ASSERT_TRUE(play.m_group);
  const HBITMAP dialogImages[] = {d.MainImage(), d.OverImage(), d.DownImage(), d.DisabledImage()};
  ASSERT_NE(dialogImages[1], dialogImages[0]);
  RECT part = {};
  // Q0 to Q3 are parts of one bitmap, so the handle is the same for all four and only the
  // rectangle's left edge tells them apart.
  const HBITMAP parts = nsSkin::SkinImageList().GetImagePart(L"Q0", &part);

  // Each state takes the item at the value plus its own number. Value 1 gives Q1, Q2, Q3, Q1,
  // starting at 10, 20, 30, 10. Value 2 would give Q2, Q3, Q1 and the empty item, so Q2 at 20
  // serves all four states. Value 6 is past the last item, and the dialog's pictures are used at
  // the button's own x of 10.
  const struct {
    const char* what;
    int value;
    bool dialogsOwn;  // the dialog's pictures at the button's rectangle
    int lefts[4];     // where each state's picture starts
    const wchar_t* tip;
    const wchar_t* caption;
  } steps[] = {
      {"four items: one per state", 0, false, {0, 10, 20, 30}, L"One", L"Uno"},
      {"four items from the value on; empty tip and caption change nothing",
       1,
       false,
       {10, 20, 30, 10},
       L"One",
       L"Uno"},
      {"an empty item among the four: the value's item for every state", 2, false, {20, 20, 20, 20}, L"Three", L"Tres"},
      {"no item at the value: the dialog's own pictures", 6, true, {10, 10, 10, 10}, L"Three", L"Tres"},
  };
  // The steps build on each other and cannot be reordered freely: "One" at value 1 and "Three" at
  // value 6 are left over from the step before.
  for (const auto& s : steps) {
    executive.SetCommandValue(L"play", s.value, FALSE);
    d.UpdateControl(L"play");
    EXPECT_EQ(play.m_lastValue, s.value) << s.what;
    for (int state = 0; state < 4; ++state) {
      EXPECT_EQ(play.GetStateImage(state), s.dialogsOwn ? dialogImages[state] : parts) << s.what << ", state " << state;
      EXPECT_EQ(play.GetStateRect(state).left, s.lefts[state]) << s.what << ", state " << state;
    }
    EXPECT_EQ(play.m_tipText, s.tip) << s.what;
    EXPECT_EQ(play.GetWindowText(), s.caption) << s.what;
  }
}

// A full refresh disables the edit box of a disabled command and makes it
// read-only, and undoes both.
TEST_F(ModuleDialogFixture, FullRefreshDisablesAnEditBoxAndMakesItReadOnly) {
  TestModuleDialog& d = Open();
  TestExecutive& executive = d;
  nsSkin::CSkinEdit& edit = *d.m_edits[0];
  // State 0 comes first, so that the pass with 1 has a disabled, read-only box to restore.
  for (const LONG state : {0, 1}) {
    executive.SetCommandState(L"Search", state, FALSE);
    d.RefreshCommandUI(L"");
    EXPECT_EQ(IsWindowEnabled(edit) != FALSE, state != 0) << "state " << state;
    EXPECT_EQ((edit.GetStyle() & ES_READONLY) != 0, state == 0) << "state " << state;
  }
}

// A named refresh enables or disables only the first button and the first
// slider of the name, but every label of it.
TEST_F(ModuleDialogFixture, NamedRefreshSetsTheFirstButtonAndSliderOnly) {
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Twins]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
      L"[Twins/BUTTONS]\r\n1=volume, 0, 0, 20, 20\r\n2=volume, 30, 0, 20, 20\r\n"
      L"[Twins/TRACKBARINFO]\r\n1=volume, TN, TP, TH, TD, 10, 40, 100, 10, H, 0, Volume, 0, 100\r\n"
      L"2=volume, TN, TP, TH, TD, 10, 60, 100, 10, H, 0, Volume, 0, 100\r\n"
      L"[Twins/TEXTINFO]\r\n1=volume, Tahoma, 0, 0, 9, 0, 0, 0, 0, 10, 80, 50, 20, One\r\n"
      L"2=volume, Tahoma, 0, 0, 9, 0, 0, 0, 0, 70, 80, 50, 20, Two\r\n";
  WriteSkin(ini);
  TestModuleDialog& d = Open(L"Twins");
  ASSERT_EQ(d.m_buttons.size(), 2u);
  ASSERT_EQ(d.m_sliders.size(), 2u);
  ASSERT_EQ(d.m_labels.size(), 2u);
  TestExecutive& executive = d;
  executive.SetCommandState(L"volume", 0, FALSE);
  // All six controls are named "volume" and read the same record, so those still enabled
  // afterwards are the ones this refresh did not reach.
  d.RefreshCommandUI(L"volume");
  EXPECT_FALSE(IsWindowEnabled(*d.m_buttons[0]));
  EXPECT_TRUE(IsWindowEnabled(*d.m_buttons[1])) << "the second button of the name";
  EXPECT_FALSE(IsWindowEnabled(*d.m_sliders[0]));
  EXPECT_TRUE(IsWindowEnabled(*d.m_sliders[1])) << "the second slider of the name";
  EXPECT_FALSE(IsWindowEnabled(*d.m_labels[0]));
  EXPECT_FALSE(IsWindowEnabled(*d.m_labels[1])) << "every label of the name";
}

// Names from skins and commands fold A-Z only: the command "\u00DCBER" is
// not the command of a control "\u00FCber", whatever another language's rules say.
TEST_F(ModuleDialogFixture, NamesFoldOnlyTheLettersAToZ) {
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Umlaut]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
      L"[Umlaut/BUTTONS]\r\n1=\u00FCber, 10, 10, 40, 20\r\n"
      L"[Umlaut/TEXTINFO]\r\n1=\u00FCber, Tahoma, 0, 0, 9, 0, 0, 0, 0, 10, 80, 100, 20, Start\r\n";
  WriteSkin(ini);
  // In UTF-16, so that the names reach the dialog as written.
  std::string bytes = "\xFF\xFE";
  // The low byte goes first, as the mark FF FE announces: U+00FC is written as FC 00. This file
  // replaces the one WriteSkin has just written, while its bitmaps stay.
  for (wchar_t c : ini) bytes += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  WriteBinaryFile(skinFolder + L"skin.ini", bytes);
  TestModuleDialog& d = Open(L"Umlaut");
  ASSERT_EQ(d.m_labels.size(), 1u);
  ASSERT_EQ(d.m_buttons.size(), 1u);
  EXPECT_EQ(d.m_buttons[0]->m_name, L"\u00FCBER") << "a-z upper-cased, nothing else";
  TestExecutive& executive = d;
  EXPECT_EQ(executive.FindCommand(L"\u00FCber"), -1);
  EXPECT_EQ(executive.FindCommand(L"\u00DCber"), executive.FindCommand(L"\u00DCBER"));
  EXPECT_EQ(d.FindControl(L"\u00DCBER"), nullptr);
  EXPECT_NE(d.FindControl(L"\u00FCBer"), nullptr);

  d.RefreshCommandUI(L"\u00DCBER");
  EXPECT_EQ(d.m_labels[0]->GetText(), L"Start") << "another command's text";
  EXPECT_FALSE(d.m_buttons[0]->IsLatched()) << "another command's value";
  d.RefreshCommandUI(L"");
  EXPECT_FALSE(IsWindowEnabled(*d.m_labels[0])) << "the label's own name is no command";
}
