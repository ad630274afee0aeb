// The text-entry controls made and destroyed many times leave no GDI or USER
// object behind: combo boxes with their lists open (closed by a choice or
// going with the combo box), edit boxes with tooltips, list boxes with their
// backgrounds, search edits with an auto-complete list. The first round fills
// the process-wide caches; every later round must give back all it took.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>

#include "ControlTestDialog.h"
#include "LiveObjects.h"
#include "PixelCanvas.h"
#include "SkinComboBox.h"
#include "SkinEdit.h"
#include "SkinListBox.h"
#include "TestPaths.h"

using namespace nsSkin;

TEST(TextControlLeaks, ControlsMadeAndDestroyed200TimesLeaveNothingBehind) {
  ScratchFolder scratch;
  const std::wstring history = scratch.Path() + L"HistroyRecord.bin";
  WriteBinaryFile(history, "music\r\nmovie\r\n");
  ControlTestDialog dialog;
  ASSERT_TRUE(dialog.Open());
  const CBitmap picture = MakeBitmap(200, 60, [](int x, int y) { return RGB(x, y, 50); });
  const RECT place = RectAt(20, 20, 160, 22);
  const RECT face = RectAt(0, 0, 160, 22);

  const auto makeCombo = [&](bool editable) {
    auto combo = std::make_unique<CSkinComboBox>();
    combo->SetHistoryFilePath(history);
    const DWORD style = BS_OWNERDRAW | WS_VISIBLE | (editable ? CBitmapComboBox::kEditableStyle : 0);
    EXPECT_TRUE(combo->CreateCombo(style, place, dialog, 0));
    combo->SetStateImages(picture, face, face, face, face);
    combo->SetTranslucentList(TRUE);
    for (const wchar_t* item : {L"Rock", L"Jazz", L"Pop"}) combo->AddItem(item);
    return combo;
  };
  const std::function<void()> rounds[] = {
      [&] {  // a drop-down list chosen from, then one left open as its combo box goes
        auto combo = makeCombo(false);
        combo->ShowDropDown();
        ASSERT_NE(combo->GetDropDownList(), nullptr);
        combo->GetDropDownList()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));  // highlights, repaints
        combo->GetDropDownList()->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        PumpMessages();
        combo->ShowDropDown();
        ASSERT_NE(combo->GetDropDownList(), nullptr);
        combo->GetDropDownList()->UpdateWindow();
      },
      [&] {  // a search edit with its auto-complete list open, then Enter
        auto combo = makeCombo(true);
        combo->GetEdit()->SetFocus();
        combo->GetEdit()->SetWindowText(L"m");
        ASSERT_NE(CSkinListPopup::OpenAutoComplete(), nullptr);
        MSG enter = {*combo->GetEdit(), WM_KEYDOWN, VK_RETURN, 0, 0, {}};
        combo->GetEdit()->PreTranslateMessage(&enter);
        combo->GetEdit()->SetWindowText(L"mo");
        ASSERT_NE(CSkinListPopup::OpenAutoComplete(), nullptr);
        CSkinListPopup::OpenAutoComplete()->UpdateWindow();
      },
      [&] {
        CSkinEdit edit;
        ASSERT_TRUE(edit.Create(WS_VISIBLE, place, dialog, 0));
        edit.SetEditBackground(face, picture);
        edit.SetTooltip(L"tip", TRUE);
        MSG move = {edit, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {}};
        edit.PreTranslateMessage(&move);
        edit.SetWindowText(L"text");
      },
      [&] {
        CSkinListBox list;
        ASSERT_TRUE(list.Create(WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, RectAt(20, 20, 160, 60), dialog, 0));
        list.SetListBackground(face, picture);
        for (int i = 0; i < 6; ++i) list.AddString(L"Track");  // more than it shows
        list.SetCurSel(3);
        list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        list.UpdateWindow();
        list.BeforeFrameLayout();
      },
  };
  const char* names[] = {"combo box with a drop-down list", "search edit with an auto-complete list", "edit box",
                         "list box"};
  // The lists give themselves a window region; what the platform loses of
  // such a region when the list goes is its fault, and only that is allowed.
  const int platformLeak = RegionsThePlatformLeaksPerPopup();
  for (int kind = 0; kind < 4; ++kind) {
    rounds[kind]();
    PumpMessages();
    const LiveObjectCounts before = CountLiveObjects();
    RegionPopupsDestroyed lists;
    for (int i = 0; i < 200; ++i) {
      rounds[kind]();
      PumpMessages();
    }
    const LiveObjectCounts after = CountLiveObjects();
    // A leak of one object per round would show 200; Wine keeps a few of its
    // own (cached device contexts) that may come and go, and a list the warm-up
    // round closed may still be going when the count before is taken.
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 4 + platformLeak * lists.Count())
        << "GDI objects, " << names[kind] << " (the platform loses " << platformLeak
        << " per pop-up destroyed with a region; " << lists.Count() << " were)";
    EXPECT_LE(after.windows, before.windows) << "windows, " << names[kind];
    EXPECT_LE(after.menus, before.menus) << "menus, " << names[kind];
  }
}
