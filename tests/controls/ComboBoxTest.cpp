// The skinned combo box driven with real mouse and keyboard input: its
// drop-down list, typing with the auto-complete list, Enter, the focus rules
// and what the skin combo box reports to its dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestDialog.h"
#include "ForeignSenders.h"
#include "PixelCanvas.h"
#include "SkinComboBox.h"
#include "TestPaths.h"

using namespace nsSkin;

namespace {

using Items = std::vector<std::wstring>;

// The size of the button and of its face image, so the face is drawn without scaling.
constexpr int kWidth = 160, kHeight = 22;
// Different from the caption and list colours used here; the caption test takes every pixel that
// is not this colour for text.
constexpr COLORREF kFace = RGB(90, 100, 120);
// Five different colours, so that one pixel read from an open list tells text, background,
// highlight and frame apart.
const CSkinListPopup::Colours kColours = {RGB(250, 250, 250), RGB(0, 0, 160), RGB(255, 255, 0), RGB(160, 0, 0),
                                          RGB(0, 200, 0)};

// One face for every state.
CBitmap Face() {
  return MakeBitmap(kWidth, kHeight, [](int, int) { return kFace; });
}

// The history file's bytes for items (newest first), in its code page.
std::string HistoryBytes(const Items& items) {
  // The file runs from oldest to newest while items start with the newest, so they are written
  // backwards: {a, b} becomes "b\r\na\r\n".
  std::string bytes;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    char encoded[256] = {};
    // Given an explicit length, the conversion adds no terminating null, so the string below is
    // built from the returned length. An item may take up to 256 bytes in the code page.
    const int length = WideCharToMultiByte(936, 0, item->c_str(), static_cast<int>(item->size()), encoded,
                                           sizeof(encoded), nullptr, nullptr);
    bytes += std::string(encoded, static_cast<std::size_t>(length)) + "\r\n";
  }
  return bytes;
}

struct ComboFixture {
  // Outlives the dialog and its combo box, because members are destroyed in reverse order: the
  // history file's folder is there for as long as the box is.
  ScratchFolder scratch;
  ControlTestDialog dialog;
  CBitmap face = Face();
  // Owned by the dialog's m_comboBoxes. Null when the dialog or the box could not be made, and
  // dangling once a test clears that list.
  CSkinComboBox* combo = nullptr;

  // A plain combo box holds items; an editable one reads them from its history.
  ComboFixture(bool editable, const Items& items, POINT at = {20, 20}) {
    if (!dialog.Open()) return;
    auto created = std::make_unique<CSkinComboBox>();
    created->SetHistoryFilePath(HistoryPath());
    // Path and file must be in place before CreateCombo: an editable box has its items from the
    // file without any AddItem.
    if (editable) WriteBinaryFile(HistoryPath(), HistoryBytes(items));
    // kEditableStyle is a request to the combo box, not a style of the window: it is gone from the
    // window's style after creation.
    const DWORD style = BS_OWNERDRAW | WS_VISIBLE | (editable ? CBitmapComboBox::kEditableStyle : 0);
    if (!created->CreateCombo(style, RectAt(at.x, at.y, kWidth, kHeight), dialog, 0)) return;
    combo = dialog.Adopt(dialog.m_comboBoxes, std::move(created), L"Genre");
    const RECT all = RectAt(0, 0, kWidth, kHeight);
    // The same rectangle of the same bitmap for each state, so hovering and pressing never change
    // the face's pixels.
    combo->SetStateImages(face, all, all, all, all);
    // The first colour is the caption's, black here; the others belong to the list.
    combo->SetListColors(RGB(0, 0, 0), kColours.text, kColours.background, kColours.highlightText,
                         kColours.highlightBackground, kColours.border);
    if (!editable)
      for (const std::wstring& item : items) combo->AddItem(item);
    combo->UpdateWindow();
  }

  std::wstring HistoryPath() const { return scratch.Path() + L"HistroyRecord.bin"; }
  // For editable boxes only: a plain one has no edit, and GetEdit returns null there.
  HWND Edit() const { return combo->GetEdit()->m_hWnd; }
  std::wstring EditText() const { return combo->GetEdit()->GetWindowText(); }

  void Click(HWND window, POINT at) {
    MoveMouseTo(window, at);
    PressLeftButton();
    ReleaseLeftButton();
    // Choices and closing partly travel as posted messages, so the queue is emptied before the
    // caller looks at the result.
    PumpMessages();
  }
  // Opens the drop-down list with a click on the button's right end.
  CSkinListPopup* OpenDropDown() {
    // At x 155 this is right of the search edit, which ends at x 143, so the click reaches the
    // button in both kinds of box. The result is null if no list opened.
    Click(*combo, {kWidth - 5, kHeight / 2});
    return combo->GetDropDownList();
  }
  void TypeInEdit(const std::wstring& text) {
    // Focusing an edit that already has the focus leaves its text and caret as they are, so a
    // second call goes on typing: "mu" and then "sic" give "music".
    combo->GetEdit()->SetFocus();
    PumpMessages();
    TypeText(text);
  }
  // The point in the middle of a list's row, in its client coordinates.
  static POINT Row(int row) { return {20, row * CSkinListPopup::ItemHeight() + CSkinListPopup::ItemHeight() / 2}; }
};

// Texts prefix + 0, prefix + 1, ...
Items NumberedItems(const std::wstring& prefix, int count) {
  Items items;
  for (int i = 0; i < count; ++i) items.push_back(prefix + std::to_wstring(i));
  return items;
}

int ClientHeight(HWND window) {
  RECT client = {};
  ::GetClientRect(window, &client);
  // Client rectangles start at 0, so the bottom is the height.
  return client.bottom;
}

}  // namespace

