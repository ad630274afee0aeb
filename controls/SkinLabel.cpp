/*
 * Reports a label's mouse input to the parent skinned dialog.
 */
#include "SkinLabel.h"

#include "MessagePoint.h"
#include "SkinControlParent.h"
#include "SkinDialog.h"

namespace nsSkin {

LRESULT CSkinLabel::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnLButtonUp(message, wParam, lParam, handled);
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnLabelClickedAt(m_index);
  return result;
}

// The move ends here and does not reach the base class, unlike in a button; a click goes to the
// base handler first.
LRESULT CSkinLabel::OnMouseMove(UINT, WPARAM, LPARAM lParam, BOOL&) {
  const POINT point = PointFromPacked(lParam);
  if (CSkinDialog* dialog = ParentSkinDialog(m_hWnd)) dialog->OnControlMouseMove(m_name, point.x, point.y);
  return 0;
}

}  // namespace nsSkin
