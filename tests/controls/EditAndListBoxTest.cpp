// Skinned edit boxes and list boxes in a dialog, with real input: the edit's
// tooltip and background, what a skin edit reports, and the list box drawn
// over its background and repainted whole when its transparent text changes.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlTestDialog.h"
#include "PixelCanvas.h"
#include "SkinEdit.h"
#include "SkinListBox.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

constexpr COLORREF kSkin = RGB(200, 40, 40), kSpoilt = RGB(0, 0, 0), kText = RGB(255, 255, 0);

// A skin picture of 300 x 200 whose pixel shows where it came from.
CBitmap SkinPicture() {
  // Red holds one byte, so x wraps: column 256 has red 0 again. Pixels left of that are unique,
  // and the checks stay there.
  return MakeBitmap(300, 200, [](int x, int y) { return RGB(x % 256, y, 99); });
}

// Opens the dialog and hands it a skin edit named SEARCH. A constructor cannot use ASSERT, so a
// failed step leaves edit null and each test checks that first. The dialog owns the edit.
struct EditFixture {
  ControlTestDialog dialog;
  CSkinEdit* edit = nullptr;

  EditFixture() {
    if (!dialog.Open()) return;
    auto created = std::make_unique<CSkinEdit>();
    if (!created->Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, RectAt(20, 20, 150, 22), dialog, 0))
      return;
    edit = dialog.Adopt(dialog.m_edits, std::move(created), L"SEARCH");
  }
};

std::wstring ToolText(const CToolTipCtrl& tip, HWND window, UINT_PTR id) {
  wchar_t text[80] = {};
  TTTOOLINFOW info = {};
  // This size leaves out the structure's last field, which older common controls do not accept.
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = window;
  info.uId = id;
  info.lpszText = text;
  // The tool is looked up by window and id together, and wParam is the room in characters. If
  // there is no such tool, the zeroed buffer comes back as an empty string.
  tip.SendMessage(TTM_GETTEXTW, ARRAYSIZE(text), reinterpret_cast<LPARAM>(&info));
  return text;
}

}  // namespace

TEST(EditBox, SetTooltipTwiceKeepsOneToolWithTheSecondText) {
  EditFixture f;
  ASSERT_NE(f.edit, nullptr);
  EXPECT_EQ(f.edit->GetToolTip().m_hWnd, nullptr) << "made on first use";
  f.edit->SetTooltip(L"first", TRUE);
  f.edit->SetTooltip(L"second", TRUE);
  const CToolTipCtrl& tip = f.edit->GetToolTip();
  ASSERT_NE(tip.m_hWnd, nullptr);
  // A second tool for the same edit would raise the count to 2, so this tells updating the text
  // from adding a tool.
  EXPECT_EQ(tip.GetToolCount(), 1);
  EXPECT_EQ(ToolText(tip, *f.edit, CBitmapEdit::kToolId), L"second");
}

TEST(EditBox, MouseMessagesReachTheTooltip) {
  EditFixture f;
  ASSERT_NE(f.edit, nullptr);
  MoveMouseTo(*f.edit, {10, 10});
  const HWND tip = f.edit->GetToolTip().m_hWnd;
  ASSERT_NE(tip, nullptr) << "made when the first message passed";
  EXPECT_FALSE(IsWindowVisible(tip)) << "inactive until given a text";
  f.edit->SetTooltip(L"Type a title", TRUE);
  // The tip was inactive during the first move, so another move to a different point is needed to
  // start it. It appears only after the tooltip's delay, hence the wait of up to 3 seconds.
  MoveMouseTo(*f.edit, {20, 12});
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(tip) != FALSE; }, 3000)) << "relayed moves show the tip";
  f.edit->SetTooltip(L"Type a title", FALSE);
  EXPECT_FALSE(IsWindowVisible(tip));
}