TEST(ComboBox, ConstructionChangesTheButtonDefaults) {
  ComboFixture f(false, {L"Rock"});
  ASSERT_NE(f.combo, nullptr);
  EXPECT_EQ(f.combo->GetEdit(), nullptr);
  // The items were added after the window was made, and adding them selects nothing.
  EXPECT_EQ(f.combo->GetCurSel(), -1) << "no items when the window was made";
  EXPECT_EQ(f.combo->GetWindowText(), L"");
  // A button's text colours follow the system's; a combo box's caption is
  // black whatever the system's button text colour.
  const int buttonText = COLOR_BTNTEXT;
  const COLORREF systemColour = GetSysColor(COLOR_BTNTEXT), otherColour = RGB(10, 20, 30);
  // This changes the colour for the whole desktop, so the old one is put back straight after the
  // constructor has run and before any check can fail. A box that took its caption colour from the
  // system would now hold RGB(10, 20, 30).
  ASSERT_TRUE(SetSysColors(1, &buttonText, &otherColour));
  CBitmapComboBox fresh;
  SetSysColors(1, &buttonText, &systemColour);
  const CSkinListPopup::Colours& colours = fresh.GetListColours();
  EXPECT_EQ(colours.text, RGB(146, 216, 211));
  EXPECT_EQ(colours.background, RGB(42, 88, 133));
  EXPECT_EQ(colours.highlightText, RGB(255, 255, 255));
  EXPECT_EQ(colours.highlightBackground, RGB(0, 38, 73));
  EXPECT_EQ(colours.border, RGB(165, 208, 205));
  EXPECT_FALSE(fresh.IsListTranslucent());
  // The caption: black, left-aligned after a margin of 5, vertically centred.
  EXPECT_EQ(fresh.GetTextFormat(), static_cast<UINT>(DT_LEFT | DT_VCENTER | DT_SINGLELINE));
  const RECT margins = fresh.GetTextMargins();
  EXPECT_TRUE(margins.left == 5 && margins.top == 0 && margins.right == 0 && margins.bottom == 0);
  for (const auto state : {CBitmapBtn::kNormalText, CBitmapBtn::kHoverText, CBitmapBtn::kPressedText})
    EXPECT_EQ(fresh.GetTextColor(state), RGB(0, 0, 0)) << "state " << state;
  // The disabled caption is the exception: it does use a system colour.
  EXPECT_EQ(fresh.GetTextColor(CBitmapBtn::kDisabledText), GetSysColor(COLOR_GRAYTEXT));
}

// The caption colour of SetListColors is the caption's in every state but
// disabled; the caption sits left, after the margin, and in the middle.
TEST(ComboBox, CaptionInTheCaptionColour) {
  constexpr COLORREF kCaption = RGB(200, 0, 200);
  ComboFixture f(false, {L"Rock"});
  ASSERT_NE(f.combo, nullptr);
  // Noted before the new colours are set, to show that they leave the disabled caption alone.
  const COLORREF disabled = f.combo->GetTextColor(CBitmapBtn::kDisabledText);
  f.combo->SetListColors(kCaption, kColours.text, kColours.background, kColours.highlightText,
                         kColours.highlightBackground, kColours.border);
  for (const auto state : {CBitmapBtn::kNormalText, CBitmapBtn::kHoverText, CBitmapBtn::kPressedText})
    EXPECT_EQ(f.combo->GetTextColor(state), kCaption) << "state " << state;
  EXPECT_EQ(f.combo->GetTextColor(CBitmapBtn::kDisabledText), disabled);
  ASSERT_EQ(f.combo->SetCurSel(0), 0);
  CPixelCanvas canvas(kWidth, kHeight, RGB(1, 2, 3));
  f.combo->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
  // Starts inside out so that the first text pixel sets all four sides. If none is found the right
  // side stays -1, which the assertion below catches.
  RECT box = {kWidth, kHeight, -1, -1};
  bool captionColour = false;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF c = canvas.Pixel(x, y);
      // Anything that is not the face belongs to the text, smoothed glyph edges included; those
      // are blends, so only one pixel has to match the caption colour exactly.
      if (c == kFace) continue;
      captionColour = captionColour || c == kCaption;
      // Right and bottom are exclusive, hence the + 1.
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
    }
  }
  EXPECT_TRUE(captionColour);
  ASSERT_GE(box.right, 0) << "a caption was drawn";
  // The margin is 5; up to two more pixels are allowed for the blank space a font leaves before
  // the first letter.
  EXPECT_GE(box.left, 5);
  EXPECT_LE(box.left, 7);
  // Top plus bottom less the height is twice the distance between the two centres. Text from 5 to
  // 18 in a height of 22 gives 1; the limit of 3 allows one and a half pixels.
  EXPECT_LE(std::abs((box.top + box.bottom) - kHeight), 3) << "vertically centred: " << box.top << " to " << box.bottom;
}

TEST(ComboBox, EditableComboBoxHasItsSearchEdit) {
  ComboFixture f(true, {L"a", L"b"});
  ASSERT_NE(f.combo, nullptr);
  ASSERT_NE(f.combo->GetEdit(), nullptr);
  const HWND edit = f.Edit();
  EXPECT_EQ(::GetDlgCtrlID(edit), 10000);
  EXPECT_EQ(static_cast<DWORD>(::GetWindowLongPtrW(edit, GWL_STYLE)), 0x54000080u);
  RECT rect = {};
  ::GetWindowRect(edit, &rect);
  ::MapWindowPoints(nullptr, *f.combo, reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 1);
  // The edit leaves 17 pixels on the right for the button, one at the top and three at the bottom:
  // in the 160 x 22 box it is (0, 1) to (143, 19).
  EXPECT_EQ(rect.right, kWidth - 17);
  EXPECT_EQ(rect.bottom, kHeight - 3);
  EXPECT_EQ(f.combo->GetStyle() & CBitmapComboBox::kEditableStyle, 0u);
  EXPECT_EQ(f.combo->GetItems(), (Items{L"a", L"b"})) << "read from the history file";
  MoveMouseTo(edit, {5, 5});
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_IBEAM)) << "the text cursor over the edit";
}

