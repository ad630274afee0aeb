#include "SearchEdit.h"

#include <string>

#include "BitmapComboBox.h"
#include "EditAnswers.h"
#include "SendOnlyMessages.h"
#include "SkinListPopup.h"

namespace nsSkin {

CSkinListPopup* CSearchEdit::GetAutoCompleteList() const { return CSkinListPopup::FromWindow(m_autoCompleteList); }

void CSearchEdit::SetAutoCompleteList(CSkinListPopup* list) {
  m_autoCompleteList = list != nullptr ? list->m_hWnd : nullptr;
}

BOOL CSearchEdit::PreTranslateMessage(MSG* msg) {
  if (msg->hwnd != m_hWnd) return FALSE;
  // The keys that open the list belong to the combo box.
  if (auto* combo = dynamic_cast<CBitmapComboBox*>(CWnd::FromHandlePermanent(GetParent()))) {
    if (combo->HandleEditKey(*msg)) return TRUE;
  }
  if (msg->message != WM_KEYDOWN || msg->wParam != VK_RETURN) return FALSE;
  CSkinListPopup* list = GetAutoCompleteList();
  POINT cursor = {};
  ::GetCursorPos(&cursor);
  if (list != nullptr && !list->IsClosing()) {
    const RECT listRect = list->GetWindowRect();
    if (::PtInRect(&listRect, cursor)) {
      // The list answers with its highlighted entry (WM_SKIN_TEXTCHOSEN).
      list->SendMessage(WM_KEYDOWN, VK_F10, 0);
      return TRUE;
    }
  }
  ::SendMessageW(GetParent(), WM_SKIN_COMMITTEXT, msg->wParam, msg->lParam);
  return TRUE;
}

LRESULT CSearchEdit::OnSelectItem(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  ::SendMessageW(GetParent(), message, wParam, lParam);
  return 0;
}

void CSearchEdit::PreSubclassWindow() {
  AcceptOnlySentForm(m_hWnd, WM_SKIN_TEXTCHOSEN);
  CEdit::PreSubclassWindow();
}

LRESULT CSearchEdit::OnTextChosen(UINT message, WPARAM, LPARAM lParam, BOOL&) {
  if (!IsSentByOwnThread()) return 0;
  const wchar_t* chosen = reinterpret_cast<const wchar_t*>(lParam);
  const std::wstring text = chosen != nullptr ? chosen : L"";
  SetWindowText(text.c_str());
  ::SendMessageW(GetParent(), message, 0, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
}

std::wstring CSearchEdit::Name(long child) const {
  if (child != CHILDID_SELF) return std::wstring();
  const auto* combo = dynamic_cast<const IAccessibleAnswers*>(CWnd::FromHandlePermanent(GetParent()));
  return combo != nullptr ? combo->Name(CHILDID_SELF) : std::wstring();
}

long CSearchEdit::State(long child) const {
  return IAccessibleAnswers::State(child) | STATE_SYSTEM_FOCUSABLE | EditAccessibleState(m_hWnd);
}

bool CSearchEdit::Value(long child, std::wstring* value) const {
  return child == CHILDID_SELF && EditAccessibleValue(m_hWnd, value);
}

LRESULT CSearchEdit::OnGetObject(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT object = m_accessible.Answer(wParam, lParam);
  if (object == 0) handled = FALSE;
  return object;
}

LRESULT CSearchEdit::OnKillFocus(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // The edit's focus-lost notification, sent from the default handling, is
  // the combo box's cue; it needs to know where the focus goes. (What the
  // notification sets off may delete the edit: nothing is done after it.)
  m_focusSuccessor = reinterpret_cast<HWND>(wParam);
  handled = FALSE;
  return 0;
}

}  // namespace nsSkin
