// CSkinProgress: the progress bar a skinned dialog makes for each line of a
// skin's progress section; it reports seeks to the dialog, on release and,
// unless switched off, on every drag step. With keyboard access the keys seek
// a seekable bar, each step reported as a release. The creator fills the
// members after creating the window.
#pragma once

#include <windows.h>

#include "BitmapProgress.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinProgress : public CSkinControlT<CBitmapProgress, SkinControlKind::kProgressBar> {
 public:
  // ---- screen readers: the share of the maximum, as the system's bar has it
  long State(long child) const override;
  bool Value(long child, std::wstring* value) const override;
  bool TakesTabStop() const override { return m_seekable; }

  BEGIN_MSG_MAP(CSkinProgress)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_KEYDOWN, OnKeyDown)
  MESSAGE_HANDLER(WM_GETDLGCODE, OnGetDialogCode)
  CHAIN_MSG_MAP(CBitmapProgress)
  END_MSG_MAP()

 protected:
  void NotifyPosition();
  CFocusCue* FocusCue() override { return &m_focusCue; }
  bool SeeksByKeys() const { return HasKeyboardAccess() && m_seekable; }

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnGetDialogCode(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