TEST(ComboBox, SelectItemResults) {
  ComboFixture f(false, {L"Rock", L"Jazz", L"Pop"});
  ASSERT_NE(f.combo, nullptr);
  // The steps run in order on one box, each starting from the selection the last one left.
  // Choosing the selected item again gives 1 instead of 0 but is still reported; a refused index
  // changes and reports nothing. kCustomText is -10.
  const struct {
    const char* what;
    int index;
    HRESULT result;
    int selection;
    const wchar_t* caption;
    bool reported;
  } steps[] = {
      {"an item", 1, 0, 1, L"Jazz", true},
      {"the same again", 1, 1, 1, L"Jazz", true},
      {"outside the items", 3, E_INVALIDARG, 1, L"Jazz", false},
      {"below", -2, E_INVALIDARG, 1, L"Jazz", false},
      {"the custom text: no caption change", CBitmapComboBox::kCustomText, 0, -10, L"Jazz", true},
      {"none, while something is selected", -1, E_INVALIDARG, -10, L"Jazz", false},
  };
  for (const auto& s : steps) {
    // Cleared for each step, so the count below belongs to that step alone.
    f.dialog.events.clear();
    EXPECT_EQ(f.combo->SelectItem(s.index), s.result) << s.what;
    EXPECT_EQ(f.combo->GetCurSel(), s.selection) << s.what;
    EXPECT_EQ(f.combo->GetWindowText(), s.caption) << s.what;
    EXPECT_EQ(f.dialog.EventsStartingWith(L"combo ").size(), s.reported ? 1u : 0u) << s.what;
  }
  // An index that names no item gives an empty text, the custom text's -10 included.
  EXPECT_EQ(f.combo->GetItemText(-10), L"");
  EXPECT_EQ(f.combo->GetItemText(7), L"");
  // Unlike SelectItem, SetCurSel answers with the index now selected, or -1 when it refuses.
  EXPECT_EQ(f.combo->SetCurSel(5), -1);
  EXPECT_EQ(f.combo->SetCurSel(2), 2);
  EXPECT_EQ(f.combo->GetWindowText(), L"Pop");
}

TEST(ComboBox, DropDownListShowsTheItemsAndAClickChoosesOne) {
  ComboFixture f(false, {L"Rock", L"Jazz", L"Pop"});
  ASSERT_NE(f.combo, nullptr);
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  // The handle is kept because it can still be tested after the list has closed, when the list
  // pointer must no longer be used.
  const HWND window = list->m_hWnd;
  EXPECT_EQ(list->GetItems(), (Items{L"Rock", L"Jazz", L"Pop"}));
  EXPECT_EQ(ClientHeight(window), 3 * CSkinListPopup::ItemHeight()) << "three rows";
  const RECT comboRect = f.combo->GetWindowRect();
  const RECT listRect = list->GetWindowRect();
  EXPECT_EQ(listRect.left, comboRect.left);
  EXPECT_EQ(listRect.top, comboRect.bottom) << "opens below";
  EXPECT_EQ(listRect.right - listRect.left, kWidth);
  // The list holds the capture, so it also hears of clicks outside itself.
  EXPECT_EQ(GetCapture(), window);

  MoveMouseTo(window, ComboFixture::Row(2));
  EXPECT_EQ(list->GetHighlightedItem(), 2);
  PressLeftButton();
  ReleaseLeftButton();
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
  // The list posts its choice, so the window can be gone before the combo box has the message;
  // pumping once more delivers it.
  PumpMessages();
  EXPECT_EQ(f.combo->GetCurSel(), 2);
  EXPECT_EQ(f.combo->GetWindowText(), L"Pop");
  // Exactly one report for one choice.
  EXPECT_EQ(f.dialog.EventsStartingWith(L"combo "), (std::vector<std::wstring>{L"combo Genre 2 Pop"}));
}

// A click outside the list chooses nothing: -1 is posted, which selects
// nothing and is reported only when nothing was selected.
TEST(ComboBox, ClosingTheListWithoutChoosingPostsNone) {
  const struct {
    const char* what;
    int selected;
    std::vector<std::wstring> reported;
  } cases[] = {
      {"an item was selected", 1, {}},
      {"nothing was selected", -1, {L"combo Genre -1 "}},
  };
  for (const auto& c : cases) {
    ComboFixture f(false, {L"Rock", L"Jazz", L"Pop"});
    ASSERT_NE(f.combo, nullptr) << c.what;
    f.combo->SetCurSel(c.selected);
    CSkinListPopup* list = f.OpenDropDown();
    ASSERT_NE(list, nullptr) << c.what;
    const HWND window = list->m_hWnd;
    MoveMouseTo(window, ComboFixture::Row(1));  // highlighted, then left
    // A point of the dialog that neither the box nor its three rows cover. The list holds the
    // capture and takes the click as its sign to close.
    f.Click(f.dialog, {300, 250});
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); })) << c.what;
    PumpMessages();
    EXPECT_EQ(f.combo->GetCurSel(), c.selected) << c.what;
    EXPECT_EQ(f.dialog.EventsStartingWith(L"combo "), c.reported) << c.what;
  }
}

TEST(ComboBox, LongListShowsTenRowsAndScrolls) {
  ComboFixture f(false, NumberedItems(L"Item ", 25));
  ASSERT_NE(f.combo, nullptr);
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  EXPECT_EQ(ClientHeight(window), 10 * CSkinListPopup::ItemHeight());
  // nMax is the last item, not the last top row: with a page of 10, the platform's furthest
  // position is 24 - 10 + 1 = 15.
  SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &info));
  EXPECT_EQ(info.nMin, 0);
  EXPECT_EQ(info.nMax, 24);
  EXPECT_EQ(info.nPage, 10u);

  // The steps build on one another. The wheel and the arrows move one row, a page moves five (2 to
  // 7 to 12), and the top row stays between 0 and 15, because 25 items less 10 visible rows leave
  // 15.
  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
    int topRow;
  } steps[] = {
      {"wheel towards the user", WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 1},
      {"arrow down", WM_KEYDOWN, VK_DOWN, 2},
      {"page down", WM_VSCROLL, SB_PAGEDOWN, 7},
      {"page down again stops at the last full page", WM_VSCROLL, SB_PAGEDOWN, 12},
      {"bottom", WM_VSCROLL, SB_BOTTOM, 15},
      {"line down at the bottom", WM_VSCROLL, SB_LINEDOWN, 15},
      {"wheel away from the user", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 14},
      {"arrow up", WM_KEYDOWN, VK_UP, 13},
      {"top", WM_VSCROLL, SB_TOP, 0},
      {"page up at the top is refused", WM_VSCROLL, SB_PAGEUP, 0},
  };
  for (const auto& s : steps) {
    list->SendMessage(s.message, s.wParam, 0);
    EXPECT_EQ(list->GetTopRow(), s.topRow) << s.what;
    // The scroll bar has to agree with the list after every step, including those that move
    // nothing.
    EXPECT_EQ(GetScrollPos(window, SB_VERT), s.topRow) << s.what;
  }
  list->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  // At the bottom the top row is 15, so visible row 9 is item 15 + 9 = 24.
  MoveMouseTo(window, ComboFixture::Row(9));
  EXPECT_EQ(list->GetHighlightedItem(), 24) << "the last row holds the last item";
  PressKey(VK_RETURN);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
  PumpMessages();
  EXPECT_EQ(f.combo->GetWindowText(), L"Item 24");
}

