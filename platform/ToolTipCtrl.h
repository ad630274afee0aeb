// CToolTipCtrl: a tooltip window (common controls) holding tools, each a window
// or a rectangle of a window with a text. The owner relays its mouse messages
// with RelayEvent so the tooltip knows where the pointer is.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "Window.h"

class CToolTipCtrl : public CWnd {
 public:
  // A topmost pop-up owned by parent; TTS_ALWAYSTIP is added.
  BOOL Create(HWND parent, DWORD style = 0);

  // A tool for the rectangle of window (its client area when rect is null),
  // identified by (window, id). The text is copied.
  BOOL AddTool(HWND window, LPCWSTR text, const RECT* rect = nullptr, UINT_PTR id = 0);
  // A tool that covers the whole window (identified by its handle).
  BOOL AddWindowTool(HWND window, LPCWSTR text);
  void DelTool(HWND window, UINT_PTR id = 0);
  void UpdateTipText(LPCWSTR text, HWND window, UINT_PTR id = 0);
  int GetToolCount() const { return static_cast<int>(::SendMessageW(m_hWnd, TTM_GETTOOLCOUNT, 0, 0)); }
  void Activate(BOOL activate) { ::SendMessageW(m_hWnd, TTM_ACTIVATE, activate, 0); }
  void SetDelayTime(DWORD which, int milliseconds) {
    ::SendMessageW(m_hWnd, TTM_SETDELAYTIME, which, MAKELPARAM(milliseconds, 0));
  }
  void RelayEvent(MSG* msg) { ::SendMessageW(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }

 private:
  TTTOOLINFOW ToolInfo(HWND window, UINT_PTR id, UINT flags, LPCWSTR text) const;
};
