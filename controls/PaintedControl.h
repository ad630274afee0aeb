// A mixin for controls that paint themselves whole with T::Paint(HDC): the
// paint message and printing into a given DC (WM_PRINTCLIENT, as captures
// and tests use it) draw the same. Chain it in T's message map.
#pragma once

#include <windows.h>

#include "DeviceContexts.h"

namespace nsSkin {

template <class T>
class CPaintedControlT {
 public:
  BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    T* control = static_cast<T*>(this);
    if (message == WM_PAINT) {
      CPaintDC dc(window);
      control->Paint(dc);
    } else if (message == WM_PRINTCLIENT) {
      control->Paint(reinterpret_cast<HDC>(wParam));
    } else {
      return FALSE;
    }
    result = 0;
    return TRUE;
  }
};

}  // namespace nsSkin