TEST(ComboBox, ListNearTheScreenBottomOpensAbove) {
  ComboFixture f(false, NumberedItems(L"Item ", 25), {20, 260});
  ASSERT_NE(f.combo, nullptr);
  const RECT comboRect = f.combo->GetWindowRect();
  // A precondition: with room for ten rows below the box the list would rightly open downwards,
  // and the test would prove nothing.
  ASSERT_GT(comboRect.bottom + 10 * CSkinListPopup::ItemHeight(), GetSystemMetrics(SM_CYFULLSCREEN))
      << "the dialog must sit low enough on the screen";
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  const RECT listRect = list->GetWindowRect();
  // The list's lower edge touches the box's upper one, the mirror of opening below.
  EXPECT_EQ(listRect.bottom, comboRect.top);
  EXPECT_EQ(listRect.left, comboRect.left);
}

TEST(ComboBox, ListIsDrawnInTheListColours) {
  ComboFixture f(false, {L"Rock", L"Jazz", L"Pop"});
  ASSERT_NE(f.combo, nullptr);
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  MoveMouseTo(window, ComboFixture::Row(1));
  const int row = CSkinListPopup::ItemHeight();
  const int right = list->GetClientRect().right;
  // Eight pixels in from the right, clear of both the frame and these short texts, so only the
  // row's background is read.
  EXPECT_EQ(DescribeColour(ScreenPixel(window, right - 8, row / 2)), DescribeColour(kColours.background));
  EXPECT_EQ(DescribeColour(ScreenPixel(window, right - 8, row + row / 2)),
            DescribeColour(kColours.highlightBackground));
  EXPECT_EQ(DescribeColour(ScreenPixel(window, 0, row)), DescribeColour(kColours.border)) << "the frame";
  // The last pixel of the third row, the frame's lower right corner.
  EXPECT_EQ(DescribeColour(ScreenPixel(window, right - 1, 3 * row - 1)), DescribeColour(kColours.border));
  // The texts: an item in the text colour, the highlighted one in the
  // highlighted text colour.
  CPixelCanvas canvas(right, 3 * row, RGB(1, 2, 3));
  {
    // The list is copied once and searched in memory instead of reading each pixel from the
    // screen. The inner scope releases the DC as soon as the copy is done.
    CClientDC dc(window);
    BitBlt(canvas.DC(), 0, 0, right, 3 * row, dc, 0, 0, SRCCOPY);
  }
  // Looks for an exact match anywhere in the row, so one pixel of a letter in its full colour is
  // enough.
  const auto rowHas = [&](int r, COLORREF colour) {
    for (int y = r * row; y < (r + 1) * row; ++y)
      for (int x = 0; x < right; ++x)
        if (canvas.Pixel(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(rowHas(0, kColours.text)) << "Rock";
  EXPECT_FALSE(rowHas(0, kColours.highlightText)) << "Rock";
  EXPECT_TRUE(rowHas(1, kColours.highlightText)) << "Jazz, highlighted";
  EXPECT_FALSE(rowHas(1, kColours.text)) << "Jazz, highlighted";
}

// The drop-down list holds the mouse, so its scroll bar is worked by its own
// clicks: the arrows scroll a line, the strip between them jumps.
TEST(ComboBox, ClicksInTheScrollStripScroll) {
  ComboFixture f(false, NumberedItems(L"Item ", 25));
  ASSERT_NE(f.combo, nullptr);
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  const int height = list->GetWindowRect().bottom - list->GetWindowRect().top;
  const int arrow = GetSystemMetrics(SM_CYVSCROLL);
  // In client coordinates, but right of the client area: the middle of the scroll bar, which the
  // list can be clicked on only because it holds the capture.
  const int strip = list->GetClientRect().right + GetSystemMetrics(SM_CXVSCROLL) / 2;
  // In the strip: position = (y - arrow) * 24 / (height - 2 * arrow), at most
  // the last full page (15).
  const int quarter = arrow + (height - 2 * arrow) / 4;
  // With a height of 160 and arrows of 17 the strip is 126 long. A quarter down is 31, and 31 * 24
  // / 126 gives row 5. Just above the lower arrow, 125 * 24 / 126 is 23, which is held at 15. The
  // steps follow on from each other.
  const struct {
    const char* what;
    int y;
    int topRow;
  } steps[] = {
      {"the lower arrow", height - arrow / 2, 1},
      {"the lower arrow again", height - arrow / 2, 2},
      {"the upper arrow", arrow / 2, 1},
      {"a quarter down the strip", quarter, (quarter - arrow) * 24 / (height - 2 * arrow)},
      {"just below the upper arrow", arrow + 1, 0},
      {"just above the lower arrow", height - arrow - 1, 15},
  };
  for (const auto& s : steps) {
    f.Click(window, {strip, s.y});
    // Asserted before the list is used again: its pointer is good only while the window exists.
    ASSERT_TRUE(IsWindow(window)) << s.what << ": no choice closes the list";
    EXPECT_EQ(list->GetTopRow(), s.topRow) << s.what;
    EXPECT_EQ(GetScrollPos(window, SB_VERT), s.topRow) << s.what;
  }
  EXPECT_TRUE(f.dialog.EventsStartingWith(L"combo ").empty());
}

// A click on an editable combo box reads the history file again before it
// opens the list: another box of the program may have written it.
TEST(ComboBox, ClickReadsTheHistoryAgain) {
  ComboFixture f(true, {L"music", L"movie"});
  ASSERT_NE(f.combo, nullptr);
  // Written after the box has read its first items, so only a fresh read at the click can show
  // these three.
  WriteBinaryFile(f.HistoryPath(), HistoryBytes({L"jazz", L"rock", L"pop"}));
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItems(), (Items{L"jazz", L"rock", L"pop"}));
  EXPECT_EQ(f.combo->GetItems(), (Items{L"jazz", L"rock", L"pop"}));
}

TEST(ComboBox, TranslucentListIsLayeredAt92Percent) {
  ComboFixture f(false, {L"Rock"});
  ASSERT_NE(f.combo, nullptr);
  // Set before the list opens, since the list takes the setting when it is made.
  f.combo->SetTranslucentList(TRUE);
  CSkinListPopup* list = f.OpenDropDown();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->IsTranslucent());
  EXPECT_NE(list->GetExStyle() & WS_EX_LAYERED, 0u);
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(list->m_hWnd, nullptr, &alpha, &flags));
  // 92 percent of 255 is 234.6, cut to 234.
  EXPECT_EQ(alpha, 234);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
}

