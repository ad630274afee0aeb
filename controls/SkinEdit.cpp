/*
 * Turns the edit's own reflected notifications into calls on the parent dialog.
 */
#include "SkinEdit.h"

#include "SkinControlParent.h"
#include "SkinDialog.h"

namespace nsSkin {

LRESULT CSkinEdit::OnReflectedChange(WORD, WORD, HWND, BOOL&) {
  // Stored before the dialog is told, so GetCurrentText gives the new text if the dialog asks
  // during the call.
  m_currentText = GetWindowText();
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnEditTextChanged(m_name, m_currentText);
  return 0;
}

LRESULT CSkinEdit::OnReflectedSetFocus(WORD, WORD, HWND, BOOL&) {
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnEditSetFocus();
  return 0;
}

LRESULT CSkinEdit::OnReflectedKillFocus(WORD, WORD, HWND, BOOL&) {
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnEditKillFocus();
  return 0;
}

}  // namespace nsSkin
