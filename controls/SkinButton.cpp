/*
 * Forwards a button's clicks and mouse moves to the parent skinned dialog once the base class has
 * handled them.
 */
#include "SkinButton.h"

#include "MessagePoint.h"
#include "SkinControlParent.h"
#include "SkinDialog.h"

namespace nsSkin {

LRESULT CSkinButton::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnLButtonUp(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  const RECT client = GetClientRect();
  // A release after dragging off the button is no click.
  if (!::PtInRect(&client, point)) return result;
  // The result is taken beforehand, as the dialog may destroy the button during this call.
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnButtonClickedAt(m_index);
  return result;
}

LRESULT CSkinButton::OnRButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  Invalidate();
  // Left unhandled so that the chained base map gets the message too.
  handled = FALSE;
  return 0;
}

LRESULT CSkinButton::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnMouseMove(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnControlMouseMove(m_name, point.x, point.y);
  return result;
}

}  // namespace nsSkin