// Items music, movie, Music video: typing offers the longer items that begin
// with the text, ignoring case, in a list that leaves the focus in the edit.
TEST(ComboBox, TypingOffersMatchingItems) {
  ComboFixture f(true, {L"music", L"movie", L"Music video"});
  ASSERT_NE(f.combo, nullptr);
  f.TypeInEdit(L"mu");
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItems(), (Items{L"music", L"Music video"}));
  EXPECT_TRUE(list->IsAutoComplete());
  EXPECT_EQ(list->GetOwner(), f.Edit());
  EXPECT_EQ(f.combo->GetEdit()->GetAutoCompleteList(), list);
  EXPECT_EQ(GetFocus(), f.Edit());
  EXPECT_TRUE(f.combo->ListShowsMatches());
  const RECT edit = f.combo->GetEdit()->GetWindowRect();
  // The list hangs from the edit, which ends a few pixels above the box's lower edge.
  EXPECT_EQ(list->GetWindowRect().top, edit.bottom);

  f.TypeInEdit(L"sic");
  // Asked for again after more typing, as the list that was open before may have been replaced.
  list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  // "music" itself is no longer offered: a match has to be longer than the typed text.
  EXPECT_EQ(list->GetItems(), (Items{L"Music video"}));
  EXPECT_EQ(f.EditText(), L"music");

  // The edit now holds "musicx", which begins no item.
  f.TypeInEdit(L"x");
  EXPECT_EQ(CSkinListPopup::OpenAutoComplete(), nullptr) << "no match: no list";
  EXPECT_FALSE(f.combo->ListShowsMatches());
}

TEST(ComboBox, EnterCommitsTheTypedText) {
  // Committing compares case exactly, although offering ignores it: "movie" finds item 1, while
  // "Movie" is a new text and becomes item 3.
  const struct {
    const char* what;
    std::wstring typed;
    int selection;
    Items items;
  } cases[] = {
      {"an item", L"movie", 1, {L"music", L"movie", L"Music video"}},
      {"a new text is appended", L"jazz", 3, {L"music", L"movie", L"Music video", L"jazz"}},
      {"case counts", L"Movie", 3, {L"music", L"movie", L"Music video", L"Movie"}},
      {"an empty text selects nothing", L"", -1, {L"music", L"movie", L"Music video"}},
  };
  for (const auto& c : cases) {
    ComboFixture f(true, {L"music", L"movie", L"Music video"});
    ASSERT_NE(f.combo, nullptr) << c.what;
    f.TypeInEdit(c.typed);
    PressKey(VK_RETURN);
    EXPECT_EQ(f.combo->GetCurSel(), c.selection) << c.what;
    EXPECT_EQ(f.combo->GetItems(), c.items) << c.what;
    const std::vector<std::wstring> reported = {L"text Genre " + c.typed};
    // The conditional needs the same type on both sides, hence the explicit empty vector.
    EXPECT_EQ(f.dialog.EventsStartingWith(L"text "), c.typed.empty() ? std::vector<std::wstring>() : reported)
        << c.what << ": the dialog hears of a text only";
    // A dialog takes Enter as its default command, which could close it; the edit has to use the
    // key up itself.
    EXPECT_TRUE(IsWindow(f.dialog)) << c.what << ": Enter never reaches the dialog";
  }
}

// A chosen text comes as an address: read only when the combo box's own
// thread sent it. Another thread's or process's address, or a posted one,
// would make the box read whatever this process holds there.
TEST(ComboBox, ChosenTextsAreTakenOnlyFromTheirOwnThread) {
  // Readable memory of this very process, so a box that did follow the address would show this
  // text instead of crashing, and the checks below would see it.
  static const wchar_t kElsewhere[] = L"read from elsewhere";
  const LPARAM address = reinterpret_cast<LPARAM>(kElsewhere);
  ComboFixture f(true, {L"music"});
  ASSERT_NE(f.combo, nullptr);
  // The message is tried on the box and on its edit, because both accept it.
  for (const HWND target : {f.combo->m_hWnd, f.Edit()}) {
    const char* what = target == f.Edit() ? "search edit" : "combo box";
    for (const ForeignSender sender : kForeignSenders) {
      f.combo->GetEdit()->SetWindowText(L"");
      // The edit is emptied first and the log second, so whatever emptying it causes is not
      // counted.
      f.dialog.events.clear();
      SendAsForeigner(sender, target, WM_SKIN_TEXTCHOSEN, 0, address);
      EXPECT_EQ(f.dialog.EventsStartingWith(L"text "), std::vector<std::wstring>())
          << what << ", " << ForeignSenderName(sender);
      EXPECT_EQ(f.EditText(), L"") << what << ", " << ForeignSenderName(sender);
    }
    // Sent by its own thread, as its list and its edit do.
    f.dialog.events.clear();
    // A plain SendMessage from the thread that owns the window. On either target it must give
    // exactly one report.
    SendMessageW(target, WM_SKIN_TEXTCHOSEN, 0, address);
    EXPECT_EQ(f.dialog.EventsStartingWith(L"text "), (std::vector<std::wstring>{L"text Genre read from elsewhere"}))
        << what;
  }
}

