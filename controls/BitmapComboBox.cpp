#include "BitmapComboBox.h"

#include <algorithm>

#include "ComboItems.h"
#include "ControlPainting.h"
#include "HistoryFile.h"
#include "HistoryList.h"
#include "ListPopupGeometry.h"
#include "TextCase.h"
#include "UserTextCase.h"

namespace nsSkin {

// 0x40000000 (child) + 0x10000000 (visible) + 0x04000000 (clip siblings) + 0x80 (ES_AUTOHSCROLL) =
// 0x54000080.
static_assert(CBitmapComboBox::kEditStyle == 0x54000080, "the search edit's style");

namespace {

// The edit leaves room for the drop-down arrow on the right of the picture.
constexpr int kEditArrowSpace = 17;
// Distances from the client edges, not coordinates: a 120 x 22 client area gives the edit {0, 1,
// 103, 19}.
constexpr RECT kEditInsets = {0, 1, kEditArrowSpace, 3};

}  // namespace

// The list colours stand in the order SetListColors fills them: text, background, highlighted
// text, highlighted background, border.
CBitmapComboBox::CBitmapComboBox()
    : m_listColours{RGB(146, 216, 211), RGB(42, 88, 133), RGB(255, 255, 255), RGB(0, 38, 73), RGB(165, 208, 205)},
      m_historyPath(HistoryFilePath()) {
  m_textFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  m_textMargins = {5, 0, 0, 0};
  m_textColours[kNormalText] = m_textColours[kHoverText] = m_textColours[kPressedText] = RGB(0, 0, 0);
}

// Members are destroyed after this body, so OnDestroy can still use m_edit and m_items.
CBitmapComboBox::~CBitmapComboBox() {
  // While the object is still a combo box, so that its destroy handling runs:
  // the open lists close and the history is saved.
  if (m_hWnd != nullptr) DestroyWindow();
}

// ---- operations

BOOL CBitmapComboBox::CreateCombo(DWORD style, const RECT& rect, HWND parent, UINT id) {
  const bool editable = (style & kEditableStyle) != 0;
  // The button paints round its edit, never over it.
  const DWORD buttonStyle = (style & ~kEditableStyle) | (editable ? WS_CLIPCHILDREN : 0);
  if (!Create(L"", buttonStyle, rect, parent, id)) return FALSE;
  if (!editable) {
    SetCurSel(0);
    return TRUE;
  }
  if (m_edit == nullptr) {
    const RECT client = GetClientRect();
    const RECT editRect = {client.left + kEditInsets.left, client.top + kEditInsets.top,
                           client.right - kEditInsets.right, client.bottom - kEditInsets.bottom};
    auto edit = std::make_unique<CSearchEdit>();
    if (edit->Create(kEditStyle, editRect, m_hWnd, kEditId)) m_edit = std::move(edit);
    m_editRect = editRect;
  }
  SetTimer(kListCheckTimer, kListCheckPeriodMs);
  LoadHistory(m_historyPath);
  return TRUE;
}

// Returns the count, not the index: the third item gives 3 and has index 2.
int CBitmapComboBox::AddItem(const std::wstring& text) {
  m_items.push_back(text);
  return static_cast<int>(m_items.size());
}

int CBitmapComboBox::SetCurSel(int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return kNoSelection;
  m_currentSelection = index;
  // With an edit, only the index changes here; SelectItem is the way that also shows the text.
  if (m_edit == nullptr) SetWindowText(m_items[index].c_str());
  return index;
}

std::wstring CBitmapComboBox::GetItemText(int index) const {
  // Must come before the range test, which would turn the negative kCustomText into an empty
  // string.
  if (index == kCustomText) return m_customText;
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return std::wstring();
  return m_items[index];
}

void CBitmapComboBox::SetListColors(COLORREF caption, COLORREF text, COLORREF background, COLORREF highlightText,
                                    COLORREF highlightBackground, COLORREF border) {
  m_textColours[kNormalText] = m_textColours[kHoverText] = m_textColours[kPressedText] = caption;
  m_listColours = {text, background, highlightText, highlightBackground, border};
}

void CBitmapComboBox::SetEditRect(int left, int top, int right, int bottom) {
  m_editRect = {left, top, right, bottom};
  if (m_edit != nullptr) m_edit->MoveWindow(m_editRect);
}

void CBitmapComboBox::SetPicturesGrowAtMiddle(bool on) {
  CBitmapBtn::SetPicturesGrowAtMiddle(on);
  if (m_fieldStyle) SetTextFieldStyle(*m_fieldStyle);
}

void CBitmapComboBox::SetTextFieldStyle(const core::TextFieldStyle& style) {
  if (m_edit == nullptr || !style.drawn) return;
  m_fieldStyle = style;
  // The part of a state's picture behind the field as the skin places it.
  const auto behind = [this, &style](int slot) {
    const RECT& state = m_stateRects[slot];
    RECT part = m_editRect;
    ::OffsetRect(&part, state.left, state.top);
    return FieldBackground{m_stateImages[slot], part, m_picturesGrow, style.fill};
  };
  CTextFieldEdit::Look look;
  look.padding = style.padding;
  look.text = m_textColours[kNormalText];
  look.selection = m_listColours.highlightBackground;
  look.selectedText = m_listColours.highlightText;
  look.background = behind(core::kButtonNormal);
  look.disabledBackground = behind(core::kButtonDisabled);
  m_edit->TextField().SetLook(look);
}

void CBitmapComboBox::SetEditFont(HFONT font) {
  if (m_edit != nullptr) m_edit->SetFont(font, TRUE);
}

BOOL CBitmapComboBox::LoadHistory(const std::wstring& path) {
  if (!ReadHistoryFile(path, &m_items)) return FALSE;
  // The old index may name a different item in the list just read.
  m_currentSelection = kNoSelection;
  return TRUE;
}

BOOL CBitmapComboBox::SaveHistory(const std::wstring& path) {
  // Cuts the list in memory too, so indexes from kMaxHistoryEntries up are no longer valid after a
  // save.
  if (m_items.size() > core::kMaxHistoryEntries) m_items.resize(core::kMaxHistoryEntries);
  return WriteHistoryFile(path, m_items) ? TRUE : FALSE;
}

// ---- choosing

HRESULT CBitmapComboBox::SelectItem(int index) {
  // A choice in the auto-complete list names a match: it stands for the item
  // of the same text, or for a text of its own when that item has gone (the
  // history was read again meanwhile). Closed without a choice (Escape, a
  // press elsewhere), the list changes nothing.
  if (m_listShowsMatches && index >= kNoSelection) {
    ForgetAutoComplete();
    if (index == kNoSelection || static_cast<size_t>(index) >= m_matches.size()) return E_INVALIDARG;
    const std::wstring match = m_matches[index];
    index = core::FindComboItem(m_items, match, UserTextEqualsIgnoringCase);
    if (index < 0) return ChooseCustomText(match);
  }
  if (index == m_currentSelection) return 1;
  if (index == kCustomText) {
    m_currentSelection = kCustomText;
    return 0;
  }
  if (index < 0 || static_cast<size_t>(index) >= m_items.size()) return E_INVALIDARG;
  m_currentSelection = index;
  const std::wstring text = GetItemText(index);
  if (m_edit != nullptr)
    ShowInEdit(text);
  else
    SetWindowText(text.c_str());
  return 0;
}

HRESULT CBitmapComboBox::ChooseCustomText(const std::wstring& text) {
  if (m_currentSelection == kCustomText && m_customText == text) return 1;
  m_customText = text;
  m_currentSelection = kCustomText;
  ShowInEdit(text);
  return 0;
}

void CBitmapComboBox::ShowInEdit(const std::wstring& text) {
  if (m_edit == nullptr) return;
  // A text put there by the combo box is no typing: it offers nothing.
  m_showingChoice = true;
  // Setting the text sends EN_CHANGE before the call returns, so OnEditChange runs while
  // m_showingChoice is still true.
  m_edit->SetWindowText(text.c_str());
  m_showingChoice = false;
  const int end = static_cast<int>(text.size());
  m_edit->SetSel(end, end);
}

void CBitmapComboBox::ShowDropDown() {
  // Indexes from this list count in m_items, so SelectItem must not look them up in m_matches.
  m_listShowsMatches = false;
  if (m_items.empty()) return;
  CSkinListPopup* list =
      CSkinListPopup::Open(GetWindowRect(), m_items, 0, m_hWnd, m_translucentList, m_listColours, false);
  m_dropDownList = list != nullptr ? list->m_hWnd : nullptr;
}

void CBitmapComboBox::ForgetAutoComplete() {
  CSkinListPopup::SetOpenAutoComplete(nullptr);
  if (m_edit != nullptr) m_edit->SetAutoCompleteList(nullptr);
  // However the list went, choices no longer name its matches.
  m_listShowsMatches = false;
}

void CBitmapComboBox::CloseAutoComplete() {
  // Closed by the combo box, the list has no choice to report.
  if (CSkinListPopup* list = CSkinListPopup::OpenAutoComplete()) {
    // A list that is closing already is not told to close a second time.
    if (!list->IsClosing()) list->CloseQuietly();
  }
  ForgetAutoComplete();
}

LRESULT CBitmapComboBox::OnSelectItemMessage(UINT, WPARAM wParam, LPARAM, BOOL&) {
  // The cast to int restores negative values such as kCustomText. The result of SelectItem is
  // dropped; the sender gets 0.
  SelectItem(static_cast<int>(wParam));
  return 0;
}

// ---- typing

LRESULT CBitmapComboBox::OnEditChange(WORD, WORD, HWND, BOOL&) {
  if (m_showingChoice) return 0;
  const std::wstring text = m_edit->GetWindowText();
  // A change of case alone, "ab" to "AB", builds no new list.
  if (text.empty() || core::EqualsIgnoringCase(text, m_lastTypedText, UserTextEqualsIgnoringCase)) return 0;
  m_lastTypedText = text;
  m_matches = core::AutoCompleteMatches(m_items, text, UserTextEqualsIgnoringCase);
  CloseAutoComplete();
  if (m_matches.empty()) return 0;
  // Set after CloseAutoComplete, which clears it.
  m_listShowsMatches = true;
  // The edit, not the combo box, is passed as owner; the timer and destroy handlers recognise
  // their list by it.
  CSkinListPopup* list = CSkinListPopup::Open(m_edit->GetWindowRect(), m_matches, 0, m_edit->m_hWnd, m_translucentList,
                                              m_listColours, true);
  CSkinListPopup::SetOpenAutoComplete(list);
  m_edit->SetAutoCompleteList(list);
  // The list stays open while the edit has the focus.
  if (::GetFocus() != m_edit->m_hWnd) m_edit->SetFocus();
  return 0;
}

LRESULT CBitmapComboBox::OnEditSetFocus(WORD, WORD, HWND, BOOL&) {
  LoadHistory(m_historyPath);
  // Lets the first change after the focus returns offer matches, even for the same word as before.
  m_lastTypedText.clear();
  return 0;
}

// The selection is settled before anything is sent, so SelectItem normally finds the index current
// and returns 1; an override still learns that the edit was left. If the focus goes to the
// auto-complete list, the list stays open and nothing is sent.
LRESULT CBitmapComboBox::OnEditKillFocus(WORD, WORD, HWND, BOOL&) {
  m_customText.clear();
  const std::wstring text = m_edit->GetWindowText();
  if (text.empty()) {
    m_currentSelection = kNoSelection;
  } else {
    m_currentSelection = core::FindComboItem(m_items, text);
    if (m_currentSelection < 0) {
      m_customText = text;
      m_currentSelection = kCustomText;
    }
  }
  const HWND successor = m_edit->FocusSuccessor();
  const HWND edit = m_edit->m_hWnd;
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  const HWND listWindow = list != nullptr ? list->m_hWnd : nullptr;
  if (list != nullptr && successor != listWindow) {
    // The focus comes back to the edit, so the list may stay.
    if (successor == edit) return 0;
    CloseAutoComplete();
  }
  // The null test matters when the focus goes to no window: successor and listWindow are then both
  // null, and the selection must still be reported.
  if (successor != edit && (listWindow == nullptr || successor != listWindow))
    SendMessage(WM_SKIN_SELECTITEM, static_cast<WPARAM>(m_currentSelection), 0);
  return 0;
}

LRESULT CBitmapComboBox::OnCommitText(UINT, WPARAM, LPARAM, BOOL&) {
  if (m_edit == nullptr) return E_POINTER;
  const std::wstring text = m_edit->GetWindowText();
  if (text.empty()) {
    m_currentSelection = kNoSelection;
  } else {
    m_currentSelection = core::FindComboItem(m_items, text);
    // AddItem returns the new count, so the index of the added text is one less.
    if (m_currentSelection < 0) m_currentSelection = AddItem(text) - 1;
  }
  CloseAutoComplete();
  // The text pointer refers to a local string and is valid only during this call; a receiver that
  // keeps the text must copy it. Empty text is reported too, with kNoSelection.
  SendMessage(WM_SKIN_TEXTCHOSEN, static_cast<WPARAM>(m_currentSelection), reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

LRESULT CBitmapComboBox::OnComboTimer(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  if (wParam != kListCheckTimer) {
    handled = FALSE;  // the fade's
    return 0;
  }
  CSkinListPopup* list = CSkinListPopup::OpenAutoComplete();
  // Only this combo box's list: another one's sits at another edit.
  if (list == nullptr || m_edit == nullptr || list->GetOwner() != m_edit->m_hWnd) return 0;
  if (list->IsClosing()) {
    // The list is going by itself; only the references to it have to be dropped.
    ForgetAutoComplete();
  } else if (!core::ListPopupAtAnchor(ToSkinRect(m_edit->GetWindowRect()), ToSkinRect(list->GetWindowRect()))) {
    // The dialog moved away from under the list.
    CloseAutoComplete();
  }
  return 0;
}

// ---- mouse

LRESULT CBitmapComboBox::OnComboLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  // The button's release handling first: it gives up the mouse capture,
  // which the list then takes.
  const HWND window = m_hWnd;
  const LRESULT result = CBitmapBtn::OnLButtonUp(message, wParam, lParam, handled);
  // The click may have destroyed the window, and the object with it, so the test uses the local
  // handle and no member is touched before it.
  if (!::IsWindow(window)) return result;
  if (m_edit != nullptr) LoadHistory(m_historyPath);
  ShowDropDown();
  return result;
}

LRESULT CBitmapComboBox::OnComboSetCursor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_edit != nullptr) {
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    const RECT edit = m_edit->GetWindowRect();
    if (::PtInRect(&edit, cursor)) {
      ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
      // TRUE ends the cursor handling, so the button does not replace the I-beam.
      return TRUE;
    }
  }
  return CBitmapBtn::OnSetCursor(message, wParam, lParam, handled);
}

