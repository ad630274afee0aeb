/*
 * Turns mouse releases, key presses and a screen reader's action on the button into one report,
 * made by Click when an events receiver is set. The mouse handlers run CBitmapBtn's handling first
 * and report last, since a report may destroy the button.
 */
#include "SkinButton.h"

#include "MessagePoint.h"

namespace nsSkin {

namespace {

bool IsPressKey(WPARAM key) { return key == VK_SPACE || key == VK_RETURN; }

}  // namespace

void CSkinButton::Click() {
  if (ISkinControlEvents* events = Events()) events->ButtonClicked(m_index);
}

LRESULT CSkinButton::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnLButtonUp(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  const RECT client = GetClientRect();
  // A release outside the button cancels the click. The right and bottom edges do not count: on a
  // button 20 wide, x = 19 clicks and x = 20 does not.
  if (!::PtInRect(&client, point)) return result;
  Click();
  return result;
}

LRESULT CSkinButton::OnRButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  Invalidate();
  handled = FALSE;
  return 0;
}

LRESULT CSkinButton::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnMouseMove(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  if (ISkinControlEvents* events = Events()) events->ControlMouseMove(m_name, point.x, point.y);
  return result;
}

LRESULT CSkinButton::OnKey(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (!HasKeyboardAccess() || !IsPressKey(wParam)) {
    handled = FALSE;
    return 0;
  }
  if (message == WM_KEYDOWN) {
    // Bit 30 is set when the key was down already, so auto-repeat does not start the press again.
    const bool repeated = (lParam & (1 << 30)) != 0;
    if (!repeated) {
      m_keyPressed = true;
      ShowKeyPress();
    }
    return 0;
  }
  // A key that went down while another window had the focus clicks nothing when it comes up here.
  if (!m_keyPressed) return 0;
  m_keyPressed = false;
  EndKeyPress();
  Click();  // may destroy the button: the last step
  return 0;
}

LRESULT CSkinButton::OnGetDialogCode(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  LRESULT code = DefWindowProc(message, wParam, lParam);
  const auto* msg = reinterpret_cast<const MSG*>(lParam);
  // lParam is null when the dialog asks in general and points to the key message when it asks
  // about one key. Only Enter is claimed, so Tab and the arrows stay with the dialog.
  if (HasKeyboardAccess() && msg != nullptr && (msg->message == WM_KEYDOWN || msg->message == WM_KEYUP) &&
      msg->wParam == VK_RETURN) {
    code |= DLGC_WANTMESSAGE;
  }
  return code;
}

LRESULT CSkinButton::OnSetText(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  CBitmapBtn::OnSetText(message, wParam, lParam, handled);  // before the system's button repaints
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  handled = TRUE;
  // Must follow DefWindowProc: the spoken name may come from the window text, which is new only
  // now.
  NoteNameChange();
  return result;
}

long CSkinButton::State(long child) const {
  long state = CSkinControlInfo::State(child);
  if (LooksPressed()) state |= STATE_SYSTEM_PRESSED;
  if (m_latched && m_checked) state |= STATE_SYSTEM_CHECKED;
  if (m_state == core::kButtonHover) state |= STATE_SYSTEM_HOTTRACKED;
  return state;
}

void CSkinButton::RunDefaultAction(long) {
  if (IsWindowEnabled()) Click();
}

}  // namespace nsSkin
