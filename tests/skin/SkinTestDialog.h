// A skinned pop-up of the tests: built from a section of a skin file, shown
// or hidden at a size, counting how often its background is erased.
#pragma once

#include <windows.h>

#include <string>

#include "DialogTemplate.h"
#include "GdiObjects.h"
#include "PixelCanvas.h"
#include "SkinDialog.h"
#include "SkinDialogPartNames.h"

class SkinTestDialog : public nsSkin::CSkinDialog, public SkinDialogPartNames {
 public:
  SkinTestDialog() : CSkinDialog(Template()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}
  ~SkinTestDialog() override {
    if (m_hWnd != nullptr) DestroyWindow();
  }

  // The section applied and the window at (x, y), width x height; shown when asked.
  bool Open(const std::wstring& skinFile, const std::wstring& section, RECT place, bool show) {
    if (!Create(nullptr)) return false;
    SetSkinFile(skinFile, section);
    ApplySkin();
    SetWindowPos(HWND_TOP, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOACTIVATE | (show ? SWP_SHOWWINDOW : 0));
    PumpMessages();
    return true;
  }

  // A control's rectangle in the dialog's client area.
  RECT ControlRect(HWND control) const {
    RECT rect = {};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  int erases = 0;  // WM_ERASEBKGND messages of the dialog

  BEGIN_MSG_MAP(SkinTestDialog)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseSeen)
  CHAIN_MSG_MAP(CSkinDialog)
  END_MSG_MAP()

 private:
  static const DLGTEMPLATE* Template() {
    static const CDialogTemplate layout(WS_POPUP | WS_CLIPCHILDREN | DS_SETFONT, 0, 0, 100, 60, L"Skinned");
    return layout.Get();
  }
  LRESULT OnEraseSeen(UINT, WPARAM, LPARAM, BOOL& handled) {
    ++erases;
    handled = FALSE;
    return 0;
  }
};

// A pixel of the window's client area as the screen shows it now (read
// through the window's DC: Wine reads a client DC's pixels from the window's
// origin when the client area lies inside a frame).
inline COLORREF ScreenPixel(HWND window, int x, int y) {
  RECT frame = {};
  ::GetWindowRect(window, &frame);
  POINT client = {0, 0};
  ::ClientToScreen(window, &client);
  CWindowDC dc(window);
  return ::GetPixel(dc, x + client.x - frame.left, y + client.y - frame.top);
}
