/*
 * Builds the text-entry part of the control sheet and puts its pop-up lists into the final
 * picture. Create makes the controls and a temporary history file, and SetStates then selects,
 * types and opens lists, storing a picture, screen place and opacity for each list it captures.
 * DrawOpenLists later blends those onto a capture of the sheet, so it has to run after SetStates.
 * DrawCaptions repeats the offsets used in Create, and the two must be changed together.
 */
#include "TextControlSheet.h"

#include <commctrl.h>

#include "DeviceContexts.h"
#include "HistoryFile.h"
#include "MessageLoop.h"
#include "RenderSupport.h"
#include "SkinFonts.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

// Size of one face in the strip and of each combo box on the sheet, so faces are shown unscaled.
constexpr SIZE kCombo = {180, 24};
constexpr int kArrowWidth = 17;
constexpr COLORREF kCaption = RGB(215, 222, 232), kNote = RGB(150, 160, 176);

RECT At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// Four combo faces side by side (normal, hover, pressed, disabled): a field
// with the drop-down arrow at its right end.
CBitmap ComboFaces() {
  const COLORREF fields[] = {RGB(226, 232, 240), RGB(240, 246, 255), RGB(200, 210, 224), RGB(150, 152, 160)};
  return Painted(kCombo.cx * 4, kCombo.cy, [&](HDC dc) {
    Fill(dc, 0, 0, kCombo.cx * 4, kCombo.cy, RGB(40, 46, 58));
    for (int i = 0; i < 4; ++i) {
      const int left = i * kCombo.cx, right = left + kCombo.cx;
      // The dark shape stays visible as a one-pixel border around the lighter one drawn over it.
      RoundRect(dc, left, 0, right, kCombo.cy, 6, RGB(18, 22, 30));
      RoundRect(dc, left + 1, 1, right - 1, kCombo.cy - 1, 6, fields[i]);
      RoundRect(dc, right - kArrowWidth - 1, 2, right - 2, kCombo.cy - 2, 4, RGB(52, 101, 164));
      // The arrow, pointing down.
      CBrush white(::CreateSolidBrush(RGB(250, 250, 250)));
      // Released at the end of each pass, before the brush declared above them is deleted.
      CDCSelection brush(dc, white), pen(dc, ::GetStockObject(NULL_PEN));
      // For the first face right is 180, so the panel spans 162 to 178 and the arrow centres on
      // 170.
      const int middle = right - kArrowWidth / 2 - 2;
      const POINT arrow[] = {{middle - 4, 9}, {middle + 5, 9}, {middle, 15}};
      ::Polygon(dc, arrow, 3);
    }
  });
}

// The handle still belongs to the font object, so callers must not delete it; null if there is no
// such font.
HFONT SheetFont() {
  const CFont* font = GetSkinFont(MakeSkinFontKey(400, false, false, 9, L""));
  return font != nullptr ? font->Handle() : nullptr;
}

void Text(HDC dc, int x, int y, const wchar_t* text) {
  RECT rect = {x, y, x + 300, y + 20};
  ::DrawTextW(dc, text, -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

TextControlSection::TextControlSection() {
  // Zeroed, so if the call fails the folder is empty and the file name is relative to the current
  // directory.
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  m_historyPath = std::wstring(folder) + L"torva-sheet-history.bin";
}

TextControlSection::~TextControlSection() { ::DeleteFileW(m_historyPath.c_str()); }

void TextControlSection::Create(HWND sheet, HBITMAP background, int top) {
  m_comboFaces = ComboFaces();
  // Two of the four entries begin with "mu" when case is ignored, which gives the auto-complete
  // list its two rows.
  WriteHistoryFile(m_historyPath, {L"music", L"movie", L"Music video", L"podcast"});
  const HFONT font = SheetFont();
  LOGFONTW logFont = {};
  ::GetObjectW(font, sizeof(logFont), &logFont);
  // The boxes stand 230 apart, at x = 20, 250 and 480; only the last is editable and has a
  // translucent list.
  for (int i = 0; i < 3; ++i) {
    CBitmapComboBox& combo = m_combos[i];
    combo.SetHistoryFilePath(m_historyPath);
    const DWORD editable = i == 2 ? CBitmapComboBox::kEditableStyle : 0;
    combo.CreateCombo(BS_OWNERDRAW | WS_VISIBLE | editable, At(20 + i * 230, top + 24, kCombo.cx, kCombo.cy), sheet, 0);
    combo.SetStateImages(m_comboFaces, At(0, 0, kCombo.cx, kCombo.cy), At(kCombo.cx, 0, kCombo.cx, kCombo.cy),
                         At(kCombo.cx * 2, 0, kCombo.cx, kCombo.cy), At(kCombo.cx * 3, 0, kCombo.cx, kCombo.cy));
    combo.SetFont(font);
    combo.SetFontFromLogFont(logFont);
    combo.SetEditFont(font);
    // Ends at 180 - 17 - 4 = 159, leaving the arrow uncovered.
    combo.SetEditRect(4, 4, kCombo.cx - kArrowWidth - 4, kCombo.cy - 4);
    combo.SetTranslucentList(i == 2);
    if (i != 2)
      for (const wchar_t* item : {L"Rock", L"Jazz", L"Classical", L"Electronic", L"Folk"}) combo.AddItem(item);
  }
  m_combos[1].SetListColors(RGB(0, 0, 0), RGB(230, 236, 245), RGB(34, 52, 82), RGB(255, 255, 255), RGB(70, 130, 200),
                            RGB(120, 160, 210));

  m_edit.Create(WS_VISIBLE | ES_AUTOHSCROLL, At(20, top + 196, 180, 22), sheet, 0);
  m_edit.SetFont(font);
  m_edit.SetEditBackground(At(20, top + 196, 180, 22), background);
  m_edit.SetTooltip(L"Search the library", TRUE);

  // Used for both the window and its background, so the part of the picture taken matches where
  // the list box stands.
  const RECT listPlace = At(250, top + 168, 200, 110);
  m_list.Create(WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, listPlace, sheet, 0);
  m_list.SetFont(font);
  m_list.SetListBackground(listPlace, background);
  m_list.SetListTextColor(kCaption);
  for (const wchar_t* item :
       {L"01 Opening", L"02 Theme", L"03 Interlude", L"04 Finale", L"05 Reprise", L"06 Encore", L"07 Outro"})
    m_list.AddString(item);
}

void TextControlSection::SetStates() {
  m_combos[0].SelectItem(1);
  m_edit.SetWindowText(L"Night drive");
  m_list.SetCurSel(2);
  // Setting the selection from code sends no LBN_SELCHANGE, so the reflected notification is sent
  // by hand.
  m_list.SendMessage(OCM_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE), reinterpret_cast<LPARAM>(m_list.m_hWnd));

  // Typing "mu" in the editable one offers music and Music video.
  CBitmapComboBox& editable = m_combos[2];
  editable.GetEdit()->SetFocus();
  editable.GetEdit()->SetWindowText(L"mu");
  // Puts the caret after the two letters, where typing would leave it.
  editable.GetEdit()->SetSel(2, 2);
  if (CSkinListPopup* list = CSkinListPopup::OpenAutoComplete()) {
    // Four pixels into row 1, counting from 0; the message stands in for a real mouse, so the row
    // is highlighted wherever the pointer is.
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, CSkinListPopup::ItemHeight() + 4));
    CaptureOpenList(list);
  }
  // Opening the drop-down list takes the focus, which closes the other list.
  m_combos[1].ShowDropDown();
  if (CSkinListPopup* list = m_combos[1].GetDropDownList()) {
    list->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(10, 2 * CSkinListPopup::ItemHeight() + 4));
    CaptureOpenList(list);
  }
}

