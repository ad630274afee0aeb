// The keyboard focus cue of a skinned control and what a dialog's keyboard
// access gives its controls. The cue is the skin's colour as a frame inside
// the control (along its shape when it has one), or else the system's dotted
// focus rectangle. It shows while the control has the focus and its window's
// UI state shows focus cues: after the keyboard was used, as the platform's
// rules have it. The control keeps that state itself: not every platform
// keeps it for its windows.
#pragma once

#include <windows.h>

namespace nsSkin {

struct KeyboardAccess {
  bool on = false;
  COLORREF cueColour = CLR_INVALID;  // CLR_INVALID: the system's focus rectangle
  int cueWidth = 2;                  // pixels at the control's DPI
  // The dialog's UI state (UISF_*) when the control is made.
  WORD uiState = UISF_HIDEFOCUS | UISF_HIDEACCEL;
};

class CFocusCue {
 public:
  void Set(const KeyboardAccess& access);
  bool IsEnabled() const { return m_enabled; }
  bool HasColour() const { return m_colour != CLR_INVALID; }
  WORD UiState() const { return m_uiState; }
  // The handler of WM_UPDATEUISTATE and WM_QUERYUISTATE for a control's map:
  // answered while enabled (else handled is FALSE). A change of what shows
  // repaints the window.
  LRESULT HandleUiState(HWND window, UINT message, WPARAM wParam, BOOL& handled);
  // Focus cues may show in the window (enabled or not: a control without
  // keyboard access draws what it always drew).
  bool CuesAllowed() const { return !m_enabled || (m_uiState & UISF_HIDEFOCUS) == 0; }
  // Enabled, window has the focus, and its UI state shows focus cues.
  bool ShownOn(HWND window) const;
  // The cue over client (client coordinates of dc), along region (same
  // coordinates) when there is one.
  void Draw(HDC dc, const RECT& client, HRGN region) const;
  void DrawIfShown(HDC dc, HWND window, const RECT& client, HRGN region) const {
    if (ShownOn(window)) Draw(dc, client, region);
  }

 private:
  bool m_enabled = false;
  COLORREF m_colour = CLR_INVALID;
  int m_width = 2;
  WORD m_uiState = UISF_HIDEFOCUS | UISF_HIDEACCEL;
};

// The UI state after a WM_UPDATEUISTATE or WM_CHANGEUISTATE of wParam.
WORD ChangedUiState(WORD state, WPARAM wParam);

}  // namespace nsSkin
