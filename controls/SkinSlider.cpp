#include "SkinSlider.h"

#include "AccessibleObject.h"
#include "MessagePoint.h"
#include "ValueKeys.h"

namespace nsSkin {

namespace {
// What the dialog hears while the thumb moves and when it is let go.
constexpr int kThumbPosition = TB_THUMBPOSITION;
constexpr int kEndTrack = TB_ENDTRACK;
}  // namespace

void CSkinSlider::SetSliderImages(HBITMAP background, const RECT& part, HBITMAP normal, HBITMAP pressed, HBITMAP hover,
                                  HBITMAP disabled) {
  CBitmapSlider::SetSliderImages(background, part, normal, pressed, hover, disabled);
  m_pressed = false;
}

void CSkinSlider::NotifyChange(int code) {
  if (ISkinControlEvents* events = Events()) events->SliderChanged(m_index, code, GetPos());
}

LRESULT CSkinSlider::OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const int position = GetPos();
  DefWindowProc(message, wParam, lParam);
  if (ISkinControlEvents* events = Events()) events->SliderChanged(m_index, LOWORD(wParam), position);
  return 0;
}

LRESULT CSkinSlider::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  CBitmapSlider::OnLButtonDown(message, wParam, lParam, handled);
  // Set before the dialog is told, so IsPressed already answers true inside its handler.
  m_pressed = true;
  NotifyChange(kThumbPosition);
  return 0;
}

LRESULT CSkinSlider::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  CBitmapSlider::OnMouseMove(message, wParam, lParam, handled);
  if (m_pressed) {
    if (m_moved) NotifyChange(kThumbPosition);
  } else if (ISkinControlEvents* events = Events()) {
    const POINT point = PointFromPacked(lParam);
    events->ControlMouseMove(m_name, point.x, point.y);
  }
  return 0;
}

LRESULT CSkinSlider::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  CBitmapSlider::OnLButtonUp(message, wParam, lParam, handled);
  m_pressed = false;
  NotifyChange(kEndTrack);
  return 0;
}

LRESULT CSkinSlider::OnKey(UINT message, WPARAM wParam, LPARAM, BOOL&) {
  if (!HasKeyboardAccess()) return 0;
  const std::optional<core::ValueStep> step = ValueStepOfKey(wParam);
  if (!step) return 0;
  if (message == WM_KEYUP) {
    if (!m_keyMoved) return 0;
    m_keyMoved = false;
    SendScroll(TB_ENDTRACK);
    NotifyChange(kEndTrack);
    return 0;
  }
  const int page = GetPageSize();
  const int next = static_cast<int>(
      core::SteppedValue(*step, GetPos(), GetRangeMin(), GetRangeMax(), GetLineSize(), page > 0 ? page : 1));
  if (next == GetPos()) return 0;
  m_keyMoved = true;
  SetPosition(next);
  Invalidate();
  SendScroll(TB_THUMBTRACK);
  NotifyChange(kThumbPosition);
  return 0;
}

bool CSkinSlider::Value(long child, std::wstring* value) const {
  if (child != CHILDID_SELF) return false;
  *value = std::to_wstring(GetPos());
  return true;
}

LRESULT CSkinSlider::OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  ComputeTrackEnds();
  return result;
}

LRESULT CSkinSlider::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const int before = GetPos();
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  const HWND window = m_hWnd;  // the notification may destroy the slider
  if (GetPos() != before) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, window);
  NotifyChange(kThumbPosition);
  ::InvalidateRect(window, nullptr, TRUE);
  return result;
}

}  // namespace nsSkin