TEST(ComboBox, EnterOverTheAutoCompleteListTakesItsHighlightedEntry) {
  ComboFixture f(true, {L"music", L"movie", L"Music video"});
  ASSERT_NE(f.combo, nullptr);
  f.TypeInEdit(L"mu");
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  // The mouse only highlights here; the focus stays in the edit, so Enter still arrives there.
  MoveMouseTo(list->m_hWnd, ComboFixture::Row(1));
  EXPECT_EQ(list->GetHighlightedItem(), 1);
  PressKey(VK_RETURN);
  EXPECT_EQ(f.EditText(), L"Music video");
  EXPECT_EQ(f.dialog.EventsStartingWith(L"text "), (std::vector<std::wstring>{L"text Genre Music video"}));
  // Neither "mu" nor the chosen text was added to the items: Enter over a highlighted entry takes
  // that entry and does not go on to commit the typing.
  EXPECT_EQ(f.combo->GetItems().size(), 3u) << "nothing committed";
}

TEST(ComboBox, ClickInTheAutoCompleteListChoosesTheMatch) {
  ComboFixture f(true, {L"music", L"movie", L"Music video"});
  ASSERT_NE(f.combo, nullptr);
  f.TypeInEdit(L"music");  // an item itself: selected when the focus leaves for the list
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  // The list holds one row, as "music" is not longer than itself, so row 0 stands for item 2.
  f.Click(window, ComboFixture::Row(0));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
  PumpMessages();
  EXPECT_EQ(f.EditText(), L"Music video");
  EXPECT_EQ(f.combo->GetCurSel(), 2);
  EXPECT_FALSE(f.combo->ListShowsMatches());
  // One report, and it names the chosen match: "music", which the edit held when it lost the
  // focus, must not be reported as well.
  EXPECT_EQ(f.dialog.EventsStartingWith(L"combo "), (std::vector<std::wstring>{L"combo Genre 2 Music video"}));
}

// A choice in the auto-complete list names a match, whatever the selection
// is meanwhile and even when the history read again no longer holds it.
TEST(ComboBox, AutoCompleteChoiceStandsForItsMatch) {
  {
    ComboFixture f(true, {L"music", L"movie", L"Music video"});
    ASSERT_NE(f.combo, nullptr);
    f.TypeInEdit(L"mu");    // offers music, Music video
    f.combo->SetCurSel(1);  // the module sets a selection while the user types
    // Sent as the list would send it: the number counts matches, not items. Match 1 of {music,
    // Music video} is item 2.
    f.combo->GetEdit()->SendMessage(WM_SKIN_SELECTITEM, 1, 0);
    EXPECT_EQ(f.combo->GetCurSel(), 2) << "match 1 is item 2, not the item 1 selected";
    EXPECT_EQ(f.EditText(), L"Music video");
  }
  {
    ComboFixture f(true, {});
    ASSERT_NE(f.combo, nullptr);
    for (const wchar_t* text : {L"jazz", L"java"}) {
      f.TypeInEdit(text);
      PressKey(VK_RETURN);
      // Emptied so that the next word is typed on its own and not behind the last one.
      f.combo->GetEdit()->SetWindowText(L"");
    }
    f.TypeInEdit(L"ja");  // committed in this session only
    CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
    ASSERT_NE(list, nullptr);
    const HWND window = list->m_hWnd;
    // The items were appended in the order typed, so the list offers jazz and java, and row 1 is
    // java.
    f.Click(window, ComboFixture::Row(1));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    PumpMessages();
    EXPECT_TRUE(f.combo->GetItems().empty()) << "the edit took the focus back: history read again";
    EXPECT_EQ(f.EditText(), L"java");
    // The history file is empty, so java has no index any more. The choice keeps its text and is
    // selected and reported as a custom text.
    EXPECT_EQ(f.combo->GetCurSel(), CBitmapComboBox::kCustomText);
    EXPECT_EQ(f.dialog.EventsStartingWith(L"combo "), (std::vector<std::wstring>{L"combo Genre -10 java"}));
  }
}

TEST(ComboBox, AutoCompleteListAboveItsEditStaysOpen) {
  // Twelve items that all begin with "m" and are longer than it give a full list of ten rows, too
  // tall for the room below this low place.
  ComboFixture f(true, NumberedItems(L"m", 12), {20, 260});
  ASSERT_NE(f.combo, nullptr);
  f.TypeInEdit(L"m");
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  EXPECT_EQ(list->GetWindowRect().bottom, f.combo->GetEdit()->GetWindowRect().top) << "opened above";
  // A condition that is never met only pumps messages for 200 ms, long enough for the list's own
  // check to run and find it out of place if it expected to be below the edit.
  PumpUntil([] { return false; }, 200);
  EXPECT_TRUE(IsWindow(window)) << "still at its edit";
}

TEST(ComboBox, LeavingTheEditReportsItsText) {
  // The typed text is looked up among the items when the focus leaves: "movie" is item 1, while
  // "jazz" is none of them and goes out as -10 with its text.
  const struct {
    const char* what;
    std::wstring typed;
    std::wstring reported;
  } cases[] = {
      {"an item", L"movie", L"combo Genre 1 movie"},
      {"a text of its own", L"jazz", L"combo Genre -10 jazz"},
  };
  for (const auto& c : cases) {
    ComboFixture f(true, {L"music", L"movie", L"Music video"});
    ASSERT_NE(f.combo, nullptr) << c.what;
    f.TypeInEdit(c.typed);
    f.dialog.SetFocus();
    PumpMessages();
    // Losing the focus also closes a list of matches that is still open.
    EXPECT_EQ(CSkinListPopup::OpenAutoComplete(), nullptr) << c.what;
    EXPECT_EQ(f.dialog.EventsStartingWith(L"combo "), (std::vector<std::wstring>{c.reported})) << c.what;
  }
}

