// CSkinButton: the bitmap button a skinned dialog makes for each line of a
// skin's button section. It tells the dialog when it is clicked and when the
// mouse moves over it; the creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include <string>

#include "BitmapBtn.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinButton : public CSkinControlT<CBitmapBtn, SkinControlKind::kButton> {
 public:
  // Index, name and rectangle come from CSkinControlInfo.
  int m_lastValue = -1;  // the value the module dialog applied last
  // Skin enumerations that map a value to the button's images, tooltip and caption.
  std::wstring m_imageEnumName;
  std::wstring m_tipEnumName;
  std::wstring m_captionEnumName;
  bool m_group = false;  // the skin name had the prefix "group": one image per state from the enumeration

  BEGIN_MSG_MAP(CSkinButton)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_RBUTTONUP, OnRButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  CHAIN_MSG_MAP(CBitmapBtn)
  END_MSG_MAP()

 protected:
  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnRButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
