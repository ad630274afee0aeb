// CSkinSlider: the slider a skinned dialog makes for each line of a skin's
// track-bar section. It reports presses, drags, wheel turns, releases and
// scroll messages to the dialog. It ignores the keyboard unless the dialog has
// keyboard access; then the keys move it and report as a drag does. The
// creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include "BitmapSlider.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinSlider : public CSkinControlT<CBitmapSlider, SkinControlKind::kSlider> {
 public:
  bool IsPressed() const { return m_pressed; }

  // As CBitmapSlider's, and the slider is no longer pressed.
  void SetSliderImages(HBITMAP background, const RECT& part, HBITMAP normal, HBITMAP pressed, HBITMAP hover,
                       HBITMAP disabled);

  // ---- screen readers: the position is the value
  bool Value(long child, std::wstring* value) const override;

  BEGIN_MSG_MAP(CSkinSlider)
  MESSAGE_HANDLER(WM_HSCROLL, OnScroll)
  MESSAGE_HANDLER(WM_VSCROLL, OnScroll)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
  MESSAGE_HANDLER(WM_KEYDOWN, OnKey)
  MESSAGE_HANDLER(WM_KEYUP, OnKey)
  MESSAGE_HANDLER(WM_SIZE, OnSize)
  MESSAGE_HANDLER(WM_MOUSEWHEEL, OnMouseWheel)
  CHAIN_MSG_MAP(CBitmapSlider)
  END_MSG_MAP()

 protected:
  void NotifyChange(int code);
  CFocusCue* FocusCue() override { return &m_focusCue; }

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // Without keyboard access the keyboard never moves a skinned slider; with
  // it, each step reports as a drag step and the key's release as the end.
  LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  bool m_pressed = false;
  bool m_keyMoved = false;  // keys moved the thumb since the last release
};

}  // namespace nsSkin
