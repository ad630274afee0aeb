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
  // As the label's; screen readers hear of the new text.
  void SetText(const std::wstring& text) {
    CAnimatedLabel::SetText(text);
    NoteNameChange();
  }
  // A label is read, never used.
  long State(long child) const override { return CSkinControlInfo::State(child) | STATE_SYSTEM_READONLY; }
  bool TakesTabStop() const override { return false; }

  BEGIN_MSG_MAP(CSkinLabel)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  CHAIN_MSG_MAP(CAnimatedLabel)
  END_MSG_MAP()

 protected:
  std::wstring CaptionName() const override { return CAnimatedLabel::GetText(); }

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
