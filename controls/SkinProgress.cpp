#include "SkinProgress.h"

#include <algorithm>
#include <cstdint>

#include "AccessibleObject.h"
#include "ProgressGeometry.h"
#include "ValueKeys.h"

namespace nsSkin {

void CSkinProgress::NotifyPosition() {
  if (ISkinControlEvents* events = Events()) events->ProgressChanged(m_index, static_cast<int>(m_position));
}

LRESULT CSkinProgress::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_seekable) CBitmapProgress::OnLButtonUp(message, wParam, lParam, handled);
  Invalidate();
  if (m_seekable && m_accepted) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  // A refused press leaves accepted off: no seek to report.
  if (m_seekable && m_accepted) NotifyPosition();
  return 0;
}

LRESULT CSkinProgress::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapProgress::OnMouseMove(message, wParam, lParam, handled);
  if (m_dragging && m_moved) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  if (m_dragging && m_notifyWhileDragging && m_moved) NotifyPosition();
  return result;
}

LRESULT CSkinProgress::OnKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  const std::optional<core::ValueStep> step = ValueStepOfKey(wParam);
  if (!SeeksByKeys() || !step || m_dragging) {
    handled = FALSE;
    return 0;
  }
  // A seek goes no further than the limit, as a drag does; a line is a
  // hundredth, a page a tenth.
  const std::int64_t end = core::ProgressHasLimit(m_limit) ? std::min(m_limit, m_maximum) : m_maximum;
  const std::int64_t next = core::SteppedValue(*step, m_position, 0, end, m_maximum / 100, m_maximum / 10);
  if (next == m_position) return 0;
  m_position = static_cast<std::uint32_t>(next);
  Invalidate();
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
  NotifyPosition();  // may destroy the bar: the last step
  return 0;
}

LRESULT CSkinProgress::OnGetDialogCode(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT code = DefWindowProc(message, wParam, lParam);
  return SeeksByKeys() ? (code | DLGC_WANTARROWS) : code;
}

long CSkinProgress::State(long child) const {
  const long state = CSkinControlInfo::State(child);
  return m_seekable ? state : (state | STATE_SYSTEM_READONLY);
}

bool CSkinProgress::Value(long child, std::wstring* value) const {
  if (child != CHILDID_SELF) return false;
  const std::uint64_t maximum = m_maximum != 0 ? m_maximum : 1;
  *value = std::to_wstring(std::uint64_t{m_position} * 100 / maximum) + L"%";
  return true;
}

}  // namespace nsSkin
