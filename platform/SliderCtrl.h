// CSliderCtrl: a track bar (common controls).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "Window.h"

class CSliderCtrl : public CWnd {
 public:
  virtual BOOL Create(DWORD style, const RECT& rect, HWND parent, UINT id);

  int GetPos() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETPOS, 0, 0)); }
  void SetPos(int position) { ::SendMessageW(m_hWnd, TBM_SETPOS, TRUE, position); }
  int GetRangeMin() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETRANGEMIN, 0, 0)); }
  int GetRangeMax() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETRANGEMAX, 0, 0)); }
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE) {
    ::SendMessageW(m_hWnd, TBM_SETRANGEMIN, FALSE, minimum);
    ::SendMessageW(m_hWnd, TBM_SETRANGEMAX, redraw, maximum);
  }
  void SetPageSize(int size) { ::SendMessageW(m_hWnd, TBM_SETPAGESIZE, 0, size); }
  void SetLineSize(int size) { ::SendMessageW(m_hWnd, TBM_SETLINESIZE, 0, size); }
  int GetPageSize() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETPAGESIZE, 0, 0)); }
  int GetLineSize() const { return static_cast<int>(::SendMessageW(m_hWnd, TBM_GETLINESIZE, 0, 0)); }
};
