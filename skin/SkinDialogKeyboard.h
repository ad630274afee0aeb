// A skinned dialog's keyboard access, which its skin ("KeyboardAccess") or
// its module turns on: its controls take tab stops in the order the skin
// gives ("TabOrder", else reading order), Tab and Shift+Tab walk them (the
// arrows too between buttons), the controls answer their keys, and a focus
// cue ("FocusColor", else the system's rectangle) shows once the keyboard is
// used. The dialog keeps the platform's UI state for itself and its
// controls. Off, the dialog behaves as it always did.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "MessageMap.h"
#include "MessageMapPart.h"
#include "Window.h"

namespace nsSkin {

class CSkinControlInfo;
class CSkinDialogControls;
class CSkinIniFile;
class CSkinScale;

class CSkinDialogKeyboard : public CMessageMapPart {
 public:
  // Both borrowed: the dialog and its controls.
  CSkinDialogKeyboard(CWnd& dialog, const CSkinDialogControls& controls) : m_dialog(dialog), m_controls(controls) {}

  bool IsOn() const { return m_byModule || m_bySkin; }
  // The module's wish; takes effect at once.
  void EnableByModule(bool on);
  // Before the controls are built again: the control with the focus takes
  // it again once they are (else the first of the tab order does).
  void NoteFocus();
  // After the controls were built: the section's keys, then access for each
  // control; the focus is given as soon as the dialog is active.
  void Apply(const CSkinIniFile& skin, const std::wstring& section, const CSkinScale& scale);
  // The focus still to give after a build is given now if the dialog is
  // shown and active (false: not given).
  bool FocusIfActive();
  // Every control of the dialog in tab order (labels among them, though Tab
  // passes them by); borrowed.
  std::vector<CSkinControlInfo*> Order() const;
  // Gives the focus to the first tab stop; false when there is none (or
  // keyboard access is off).
  bool FocusFirst() const;
  // A message on its way through the message loop: Tab, Shift+Tab and the
  // arrows on a button move the focus (true: taken); Tab and the arrows show
  // the focus cues.
  bool PreTranslate(const MSG& msg);

  BEGIN_MSG_MAP(CSkinDialogKeyboard)
  if (IsOn()) {
    MESSAGE_HANDLER(WM_CHANGEUISTATE, OnChangeUiState)
    MESSAGE_HANDLER(WM_UPDATEUISTATE, OnUpdateUiState)
    MESSAGE_HANDLER(WM_QUERYUISTATE, OnQueryUiState)
    MESSAGE_HANDLER(WM_SETFOCUS, OnSetFocus)
    MESSAGE_HANDLER(WM_ACTIVATE, OnActivate)
    MESSAGE_HANDLER(GiveFocusMessage(), OnGiveFocus)
  }
  END_MSG_MAP()

 private:
  void GiveControlsAccess() const;
  // The noted control, else the first of the tab order, takes the focus.
  void GiveFocus();
  // The tab stops in order: controls that take one, visible and enabled.
  std::vector<CSkinControlInfo*> Stops() const;
  void MoveFocus(bool forward) const;
  static void Focus(const CSkinControlInfo& control);
  void ShowFocusCues();

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnChangeUiState(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnUpdateUiState(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnQueryUiState(UINT, WPARAM, LPARAM, BOOL&) { return m_uiState; }
  // The dialog itself took the focus (it was activated with no control
  // focused): the first of the tab order takes it, as the platform's dialog
  // gives it to the first of the windows' order.
  LRESULT OnSetFocus(UINT, WPARAM, LPARAM, BOOL& handled) {
    handled = FocusFirst() ? TRUE : FALSE;
    return 0;
  }
  // The platform's dialog gives the focus back (or to the first of the
  // windows' order); the dialog's first activation after a build gives it
  // as the keyboard expects.
  LRESULT OnActivate(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  static UINT GiveFocusMessage();
  LRESULT OnGiveFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  CWnd& m_dialog;
  const CSkinDialogControls& m_controls;
  bool m_byModule = false;
  bool m_bySkin = false;
  std::vector<std::wstring> m_skinOrder;
  std::wstring m_focusAfterBuild;  // the name of the control to focus
  bool m_focusPending = false;
  COLORREF m_cueColour = CLR_INVALID;
  int m_cueWidth = 2;
  // Focus cues are hidden until the keyboard is used.
  WORD m_uiState = UISF_HIDEFOCUS | UISF_HIDEACCEL;
};

}  // namespace nsSkin
