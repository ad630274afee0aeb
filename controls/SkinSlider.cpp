#include "SkinSlider.h"

#include "MessagePoint.h"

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

LRESULT CSkinSlider::OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  ComputeTrackEnds();
  return result;
}

LRESULT CSkinSlider::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  const HWND window = m_hWnd;  // the notification may destroy the slider
  NotifyChange(kThumbPosition);
  ::InvalidateRect(window, nullptr, TRUE);
  return result;
}

}  // namespace nsSkin