// Must run while the list is open, as its picture and place are read from the live window. Pending
// messages go first so that the highlighted row is painted.
void TextControlSection::CaptureOpenList(CSkinListPopup* list) {
  DispatchPendingMessages();
  // Stays fully opaque for a list that is not translucent.
  BYTE opacity = 255;
  if (list->IsTranslucent()) ::GetLayeredWindowAttributes(list->m_hWnd, nullptr, &opacity, nullptr);
  m_openLists.push_back({CaptureWindow(list->m_hWnd), list->GetWindowRect(), opacity});
}

// Leaves its last font and text colour set in dc.
void TextControlSection::DrawCaptions(HDC dc, int top) const {
  ::SetTextColor(dc, kCaption);
  if (const CFont* bold = GetSkinFont(MakeSkinFontKey(700, false, false, 10, L""))) ::SelectObject(dc, bold->Handle());
  Text(dc, 20, top, L"Combo boxes");
  Text(dc, 20, top + 144, L"Edit box and list box");
  if (const CFont* small = GetSkinFont(MakeSkinFontKey(400, false, false, 8, L""))) ::SelectObject(dc, small->Handle());
  ::SetTextColor(dc, kNote);
  Text(dc, 20, top + 52, L"closed, item 1 selected");
  // Just under the two matching rows: the box's offset and height, two rows, and 6 of gap.
  const int belowMatches = top + 24 + kCombo.cy + 2 * CSkinListPopup::ItemHeight() + 6;
  Text(dc, 460, belowMatches, L"auto-complete while typing \"mu\",");
  Text(dc, 460, belowMatches + 14, L"translucent (92%), row 1 under the mouse");
  Text(dc, 20, top + 222, L"edit box with a tooltip");
  Text(dc, 250, top + 282, L"list box, transparent text, item 2 selected");
  Text(dc, 250, top + 52 + 5 * CSkinListPopup::ItemHeight(), L"drop-down list, row 2 under the mouse");
}

void TextControlSection::DrawOpenLists(HBITMAP picture, HWND sheet) const {
  RECT sheetRect = {};
  ::GetWindowRect(sheet, &sheetRect);
  CMemoryDC target;
  // A bitmap can be selected into only one DC at a time, so picture must not be selected elsewhere
  // during this call.
  CDCSelection selectTarget(target, picture);
  for (const OpenList& list : m_openLists) {
    // From screen to sheet: a list at x = 290 over a sheet at x = 40 lands at 250.
    const int x = list.screen.left - sheetRect.left, y = list.screen.top - sheetRect.top;
    const int width = list.screen.right - list.screen.left, height = list.screen.bottom - list.screen.top;
    CMemoryDC source;
    CDCSelection selectSource(source, list.picture);
    // One opacity for the whole list, with no per-pixel alpha; 255 copies it unchanged.
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, list.opacity, 0};
    ::AlphaBlend(target, x, y, width, height, source, 0, 0, width, height, blend);
  }
  ::GdiFlush();
}