// What a module gives back to a box to type in made anew: an item chosen, or
// a text of its own, shown in the typing field as the user left it, without a
// report and without offering matches.
TEST(ComboBox, AModuleGivesABoxToTypeInItsTextBack) {
  // "mu" would offer two matches if it were typed, which makes it a fair test that giving it back
  // opens no list.
  const struct {
    const char* what;
    bool editable;
    std::wstring text;
    bool given;
    int selection;
  } cases[] = {
      {"an item", true, L"movie", true, 1},
      {"a text of its own", true, L"mu", true, CBitmapComboBox::kCustomText},
      {"a plain box has no typing field", false, L"movie", false, -1},
  };
  for (const auto& c : cases) {
    ComboFixture f(c.editable, {L"music", L"movie", L"Music video"});
    ASSERT_NE(f.combo, nullptr) << c.what;
    // Used through the base class, whose interface a module works with.
    nsSkin::CSkinControl& face = *f.combo;
    EXPECT_EQ(face.SetTypedText(c.text), c.given) << c.what;
    EXPECT_EQ(f.combo->GetCurSel(), c.selection) << c.what;
    // The rest concerns the typing field, which a plain box does not have.
    if (!c.editable) continue;
    EXPECT_EQ(face.GetText(), c.text) << c.what << ": the typing field's text";
    EXPECT_EQ(CSkinListPopup::OpenAutoComplete(), nullptr) << c.what << ": no matches offered";
    EXPECT_TRUE(f.dialog.events.empty()) << c.what;
    ASSERT_TRUE(face.SetSelectedItem(2)) << c.what;
    EXPECT_EQ(f.EditText(), L"Music video") << c.what << ": a selected item shows in the typing field";
    // A selection made by the program is not reported, unlike one the user makes.
    EXPECT_TRUE(f.dialog.events.empty()) << c.what;
  }
}

// Users type in their own script: case is ignored for all of Unicode.
TEST(ComboBox, TypingMatchesIgnoringCaseInEveryScript) {
  // Lower case is typed and the item begins with the capital. Each case must offer one item and
  // leave out the other, so matching everything would fail as well.
  const struct {
    const char* what;
    std::wstring typed;
    Items offered;
  } cases[] = {
      {"Cyrillic", L"\u0430", {L"\u0410\u0411\u0412"}},
      {"Greek", L"\u03C9", {L"\u03A9mega"}},
  };
  for (const auto& c : cases) {
    ComboFixture f(true, {L"\u0410\u0411\u0412", L"\u03A9mega"});
    ASSERT_NE(f.combo, nullptr) << c.what;
    f.TypeInEdit(c.typed);
    EXPECT_EQ(f.combo->GetMatches(), c.offered) << c.what;
  }
}

// The list check closes a list left behind by a moving dialog; the combo box
// forgets it was offering matches, so leaving the edit reports what was typed.
TEST(ComboBox, AutoCompleteClosedByItsCheckLeavesNoStaleChoice) {
  ComboFixture f(true, {L"music", L"movie", L"Music video"});
  ASSERT_NE(f.combo, nullptr);
  // The text is also item 0, and "Music video" is on offer. A box that still believed it was
  // offering matches could take its text for a choice from the list.
  f.TypeInEdit(L"music");
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  const RECT place = f.dialog.GetWindowRect();
  // Only the dialog moves; without activation the focus stays in the edit, so it is the move that
  // closes the list, not a loss of focus.
  f.dialog.SetWindowPos(nullptr, place.left - 40, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(window); }, 1000));
  EXPECT_FALSE(f.combo->ListShowsMatches());
  f.dialog.SetFocus();
  PumpMessages();
  EXPECT_EQ(f.EditText(), L"music");
  // Reported once, as the item that was typed, and not as the match that had been on offer.
  EXPECT_EQ(f.dialog.EventsStartingWith(L"combo "), (std::vector<std::wstring>{L"combo Genre 0 music"}));
}

TEST(ComboBox, AutoCompleteListClosesWhenTheDialogMoves) {
  ComboFixture f(true, {L"music", L"movie"});
  ASSERT_NE(f.combo, nullptr);
  f.TypeInEdit(L"m");
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  // Time for the check to run while nothing has moved: it must close a list only when its edit is
  // somewhere else.
  PumpUntil([] { return false; }, 150);
  EXPECT_TRUE(IsWindow(window)) << "at its edit, the list stays";
  const RECT place = f.dialog.GetWindowRect();
  f.dialog.SetWindowPos(nullptr, place.left - 40, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The check works on a timer, so closing may take a moment; up to a second is allowed.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }, 1000));
  EXPECT_EQ(CSkinListPopup::OpenAutoComplete(), nullptr);
}

// A combo box that goes while its list is open closes the list with it: no
// list is left open or remembered.
TEST(ComboBox, ListsCloseWithTheirComboBox) {
  for (const bool editable : {false, true}) {
    ComboFixture f(editable, {L"music", L"movie"});
    ASSERT_NE(f.combo, nullptr);
    CSkinListPopup* list = nullptr;
    if (editable) {
      // The editable box is tried with its list of matches, the plain one with its drop-down list:
      // two lists that are remembered in different places.
      f.TypeInEdit(L"m");
      list = CSkinListPopup::OpenAutoComplete();
    } else {
      list = f.OpenDropDown();
    }
    ASSERT_NE(list, nullptr) << editable;
    const HWND window = list->m_hWnd;
    // A row is highlighted first, so that the list has a choice it could still try to send when it
    // is closed.
    MoveMouseTo(window, ComboFixture::Row(0));
    // Destroys the box and its window. From here on f.combo is dangling, and only the window
    // handle may be used.
    f.dialog.m_comboBoxes.clear();
    // Checked without pumping: the list has to be gone by the time the box is.
    EXPECT_FALSE(IsWindow(window)) << editable;
    EXPECT_EQ(CSkinListPopup::OpenAutoComplete(), nullptr) << editable;
    // Delivers anything still queued while the dialog is alive, so a message meant for the
    // destroyed box would come out here.
    PumpMessages();
  }
}

namespace {

// An owner for a list that records what the list tells it.
class ListOwner : public CWnd {
 public:
  // Each entry is the chosen index and the reply value that was given to the list when it was
  // opened.
  std::vector<std::pair<int, LPARAM>> choices;
  std::vector<std::wstring> texts;

  BEGIN_MSG_MAP(ListOwner)
  MESSAGE_HANDLER(WM_SKIN_SELECTITEM, OnSelectItem)
  MESSAGE_HANDLER(WM_SKIN_TEXTCHOSEN, OnTextChosen)
  END_MSG_MAP()

