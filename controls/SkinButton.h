// CSkinButton: the bitmap button a skinned dialog makes for each line of a
// skin's button section. It tells the dialog when it is clicked and when the
// mouse moves over it; with keyboard access, Space and Enter press it as a
// click does. The creator fills the members after creating the window.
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

  // ---- screen readers: a latched button is a check box, as the system's push-like one
  long Role(long) const override { return m_latched ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_PUSHBUTTON; }
  long State(long child) const override;
  std::wstring DefaultAction(long) const override { return L"Press"; }
  void RunDefaultAction(long) override;

  BEGIN_MSG_MAP(CSkinButton)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_RBUTTONUP, OnRButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_KEYDOWN, OnKey)
  MESSAGE_HANDLER(WM_KEYUP, OnKey)
  MESSAGE_HANDLER(WM_GETDLGCODE, OnGetDialogCode)
  MESSAGE_HANDLER(WM_SETTEXT, OnSetText)
  CHAIN_MSG_MAP(CBitmapBtn)
  END_MSG_MAP()

 protected:
  std::wstring CaptionName() const override { return GetWindowText(); }
  CFocusCue* FocusCue() override { return &m_focusCue; }
  void Click();

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnRButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // Space and Enter with keyboard access: down shows the press, up clicks.
  LRESULT OnKey(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // Enter reaches the button rather than the dialog's default button.
  LRESULT OnGetDialogCode(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetText(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  bool m_keyPressed = false;  // a press by Space or Enter is under way
};

}  // namespace nsSkin
