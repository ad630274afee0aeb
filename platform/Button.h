// CButton: a push button, check box or owner-drawn button. An owner-drawn
// button (BS_OWNERDRAW) draws itself in DrawItem: its parent reflects
// WM_DRAWITEM back to it, and WM_PRINTCLIENT draws it into the given DC (the
// system's button does not print an owner-drawn button by itself).
#pragma once

#include <windows.h>

#include "MessageMap.h"
#include "Window.h"

class CButton : public CWnd {
 public:
  virtual BOOL Create(LPCWSTR caption, DWORD style, const RECT& rect, HWND parent, UINT id);

  // ---- attributes
  int GetCheck() const { return static_cast<int>(::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }
  void SetCheck(int check) { ::SendMessageW(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }
  UINT GetState() const { return static_cast<UINT>(::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0)); }
  void SetButtonStyle(UINT style, BOOL redraw = TRUE) { ::SendMessageW(m_hWnd, BM_SETSTYLE, style, redraw); }

  // ---- overridables
  // Draws an owner-drawn button; the base draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);

  BEGIN_MSG_MAP(CButton)
  MESSAGE_HANDLER(OCM_DRAWITEM, OnReflectedDrawItem)
  MESSAGE_HANDLER(WM_PRINTCLIENT, OnPrintClient)
  END_MSG_MAP()

 protected:
  // Has an owner-drawn button draw itself whole into dc, as the system's
  // button has it draw on a paint: the window's font selected, the item state
  // of its focus, press and enabled state (asked of the window).
  void DrawItemInto(HDC dc);
  // The same with the item state (ODS_*) and the window's font as given.
  void DrawItemInto(HDC dc, UINT itemState, HFONT font);

 private:
  LRESULT OnReflectedDrawItem(UINT, WPARAM, LPARAM lParam, BOOL&) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
  }
  LRESULT OnPrintClient(UINT, WPARAM wParam, LPARAM, BOOL& handled);
};
