/*
 * Turns the edit's own change and focus notifications, reflected back to it, into calls on the
 * events object, and answers screen readers from the edit window itself.
 */
#include "SkinEdit.h"

#include "AccessibleObject.h"
#include "EditAnswers.h"

namespace nsSkin {

long CSkinEdit::State(long child) const { return CSkinControlInfo::State(child) | EditAccessibleState(m_hWnd); }

bool CSkinEdit::Value(long child, std::wstring* value) const {
  return child == CHILDID_SELF && EditAccessibleValue(m_hWnd, value);
}

LRESULT CSkinEdit::OnReflectedChange(WORD, WORD, HWND, BOOL&) {
  // The copy is refreshed before anyone is told, so a listener that calls GetCurrentText gets the
  // new text.
  m_currentText = GetWindowText();
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  if (ISkinControlEvents* events = Events()) events->EditTextChanged(m_name, m_currentText);
  return 0;
}

LRESULT CSkinEdit::OnReflectedSetFocus(WORD, WORD, HWND, BOOL&) {
  if (ISkinControlEvents* events = Events()) events->EditFocusChanged(true);
  return 0;
}

LRESULT CSkinEdit::OnReflectedKillFocus(WORD, WORD, HWND, BOOL&) {
  if (ISkinControlEvents* events = Events()) events->EditFocusChanged(false);
  return 0;
}

}  // namespace nsSkin
