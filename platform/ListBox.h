// CListBox: a standard list box.
#pragma once

#include <windows.h>

#include <string>

#include "Window.h"

// Wraps the list box messages; results are passed on unchanged, so failures show as LB_ERR (-1)
// or, when adding text, LB_ERRSPACE (-2).
class CListBox : public CWnd {
 public:
  virtual BOOL Create(DWORD style, const RECT& rect, HWND parent, UINT id);

  int GetCount() const { return static_cast<int>(::SendMessageW(m_hWnd, LB_GETCOUNT, 0, 0)); }
  // -1 when nothing is selected.
  int GetCurSel() const { return static_cast<int>(::SendMessageW(m_hWnd, LB_GETCURSEL, 0, 0)); }
  // Index -1 clears the selection, and LB_ERR is returned then too. The parent gets no
  // LBN_SELCHANGE.
  int SetCurSel(int index) {
    return static_cast<int>(::SendMessageW(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0));
  }
  int GetTopIndex() const { return static_cast<int>(::SendMessageW(m_hWnd, LB_GETTOPINDEX, 0, 0)); }
  int GetItemHeight(int index) const {
    return static_cast<int>(::SendMessageW(m_hWnd, LB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0));
  }
  // Returns the new item's index, which need not be the last in a sorted list.
  int AddString(LPCWSTR text) {
    return static_cast<int>(::SendMessageW(m_hWnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  // Index -1 appends; the list is not sorted, even with LBS_SORT.
  int InsertString(int index, LPCWSTR text) {
    return static_cast<int>(
        ::SendMessageW(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  // Returns the number of items left; later items move up by one.
  int DeleteString(int index) {
    return static_cast<int>(::SendMessageW(m_hWnd, LB_DELETESTRING, static_cast<WPARAM>(index), 0));
  }
  void ResetContent() { ::SendMessageW(m_hWnd, LB_RESETCONTENT, 0, 0); }
  // The text of an item; empty for an index out of range.
  std::wstring GetText(int index) const;
};
