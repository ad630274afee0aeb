#include "SkinEdit.h"

namespace nsSkin {

LRESULT CSkinEdit::OnReflectedChange(WORD, WORD, HWND, BOOL&) {
  m_currentText = GetWindowText();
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