TEST(EditBox, BackgroundIsACopyOfTheSkinPart) {
  EditFixture f;
  ASSERT_NE(f.edit, nullptr);
  const CBitmap picture = SkinPicture();
  f.edit->SetEditBackground(RectAt(20, 30, 150, 22), picture);
  ASSERT_NE(f.edit->GetEditBackground(), nullptr);
  EXPECT_EQ(BitmapSize(f.edit->GetEditBackground()).cx, 150);
  // The part starts at (20, 30), so pixel (5, 2) of the copy is pixel (25, 32) of the picture,
  // whose colour is RGB(25, 32, 99).
  EXPECT_EQ(DescribeColour(BitmapPixel(f.edit->GetEditBackground(), 5, 2)), DescribeColour(RGB(25, 32, 99)));
  // The fixture asked for both styles when it created the edit; they are gone by now.
  EXPECT_EQ(f.edit->GetStyle() & (WS_BORDER | WS_TABSTOP), 0u);
  const HBITMAP kept = f.edit->GetEditBackground();
  // A null picture makes the copy fail; the handle compared below shows that the old bitmap was
  // not swapped out.
  f.edit->SetEditBackground(RectAt(0, 0, 10, 10), nullptr);
  EXPECT_EQ(f.edit->GetEditBackground(), kept) << "a failed copy keeps the previous background";
  f.edit->SetEditTextColor(RGB(1, 2, 3));
  EXPECT_EQ(f.edit->GetEditTextColor(), RGB(1, 2, 3));
}

// The edit's notifications are its own: the dialog hears them as calls with
// the edit's name, never as commands.
TEST(EditBox, SkinEditReportsTextAndFocusToTheDialog) {
  EditFixture f;
  ASSERT_NE(f.edit, nullptr);
  CEdit other;
  // Id 5 sets this plain edit apart from the skin edit, which has id 0. It gives the focus
  // somewhere to go, and its own notifications may reach the dialog as commands.
  ASSERT_TRUE(other.Create(WS_VISIBLE, RectAt(20, 60, 100, 22), f.dialog, 5));
  f.edit->SetFocus();
  PumpMessages();
  TypeText(L"ab");
  other.SetFocus();
  PumpMessages();
  EXPECT_EQ(f.dialog.events,
            (std::vector<std::wstring>{L"edit focus", L"text SEARCH a", L"text SEARCH ab", L"edit focus lost"}));
  EXPECT_EQ(f.edit->GetCurrentText(), L"ab");
  for (const WPARAM command : f.dialog.commands) {
    // WM_COMMAND carries the control's id in the low word and the notification code in the high
    // word.
    if (LOWORD(command) != 0) continue;  // the other edit's
    EXPECT_NE(HIWORD(command), EN_CHANGE);
    EXPECT_NE(HIWORD(command), EN_SETFOCUS);
    EXPECT_NE(HIWORD(command), EN_KILLFOCUS);
  }
}

namespace {

// A list box of 160 x 120 over a one-colour picture of 200 x 100, so the picture covers its full
// width but stops short of its bottom. As in EditFixture, list stays null when a step fails.
struct ListFixture {
  ControlTestDialog dialog;
  CBitmap picture = MakeBitmap(200, 100, [](int, int) { return kSkin; });
  CSkinListBox* list = nullptr;
  static constexpr SIZE kSize = {160, 120};

  ListFixture() {
    if (!dialog.Open()) return;
    auto created = std::make_unique<CSkinListBox>();
    if (!created->Create(WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, RectAt(20, 20, kSize.cx, kSize.cy), dialog, 0)) return;
    list = dialog.Adopt(dialog.m_listBoxes, std::move(created), L"PLAYLIST");
    list->SetListBackground(RectAt(0, 0, 200, 100), picture);  // smaller than the list box
    list->SetListTextColor(kText);
    // Twelve items are more than fit, which leaves something to scroll.
    for (int i = 0; i < 12; ++i) list->AddString((L"Track " + std::to_wstring(i)).c_str());
    // Paints now, so that no pending paint can wipe out what Spoil draws later.
    list->UpdateWindow();
  }

