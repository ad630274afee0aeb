// CEdit: a standard edit control.
#pragma once

#include <windows.h>

#include "Window.h"

// The methods send edit messages straight to m_hWnd, so the window must exist first.
class CEdit : public CWnd {
 public:
  virtual BOOL Create(DWORD style, const RECT& rect, HWND parent, UINT id);

  // Start 0 with end -1 selects all the text.
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    ::SendMessageW(m_hWnd, EM_SETSEL, static_cast<WPARAM>(start), end);
    // EM_SETSEL does not scroll by itself.
    if (!noScroll) ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0);
  }
  // With nothing selected, the text is inserted at the caret.
  void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE) {
    ::SendMessageW(m_hWnd, EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
  }
  void SetLimitText(UINT characters) { ::SendMessageW(m_hWnd, EM_SETLIMITTEXT, characters, 0); }
};