 private:
  LRESULT OnSelectItem(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    // Cast back to int so that a choice of none arrives as -1 rather than as a huge number.
    choices.emplace_back(static_cast<int>(wParam), lParam);
    return 0;
  }
  LRESULT OnTextChosen(UINT, WPARAM, LPARAM lParam, BOOL&) {
    // The text is copied at once, so the address is needed only while the message is being
    // handled.
    texts.push_back(reinterpret_cast<const wchar_t*>(lParam));
    return 0;
  }
};

}  // namespace

// A list tells its owner what was chosen when it closes by itself, with the
// reply value; closed by its owner, or after its owner has gone, it posts
// nothing.
TEST(ComboBox, ListTellsItsOwnerOnlyWhenItClosesByItself) {
  enum Ending { kEnter, kQuietly, kOwnerGoneFirst };
  const struct {
    const char* what;
    Ending ending;
    std::vector<std::pair<int, LPARAM>> choices;
  } cases[] = {
      {"Enter chooses the highlighted item", kEnter, {{1, 7}}},
      {"closed by its owner", kQuietly, {}},
      {"its owner went first", kOwnerGoneFirst, {}},
  };
  ControlTestDialog dialog;  // the display's first window comes slowly: made here once
  ASSERT_TRUE(dialog.Open());
  for (const auto& c : cases) {
    ListOwner owner;
    // The owner stands apart from the dialog and has no parent, so the list can be opened and
    // ended without a combo box taking part.
    ASSERT_TRUE(owner.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, RectAt(700, 500, 100, 20), nullptr, 0));
    CSkinListPopup* list =
        CSkinListPopup::Open(owner.GetWindowRect(), {L"one", L"two", L"three"}, 7, owner, false, kColours, false);
    ASSERT_NE(list, nullptr) << c.what;
    const HWND window = list->m_hWnd;
    MoveMouseTo(window, ComboFixture::Row(1));
    // F10 sends the text while the list stays open, so every ending below starts from a list with
    // a highlighted row.
    list->SendMessage(WM_KEYDOWN, VK_F10, 0);
    EXPECT_EQ(owner.texts, (std::vector<std::wstring>{L"two"})) << c.what << ": F10 sends the highlighted text";
    EXPECT_TRUE(IsWindow(window)) << c.what;
    switch (c.ending) {
      case kEnter: PressKey(VK_RETURN); break;
      case kQuietly: list->CloseQuietly(); break;
      case kOwnerGoneFirst:
        // With the owner gone, Enter goes straight to the list, which must close without posting
        // its choice to the dead window.
        owner.DestroyWindow();
        list->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        break;
    }
    // Closing may end in the message loop, so the window is waited for before the choices are
    // compared.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); })) << c.what;
    PumpMessages();
    EXPECT_EQ(owner.choices, c.choices) << c.what;
  }
}

namespace {

// The platform tracks a scroll-bar thumb in a loop of its own; this timer
// moves the mouse, notes the row the list shows while dragging, and lets go.
struct ThumbDrag {
  // Ticks come 50 ms apart. The first moves the cursor, the second notes the top row and releases
  // the button, and later ones only count, which tells the test that the drag is over.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (step == 0) {
      SetCursorPos(to.x, to.y);
    } else if (step == 1) {
      // Read one tick after the move, which gives the tracking loop time to scroll, and before the
      // release, so it shows the row during the drag and not after it.
      rowWhileDragging = list->GetTopRow();
      INPUT up = {};
      up.type = INPUT_MOUSE;
      up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
      SendInput(1, &up, sizeof(up));
    }
    ++step;
  }
  // Static because a timer callback gets no pointer of its own to reach the test's data.
  static inline POINT to = {};
  static inline int step = 0;
  static inline int rowWhileDragging = -1;
  static inline CSkinListPopup* list = nullptr;
};

}  // namespace

// A list that leaves the mouse free (the auto-complete list) has the
// platform's scroll bar: dragging its thumb scrolls the list while it moves.
TEST(ComboBox, DraggingTheThumbScrollsTheList) {
  ControlTestDialog dialog;
  ASSERT_TRUE(dialog.Open());
  ListOwner owner;
  ASSERT_TRUE(owner.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, RectAt(700, 400, 100, 20), nullptr, 0));
  CSkinListPopup* list =
      CSkinListPopup::Open(owner.GetWindowRect(), NumberedItems(L"Item ", 30), 0, owner, false, kColours, true);
  ASSERT_NE(list, nullptr);
  const HWND window = list->m_hWnd;
  SCROLLBARINFO bar = {};
  bar.cbSize = sizeof(bar);
  // The bar's rectangle is in screen coordinates, but its thumb's top and bottom are counted from
  // the top of the bar, so the cursor's place below adds the two.
  ASSERT_TRUE(GetScrollBarInfo(window, OBJID_VSCROLL, &bar));
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  ThumbDrag::to = {x, (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2};
  ThumbDrag::list = list;
  SetCursorPos(x, bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2);
  PumpMessages();
  // Started before the press: the platform's loop may hold the thread until the button is up, and
  // only a timer it dispatches can then move the mouse and end the drag.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, ThumbDrag::Tick);
  PressLeftButton();
  // A count above 2 means a tick has come after the one that released the button; 3000 ms is the
  // limit if none does.
  PumpUntil([] { return ThumbDrag::step > 2; }, 3000);
  KillTimer(nullptr, timer);
  PumpMessages();
  ASSERT_TRUE(IsWindow(window));
  // Rows 0 to 20 can be the first: the middle of the strip shows about row 10.
  EXPECT_GT(ThumbDrag::rowWhileDragging, 5) << "the list followed the thumb while it moved";
  // The middle of the bar is about row 20 / 2 = 10. The limits are wide because arrow and thumb
  // sizes depend on the system, yet they exclude both ends.
  EXPECT_LT(ThumbDrag::rowWhileDragging, 16);
  EXPECT_EQ(list->GetTopRow(), ThumbDrag::rowWhileDragging) << "and stays there";
  EXPECT_EQ(GetScrollPos(window, SB_VERT), list->GetTopRow());
  // Closed while its owner still exists, and without sending it a choice.
  list->CloseQuietly();
}