  // Black over the whole client area, as if something had drawn over it.
  void Spoil() {
    // Drawing through a client DC invalidates nothing, so the black stays until the list box
    // repaints itself. Skin colour found afterwards proves a repaint.
    CClientDC dc(*list);
    const RECT all = list->GetClientRect();
    CBrush black(::CreateSolidBrush(kSpoilt));
    ::FillRect(dc, &all, black);
  }
  // A pixel right of the item texts, in a row of the list.
  COLORREF BesideRow(int row) const {
    // Rows count from the top of the view, not from the first item: after scrolling by one line,
    // row 0 shows item 1. The client area excludes the scroll bar, so 4 pixels from its right edge
    // is still inside the row.
    return ScreenPixel(*list, list->GetClientRect().right - 4, row * list->GetItemHeight(0) + 2);
  }
};

}  // namespace

TEST(ListBox, BackgroundShowsAtItsOwnSizeUnderTransparentText) {
  ListFixture f;
  ASSERT_NE(f.list, nullptr);
  EXPECT_EQ(f.list->GetStyle() & (WS_BORDER | WS_TABSTOP), 0u);
  // Erases and paints before the call returns, so the pixels can be read at once.
  f.list->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  EXPECT_EQ(DescribeColour(f.BesideRow(0)), DescribeColour(kSkin)) << "no background brush";
  HDC probe = GetDC(*f.list);
  const COLORREF below = GetPixel(probe, 10, 110);  // the bitmap ends at y 100
  ReleaseDC(*f.list, probe);
  EXPECT_NE(DescribeColour(below), DescribeColour(kSkin)) << "the picture is not stretched";
}

// Transparent text cannot be drawn over itself: a selection change, the
// next press and every scroll repaint the whole list box.
TEST(ListBox, SelectionPressAndScrollRepaintTheWholeListBox) {
  ListFixture f;
  ASSERT_NE(f.list, nullptr);
  const int row = f.list->GetItemHeight(0);
  f.Spoil();
  // Half a row below the top of the second row, which is item 1 while nothing is scrolled.
  MoveMouseTo(*f.list, {20, row + row / 2});
  PressLeftButton();
  ReleaseLeftButton();
  EXPECT_EQ(f.list->GetCurSel(), 1);
  // The selection change leaves a repaint owed to the next press, which is checked below.
  EXPECT_TRUE(f.list->IsRepaintPending());
  // Row 0 is neither the old selection nor the new one. Repainting just the changed rows would
  // leave it black.
  EXPECT_EQ(DescribeColour(f.BesideRow(0)), DescribeColour(kSkin)) << "after the selection";
  EXPECT_EQ(DescribeColour(f.BesideRow(1)), DescribeColour(GetSysColor(COLOR_HIGHLIGHT))) << "the selection";

  f.Spoil();
  MoveMouseTo(*f.list, {20, 3 * row + row / 2});
  PressLeftButton();
  // Checked while the button is still down: the press itself did the owed repaint, not the
  // release.
  EXPECT_FALSE(f.list->IsRepaintPending());
  EXPECT_EQ(DescribeColour(f.BesideRow(0)), DescribeColour(kSkin)) << "after the next press";
  ReleaseLeftButton();

  f.Spoil();
  // Sent to the list box itself, as its own scroll bar would do, with the line-down code in the
  // low word of wParam.
  f.list->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  PumpMessages();
  EXPECT_EQ(f.list->GetTopIndex(), 1);
  EXPECT_EQ(DescribeColour(f.BesideRow(0)), DescribeColour(kSkin)) << "after a scroll";
  for (const WPARAM command : f.dialog.commands)
    EXPECT_NE(HIWORD(command), LBN_SELCHANGE) << "the selection change stays with the list box";
}

TEST(ListBox, FrameLayoutKeepsTheBackgroundThatTheClientAreaCovers) {
  ListFixture f;
  ASSERT_NE(f.list, nullptr);
  // At 300 x 200 this picture is larger than the list box both ways, so the layout step has
  // something to cut off.
  f.list->SetListBackground(RectAt(0, 0, 300, 200), SkinPicture());
  const RECT client = f.list->GetClientRect();
  f.list->BeforeFrameLayout();
  const SIZE size = BitmapSize(f.list->GetListBackground());
  EXPECT_EQ(size.cx, client.right);
  EXPECT_EQ(size.cy, client.bottom);
}

