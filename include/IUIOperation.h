// The module dialog's user-interface operations (a plain table, no IUnknown).
#pragma once

#include <windows.h>

struct IUIOperation {
  // Re-reads the named commands (comma-separated; empty: all) and sets the
  // controls of the same names.
  virtual void STDMETHODCALLTYPE RefreshCommandUI(LPCWSTR names) = 0;
  virtual void STDMETHODCALLTYPE UIReserved2() = 0;
  virtual LONG STDMETHODCALLTYPE UIReserved3(LONG_PTR argument) = 0;
};
