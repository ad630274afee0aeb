#include "SkinButton.h"

#include "MessagePoint.h"

namespace nsSkin {

LRESULT CSkinButton::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnLButtonUp(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  const RECT client = GetClientRect();
  if (!::PtInRect(&client, point)) return result;
  if (ISkinControlEvents* events = Events()) events->ButtonClicked(m_index);
  return result;
}

LRESULT CSkinButton::OnRButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  Invalidate();
  handled = FALSE;
  return 0;
}

LRESULT CSkinButton::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnMouseMove(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  if (ISkinControlEvents* events = Events()) events->ControlMouseMove(m_name, point.x, point.y);
  return result;
}

}  // namespace nsSkin