namespace {

// The columns of a list box's first row that hold text: pixels that are
// neither of the given background colours.
std::vector<int> InkColumns(HWND list, COLORREF background, COLORREF selection) {
  const CBitmap picture = CaptureWindow(list);
  const int row = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT client = {};
  ::GetClientRect(list, &client);
  std::vector<int> columns;
  for (int x = 0; x < client.right; ++x) {
    for (int y = 0; y < row; ++y) {
      const COLORREF pixel = BitmapPixel(picture, x, y);
      if (pixel != background && pixel != selection) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

}  // namespace

// The skinned list box draws its own items, as the system's list box would:
// tabs expanded at its tab stops, grey text while disabled.
TEST(ListBox, ItemsAreDrawnAsTheSystemListBoxDrawsThem) {
  ControlTestDialog dialog;
  ASSERT_TRUE(dialog.Open());
  const CBitmap white = MakeBitmap(200, 100, [](int, int) { return RGB(255, 255, 255); });
  // Both list boxes share this style and size. LBS_USETABSTOPS makes them expand tabs, and
  // LBS_NOINTEGRALHEIGHT stops the system from trimming the height to whole rows.
  const DWORD style = WS_CHILD | WS_VISIBLE | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT;
  auto created = std::make_unique<CSkinListBox>();
  ASSERT_TRUE(created->Create(style, RectAt(20, 20, 160, 60), dialog, 0));
  CSkinListBox* skinned = dialog.Adopt(dialog.m_listBoxes, std::move(created), L"SKINNED");
  skinned->SetListBackground(RectAt(0, 0, 160, 60), white);
  skinned->SetListTextColor(GetSysColor(COLOR_WINDOWTEXT));
  HWND system = CreateWindowExW(0, L"LISTBOX", L"", style, 20, 100, 160, 60, dialog, nullptr, nullptr, nullptr);
  ASSERT_NE(system, nullptr);
  const struct {
    const char* what;
    // In quarters of the average character width. A single value repeats, so 30 means stops at 30,
    // 60, 90 and so on.
    std::vector<int> stops;  // none: the default stops
  } cases[] = {
      {"default stops", {}},
      {"one stop: every 30 quarters", {30}},
      {"two stops", {20, 90}},
  };
  for (const auto& c : cases) {
    // Content and tab stops outlive a case, so both are set anew in both list boxes.
    for (HWND list : {static_cast<HWND>(*skinned), system}) {
      ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
      ::SendMessageW(list, LB_SETTABSTOPS, c.stops.size(), reinterpret_cast<LPARAM>(c.stops.data()));
      ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"A\tB\tC"));
    }
    const std::vector<int> drawn = InkColumns(*skinned, RGB(255, 255, 255), GetSysColor(COLOR_HIGHLIGHT));
    // Without this, two list boxes that drew nothing would compare as equal.
    ASSERT_FALSE(drawn.empty()) << c.what;
    EXPECT_EQ(drawn, InkColumns(system, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_HIGHLIGHT))) << c.what;
  }
  DestroyWindow(system);

  // The last case's text is still in the list, so the same item is now drawn disabled.
  skinned->EnableWindow(FALSE);
  const CBitmap picture = CaptureWindow(*skinned);
  int grey = 0, normal = 0;
  for (int y = 0; y < skinned->GetItemHeight(0); ++y) {
    for (int x = 0; x < 160; ++x) {
      grey += BitmapPixel(picture, x, y) == GetSysColor(COLOR_GRAYTEXT);
      normal += BitmapPixel(picture, x, y) == GetSysColor(COLOR_WINDOWTEXT);
    }
  }
  EXPECT_GT(grey, 0) << "a disabled list box draws grey text";
  // Not one pixel in the normal text colour may remain; grey pixels alone would not rule out text
  // drawn in both colours.
  EXPECT_EQ(normal, 0);
}
