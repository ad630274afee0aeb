/*
 * Reports a label's clicks and mouse moves to the events object: a click by the label's index,
 * after the base class has handled it, a move by name and client position.
 */
#include "SkinLabel.h"

#include "MessagePoint.h"

namespace nsSkin {

LRESULT CSkinLabel::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnLButtonUp(message, wParam, lParam, handled);
  if (ISkinControlEvents* events = Events()) events->LabelClicked(m_index);
  return result;
}

LRESULT CSkinLabel::OnMouseMove(UINT, WPARAM, LPARAM lParam, BOOL&) {
  const POINT point = PointFromPacked(lParam);
  if (ISkinControlEvents* events = Events()) events->ControlMouseMove(m_name, point.x, point.y);
  return 0;
}

}  // namespace nsSkin
