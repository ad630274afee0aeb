// CSkinProgress: the progress bar a skinned dialog makes for each line of a
// skin's progress section; it reports seeks to the dialog, on release and,
// unless switched off, on every drag step. The creator fills the members
// after creating the window.
#pragma once

#include <windows.h>

#include "BitmapProgress.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinProgress : public CSkinControlT<CBitmapProgress, SkinControlKind::kProgressBar> {
 public:
  BEGIN_MSG_MAP(CSkinProgress)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  CHAIN_MSG_MAP(CBitmapProgress)
  END_MSG_MAP()

 protected:
  void NotifyPosition();

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
