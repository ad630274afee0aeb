/*
 * Adds reports to the dialog, accessible events and keyboard use to the bitmap combo box.
 * SelectItem reports a choice to the dialog, while SetSelectedItem itself raises only the
 * accessible event. Text from the edit arrives as WM_SKIN_TEXTCHOSEN and is reported under the
 * control's name. List keys pressed in the box or handed over by its edit both end in
 * ToggleListFromKeyboard.
 */
#include "SkinComboBox.h"

#include "AccessibleObject.h"
#include "ComboItems.h"
#include "SendOnlyMessages.h"

namespace nsSkin {

int CSkinComboBox::GetSelectedItem(std::wstring* text) const {
  if (text != nullptr) *text = GetItemText(m_currentSelection);
  return m_currentSelection;
}

bool CSkinComboBox::SetSelectedItem(int index) {
  // Read before SetCurSel changes it. Selecting the same item again refreshes the edit but raises
  // no event.
  const int before = m_currentSelection;
  if (SetCurSel(index) < 0) return false;
  ShowInEdit(m_items[static_cast<std::size_t>(index)]);
  if (index != before) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  return true;
}

std::wstring CSkinComboBox::GetText() const {
  return m_edit != nullptr ? m_edit->GetWindowText() : CSkinControlInfo::GetText();
}

bool CSkinComboBox::SetTypedText(const std::wstring& text) {
  if (m_edit == nullptr) return false;
  // A text found among the items selects that item and so keeps its index; other text becomes the
  // custom text.
  const int index = core::FindComboItem(m_items, text);
  if (index >= 0) return SetSelectedItem(index);
  if (ChooseCustomText(text) == 0) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  return true;
}

HRESULT CSkinComboBox::SelectItem(int index) {
  const HRESULT result = CBitmapComboBox::SelectItem(index);
  if (FAILED(result)) return result;
  // Only a result of 0 raises the value event; another success code skips it but still reaches the
  // dialog.
  if (result == 0) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  if (ISkinControlEvents* events = Events()) events->ComboSelectionChanged(m_index);
  return result;
}

void CSkinComboBox::PreSubclassWindow() {
  AcceptOnlySentForm(m_hWnd, WM_SKIN_TEXTCHOSEN);
  CBitmapComboBox::PreSubclassWindow();
}

void CSkinComboBox::ShowDropDown() {
  CBitmapComboBox::ShowDropDown();
  if (GetDropDownList() != nullptr) NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, m_hWnd);
}

void CSkinComboBox::ToggleListFromKeyboard() {
  if (CSkinListPopup* list = GetDropDownList()) {
    list->ChooseHighlighted();
    return;
  }
  // An editable box reads its history on the opening press only, before the list is shown.
  if (m_edit != nullptr) LoadHistory(m_historyPath);
  ShowDropDown();
  // Asked for again because ShowDropDown may leave no list open.
  if (CSkinListPopup* list = GetDropDownList()) list->FollowKeyboard(m_currentSelection);
}

bool CSkinComboBox::IsListKey(UINT message, WPARAM key) const {
  // Alt with an arrow arrives as WM_SYSKEYDOWN and a bare arrow as WM_KEYDOWN, so bare arrows are
  // left for stepping. Alt+F4 is a WM_SYSKEYDOWN too and does not match, so it keeps its system
  // meaning.
  return HasKeyboardAccess() &&
         ((message == WM_SYSKEYDOWN && (key == VK_DOWN || key == VK_UP)) || (message == WM_KEYDOWN && key == VK_F4));
}

bool CSkinComboBox::HandleEditKey(const MSG& msg) {
  if (!IsListKey(msg.message, msg.wParam)) return false;
  ToggleListFromKeyboard();
  return true;
}

LRESULT CSkinComboBox::OnKeyDown(UINT message, WPARAM wParam, LPARAM, BOOL& handled) {
  if (IsListKey(message, wParam)) {
    ToggleListFromKeyboard();
    return 0;
  }
  // A plain combo box steps through its items, as the system's does.
  const bool step = HasKeyboardAccess() && m_edit == nullptr && message == WM_KEYDOWN &&
                    (wParam == VK_UP || wParam == VK_DOWN) && !m_items.empty();
  if (!step) {
    handled = FALSE;
    return 0;
  }
  const int last = static_cast<int>(m_items.size()) - 1;
  // With three items, Down from 2 gives 3, is cut back to 2 and selects nothing; from a negative
  // selection either arrow gives 0.
  int next = m_currentSelection < 0 ? 0 : m_currentSelection + (wParam == VK_DOWN ? 1 : -1);
  if (next < 0) next = 0;
  if (next > last) next = last;
  if (next != m_currentSelection) SelectItem(next);  // may destroy the combo box: the last step
  return 0;
}

LRESULT CSkinComboBox::OnGetDialogCode(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT code = DefWindowProc(message, wParam, lParam);
  // Without this flag the dialog would take the arrows to move the focus between controls.
  return HasKeyboardAccess() ? (code | DLGC_WANTARROWS) : code;
}

LRESULT CSkinComboBox::OnListClosed(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The drop-down list has gone (or the edit passes a choice on): collapsed.
  NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, m_hWnd);
  // Left unhandled so that the message map passes it on to CBitmapComboBox.
  handled = FALSE;
  return 0;
}

LRESULT CSkinComboBox::OnTextChosen(UINT, WPARAM, LPARAM lParam, BOOL&) {
  // The pointer in lParam is good only in this process and during the send, so anything else is
  // dropped before it is read.
  if (!IsSentByOwnThread()) return 0;
  const wchar_t* text = reinterpret_cast<const wchar_t*>(lParam);
  if (text == nullptr || *text == L'\0') return 0;
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  // EditTextChanged takes a std::wstring, so the receiver gets a copy of the text.
  if (ISkinControlEvents* events = Events()) events->EditTextChanged(m_name, text);
  return 0;
}

HWND CSkinComboBox::ChildWindow(long child) const {
  return child == 1 && GetEdit() != nullptr ? GetEdit()->m_hWnd : nullptr;
}

long CSkinComboBox::State(long child) const {
  long state = CSkinControlInfo::State(child) | STATE_SYSTEM_HASPOPUP;
  state |= GetDropDownList() != nullptr ? STATE_SYSTEM_EXPANDED : STATE_SYSTEM_COLLAPSED;
  if (m_state == core::kButtonHover) state |= STATE_SYSTEM_HOTTRACKED;
  return state;
}

bool CSkinComboBox::Value(long child, std::wstring* value) const {
  if (child != CHILDID_SELF) return false;
  *value = GetEdit() != nullptr ? GetEdit()->GetWindowText() : GetItemText(m_currentSelection);
  return true;
}

std::wstring CSkinComboBox::DefaultAction(long child) const {
  if (child != CHILDID_SELF) return std::wstring();
  return GetDropDownList() != nullptr ? L"Close" : L"Open";
}

std::wstring CSkinComboBox::KeyboardShortcut(long child) const {
  return child == CHILDID_SELF && HasKeyboardAccess() ? L"Alt+Down" : std::wstring();
}

void CSkinComboBox::RunDefaultAction(long) {
  // With the list open this also chooses its highlighted entry, as the key does. It does not
  // depend on keyboard access, which only the key tests check.
  if (IsWindowEnabled()) ToggleListFromKeyboard();
}

HWND CSkinComboBox::FocusTarget() const { return GetEdit() != nullptr ? GetEdit()->m_hWnd : m_hWnd; }

}  // namespace nsSkin