LRESULT CBitmapComboBox::OnComboSize(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;
  if (m_edit == nullptr || !m_picturesGrow) return 0;
  // The field keeps its distances to the box's right and bottom edges.
  const RECT& skin = m_stateRects[core::kButtonNormal];
  const int grownWidth = LOWORD(lParam) - (skin.right - skin.left);
  const int grownHeight = HIWORD(lParam) - (skin.bottom - skin.top);
  m_edit->MoveWindow(RECT{m_editRect.left, m_editRect.top, std::max(m_editRect.left, m_editRect.right + grownWidth),
                          std::max(m_editRect.top, m_editRect.bottom + grownHeight)});
  return 0;
}

LRESULT CBitmapComboBox::OnDestroy(UINT, WPARAM, LPARAM, BOOL& handled) {
  // Lists still open must not report to a combo box that has gone.
  if (CSkinListPopup* list = GetDropDownList()) list->CloseQuietly();
  m_dropDownList = nullptr;
  if (CSkinListPopup* list = CSkinListPopup::OpenAutoComplete()) {
    // Child windows still exist during WM_DESTROY, so the edit's handle can be compared with the
    // list's owner.
    if (m_edit != nullptr && list->GetOwner() == m_edit->m_hWnd) CloseAutoComplete();
  }
  if (m_edit != nullptr) {
    KillTimer(kListCheckTimer);
    SaveHistory(m_historyPath);
  }
  // Lets the message go on to the CBitmapBtn map for the button's own cleanup.
  handled = FALSE;
  return 0;
}

}  // namespace nsSkin
