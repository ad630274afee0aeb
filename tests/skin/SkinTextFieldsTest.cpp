// Text fields in the skin's terms, in both bundled skins: the player's search
// box, the typing field of its playlist box and its list, read by their
// pixels (background, text, selection, caret, disabled text, the list's
// height); a section that does not ask for it keeps the system's fields.
#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>

#include "PixelCanvas.h"
#include "SkinDialogAccess.h"
#include "SkinTestDialog.h"
#include "TestPaths.h"
#include "TextFieldStyle.h"
#include "WindowCapture.h"

namespace {

struct Palette {
  const wchar_t* skin;
  COLORREF panel, border, text, selection, selectedText;
};

const Palette kBundledSkins[] = {
    {L"Default", RGB(248, 250, 252), RGB(120, 140, 170), RGB(26, 46, 84), RGB(58, 102, 170), RGB(255, 255, 255)},
    {L"Midnight", RGB(44, 44, 52), RGB(200, 110, 20), RGB(240, 200, 150), RGB(200, 110, 20), RGB(20, 20, 24)},
};

std::wstring BundledSkinFile(const wchar_t* skin) {
  return BundledInstallationFolder() + L"Skins\\" + skin + L"\\skin.ini";
}

// The dialog as the screen shows it now, its pixels read straight.
class Shot {
 public:
  explicit Shot(HWND dialog) : m_canvas(Width(dialog), Height(dialog)) {
    const CBitmap picture = CaptureWindow(dialog);
    CMemoryDC source;
    CDCSelection selection(source, picture);
    ::BitBlt(m_canvas.DC(), 0, 0, m_canvas.Width(), m_canvas.Height(), source, 0, 0, SRCCOPY);
  }
  COLORREF At(int x, int y) const { return m_canvas.Pixel(x, y); }
  // How many pixels of rect have the colour.
  int Count(const RECT& rect, COLORREF colour) const {
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) count += At(x, y) == colour ? 1 : 0;
    }
    return count;
  }

 private:
  static int Width(HWND window) {
    RECT r = {};
    ::GetWindowRect(window, &r);
    return r.right - r.left;
  }
  static int Height(HWND window) {
    RECT r = {};
    ::GetWindowRect(window, &r);
    return r.bottom - r.top;
  }
  CPixelCanvas m_canvas;
};

int CountIn(HWND dialog, const RECT& rect, COLORREF colour) { return Shot(dialog).Count(rect, colour); }
COLORREF PixelAt(HWND dialog, int x, int y) { return Shot(dialog).At(x, y); }

std::string Name(const Palette& p) { return std::string(p.skin, p.skin + std::wcslen(p.skin)); }

}  // namespace

TEST(SkinTextFields, TheSearchBoxInTheSkinsColours) {
  for (const Palette& p : kBundledSkins) {
    SkinTestDialog dialog;
    ASSERT_TRUE(dialog.Open(BundledSkinFile(p.skin), L"Player", RECT{0, 0, 480, 320}, true)) << Name(p);
    ASSERT_EQ(dialog.m_edits.size(), 1u) << Name(p);
    auto& edit = *dialog.m_edits[0];
    edit.SetWindowText(L"Wide words");
    PumpMessages();
    const RECT field = dialog.ControlRect(edit.m_hWnd);
    ASSERT_EQ(field.right - field.left, 170) << Name(p);
    const int middle = (field.top + field.bottom) / 2;
    EXPECT_EQ(PixelAt(dialog, field.left, middle), p.border) << Name(p) << ": the plate's border";
    EXPECT_EQ(PixelAt(dialog, field.left + 2, middle), p.panel) << Name(p) << ": the padding shows the plate";
    EXPECT_EQ(PixelAt(dialog, field.right - 4, middle), p.panel) << Name(p) << ": beyond the text";
    EXPECT_GT(CountIn(dialog, field, p.text), 0) << Name(p) << ": the text in the line's colour";
    EXPECT_EQ(CountIn(dialog, field, RGB(255, 255, 255)), 0) << Name(p) << ": no white field";
    EXPECT_EQ(CountIn(dialog, field, RGB(0, 0, 0)), 0) << Name(p) << ": no black system text";

    // A box the user cannot type in, disabled or read-only, shows its text half faded.
    const COLORREF muted = core::MutedTextColour(p.text, p.panel);
    for (const bool readOnly : {false, true}) {
      const char* state = readOnly ? ": read-only" : ": disabled";
      const auto mute = [&](bool on) {
        if (readOnly) {
          edit.SendMessage(EM_SETREADONLY, on ? TRUE : FALSE);
        } else {
          edit.EnableWindow(on ? FALSE : TRUE);
        }
      };
      mute(true);
      PumpMessages();
      EXPECT_GT(CountIn(dialog, field, muted), 0) << Name(p) << state << " text half faded";
      EXPECT_EQ(CountIn(dialog, field, p.text), 0) << Name(p) << state << ", no text in the normal colour";
      mute(false);
      PumpMessages();
      EXPECT_GT(CountIn(dialog, field, p.text), 0) << Name(p) << state << " no longer, the text's own colour";
    }

    edit.SetFocus();
    edit.SetSel(0, -1);
    PumpMessages();
    EXPECT_GT(CountIn(dialog, field, p.selection), 0) << Name(p) << ": the selection in the skin's colour";
    EXPECT_GT(CountIn(dialog, field, p.selectedText), 0) << Name(p) << ": selected text in the skin's colour";
    EXPECT_EQ(CountIn(dialog, field, GetSysColor(COLOR_HIGHLIGHT)), 0) << Name(p) << ": not the system's highlight";

    // Without a selection the caret shows in the text's colour (it blinks).
    edit.SetSel(4, 4);
    PumpMessages();
    POINT caret = {};
    ASSERT_TRUE(GetCaretPos(&caret)) << Name(p);
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(edit.m_hWnd, caret.x, caret.y + 4) == p.text; }))
        << Name(p) << ": the caret at " << caret.x << "," << caret.y << " shows "
        << DescribeColour(ScreenPixel(edit.m_hWnd, caret.x, caret.y + 4));
  }
}

