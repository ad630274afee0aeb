// CSkinLabel: the label a skinned dialog makes for each line of a skin's text
// section; it reports clicks and mouse moves to the dialog. Labels have no
// hover state. The creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include "AnimatedLabel.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinLabel : public CSkinControlT<CAnimatedLabel, SkinControlKind::kLabel> {
 public:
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
