// CSkinLabel: the label a skinned dialog makes for each line of a skin's text
// section; it reports clicks and mouse moves to the dialog. Labels have no
// hover state. The creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include "AnimatedLabel.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinLabel : public CAnimatedLabel, public CSkinControlInfo {
 public:
  HWND ControlWindow() const override { return m_hWnd; }
  SkinControlKind ControlKind() const override { return SkinControlKind::kLabel; }
  // The text the label draws.
  std::wstring GetText() const override { return CAnimatedLabel::GetText(); }

  BEGIN_MSG_MAP(CSkinLabel)
    MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
    MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
    CHAIN_MSG_MAP(CAnimatedLabel)
  END_MSG_MAP()

 protected:
  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