TEST(SkinTextFields, ThePlaylistFieldAndTheListInTheSkinsColours) {
  for (const Palette& p : kBundledSkins) {
    SkinTestDialog dialog;
    ASSERT_TRUE(dialog.Open(BundledSkinFile(p.skin), L"Player", RECT{0, 0, 480, 320}, true)) << Name(p);
    ASSERT_EQ(dialog.m_comboBoxes.size(), 1u) << Name(p);
    ASSERT_EQ(dialog.m_listBoxes.size(), 1u) << Name(p);

    const nsSkin::CSearchEdit* edit = dialog.m_comboBoxes[0]->GetEdit();
    ASSERT_NE(edit, nullptr) << Name(p);
    const HWND typing = edit->m_hWnd;
    ::SetWindowTextW(typing, L"Night songs");
    PumpMessages();
    const RECT field = dialog.ControlRect(typing);
    EXPECT_GT(CountIn(dialog, field, p.text), 0) << Name(p) << ": the typed text in the box's caption colour";
    EXPECT_GT(CountIn(dialog, field, p.panel), 0) << Name(p) << ": on the field drawn in the box's picture";
    EXPECT_EQ(CountIn(dialog, field, RGB(255, 255, 255)), 0) << Name(p) << ": no white field";

    auto& list = *dialog.m_listBoxes[0];
    list.AppendItem(L"Alpha");
    list.AppendItem(L"Beta");
    list.SetSelectedItem(0);
    PumpMessages();
    const RECT box = dialog.ControlRect(list.m_hWnd);
    EXPECT_EQ(box.bottom - box.top, 110) << Name(p) << ": the height the line gives, not whole rows";
    const int row = list.GetItemHeight(0), padding = core::TextFieldStyle::kDefaultPadding;
    const RECT first = {box.left, box.top + padding, box.right, box.top + padding + row};
    const RECT second = {box.left, first.bottom, box.right, first.bottom + row};
    EXPECT_GT(CountIn(dialog, first, p.selection), 0) << Name(p) << ": the selected row in the skin's colour";
    EXPECT_GT(CountIn(dialog, first, p.selectedText), 0) << Name(p);
    EXPECT_GT(CountIn(dialog, second, p.text), 0) << Name(p) << ": the other rows in the line's colour";
    EXPECT_EQ(PixelAt(dialog, box.left + 1, first.top), p.panel) << Name(p) << ": the selection keeps off the border";
    EXPECT_EQ(PixelAt(dialog, (box.left + box.right) / 2, box.bottom - 1), p.border) << Name(p) << ": the plate whole";
    EXPECT_EQ(PixelAt(dialog, (box.left + box.right) / 2, box.bottom - 4), p.panel) << Name(p);
  }
}

// The text keeps the padding off the fields' edges, a length at 96 DPI that
// grows with the display.
TEST(SkinTextFields, ThePaddingGrowsWithTheDisplay) {
  for (const int dpi : {96, 192}) {
    SkinTestDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.SetSkinFile(BundledSkinFile(L"Default"), L"Player");
    nsSkin::CSkinDialogAccess(dialog).RequestDpi(dpi);
    dialog.ApplySkin();
    PumpMessages();
    ASSERT_EQ(dialog.m_edits.size(), 1u);
    ASSERT_EQ(dialog.m_listBoxes.size(), 1u);
    const int padding = core::TextFieldStyle::kDefaultPadding * dpi / 96;
    // Where a field's client area, the part its text is drawn in, starts in its window.
    const auto textOrigin = [](HWND field) {
      RECT window = {};
      ::GetWindowRect(field, &window);
      POINT origin = {0, 0};
      ::ClientToScreen(field, &origin);
      return POINT{origin.x - window.left, origin.y - window.top};
    };
    EXPECT_EQ(textOrigin(dialog.m_edits[0]->m_hWnd).x, padding) << "the search box at " << dpi << " DPI";
    const POINT rows = textOrigin(dialog.m_listBoxes[0]->m_hWnd);
    EXPECT_EQ(rows.x, padding) << "the list at " << dpi << " DPI";
    EXPECT_EQ(rows.y, padding) << "the list at " << dpi << " DPI";
  }
}

// The Default skin's preview of every control gives no "TextFields": its edit
// box is the system's and its list box is rounded to whole rows, as before.
TEST(SkinTextFields, ASectionWithoutTheKeyKeepsTheSystemsFields) {
  SkinTestDialog dialog;
  ASSERT_TRUE(dialog.Open(BundledSkinFile(L"Default"), L"PreviewControls", RECT{0, 0, 360, 240}, true));
  ASSERT_EQ(dialog.m_edits.size(), 1u);
  ASSERT_EQ(dialog.m_listBoxes.size(), 1u);
  const RECT field = dialog.ControlRect(dialog.m_edits[0]->m_hWnd);
  EXPECT_GT(CountIn(dialog, field, RGB(255, 255, 255)), 0) << "the system's white field";
  EXPECT_GT(CountIn(dialog, field, RGB(0, 0, 0)), 0) << "the system's black text";
  const RECT box = dialog.ControlRect(dialog.m_listBoxes[0]->m_hWnd);
  EXPECT_EQ(box.bottom - box.top,
            90 / dialog.m_listBoxes[0]->GetItemHeight(0) * dialog.m_listBoxes[0]->GetItemHeight(0));
}
