// A module dialog as its module's host window sees it (a plain table, no
// IUnknown).
#pragma once

#include <windows.h>

// Notify code: refresh the skin.
inline constexpr UINT WM_SKIN_REFRESHSKIN = WM_APP + 2002;
// OnParentMessage: pre-translate the message record in lParam (a host's
// message loop offers every message so, before translating and dispatching it).
inline constexpr UINT WM_SKIN_PRETRANSLATE = WM_APP + 2003;

struct ITorvaAppModuleView {
  // WM_APP + 2003: the dialog's PreTranslateMessage on the MSG in lParam.
  virtual LONG STDMETHODCALLTYPE OnParentMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // WM_APP + 2002 refreshes the skin; any other code is a pointer to a
  // comma-separated list of command names to refresh.
  virtual void STDMETHODCALLTYPE Notify(void* caller, UINT_PTR code) = 0;
  virtual HWND STDMETHODCALLTYPE GetWindowHandle() = 0;
  // The dialog's section name, cut to size characters with its NUL; E_POINTER
  // for a null buffer.
  virtual LONG STDMETHODCALLTYPE GetName(LPWSTR buffer, LONG size) = 0;
  // Destroys the window, then the object.
  virtual LONG STDMETHODCALLTYPE Destroy() = 0;
};
