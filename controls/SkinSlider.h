// CSkinSlider: the slider a skinned dialog makes for each line of a skin's
// track-bar section. It reports presses, drags, wheel turns, releases and
// scroll messages to the dialog and ignores the keyboard. The creator fills
// the members after creating the window.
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

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // The keyboard never moves a skinned slider.
  LRESULT OnKey(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  bool m_pressed = false;
};

}  // namespace nsSkin
