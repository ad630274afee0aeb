// A picture of a modal dialog that a call is about to show: a thread timer of
// the dialog's modal loop finds the dialog, takes its picture once it has
// been painted and presses OK. Used around calls such as ShowDialog(2).
#pragma once

#include <windows.h>

#include <string>

class CModalSnapshot {
 public:
  // Watches for a visible dialog of this thread other than except.
  CModalSnapshot(std::wstring picturePath, HWND except = nullptr);
  ~CModalSnapshot();
  CModalSnapshot(const CModalSnapshot&) = delete;
  CModalSnapshot& operator=(const CModalSnapshot&) = delete;

  bool Saved() const { return m_saved; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  static BOOL CALLBACK TakeDialog(HWND window, LPARAM self);

  std::wstring m_picturePath;
  HWND m_except;
  HWND m_dialog = nullptr;
  int m_seen = 0;
  bool m_saved = false;
  UINT_PTR m_timer = 0;
};
