#include "SkinProgress.h"

namespace nsSkin {

void CSkinProgress::NotifyPosition() {
  if (ISkinControlEvents* events = Events()) events->ProgressChanged(m_index, static_cast<int>(m_position));
}

LRESULT CSkinProgress::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_seekable) CBitmapProgress::OnLButtonUp(message, wParam, lParam, handled);
  Invalidate();
  // A refused press leaves accepted off: no seek to report.
  if (m_seekable && m_accepted) NotifyPosition();
  return 0;
}

LRESULT CSkinProgress::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapProgress::OnMouseMove(message, wParam, lParam, handled);
  if (m_dragging && m_notifyWhileDragging && m_moved) NotifyPosition();
  return result;
}

}  // namespace nsSkin
