// Device contexts with one owner each, and scopes that undo what they set on a
// DC. Declare a selection after the DC and the object it selects, so that it
// is undone before either goes.
#pragma once

#include <windows.h>

// A memory DC (CreateCompatibleDC / DeleteDC).
class CMemoryDC {
 public:
  // Compatible with dc, or with the screen when dc is null.
  explicit CMemoryDC(HDC dc = nullptr) : m_dc(::CreateCompatibleDC(dc)) {}
  ~CMemoryDC() {
    if (m_dc != nullptr) ::DeleteDC(m_dc);
  }
  CMemoryDC(const CMemoryDC&) = delete;
  CMemoryDC& operator=(const CMemoryDC&) = delete;
  CMemoryDC(CMemoryDC&& other) noexcept : m_dc(other.m_dc) { other.m_dc = nullptr; }
  CMemoryDC& operator=(CMemoryDC&& other) noexcept {
    if (this != &other) {
      if (m_dc != nullptr) ::DeleteDC(m_dc);
      m_dc = other.m_dc;
      other.m_dc = nullptr;
    }
    return *this;
  }

  HDC Handle() const { return m_dc; }
  operator HDC() const { return m_dc; }
  bool IsNull() const { return m_dc == nullptr; }

 private:
  HDC m_dc;
};

// The client-area DC of a window (GetDC / ReleaseDC); the screen for no window.
class CClientDC {
 public:
  explicit CClientDC(HWND window) : m_window(window), m_dc(::GetDC(window)) {}
  ~CClientDC() {
    if (m_dc != nullptr) ::ReleaseDC(m_window, m_dc);
  }
  CClientDC(const CClientDC&) = delete;
  CClientDC& operator=(const CClientDC&) = delete;

  operator HDC() const { return m_dc; }
  bool IsNull() const { return m_dc == nullptr; }

 private:
  HWND m_window;
  HDC m_dc;
};

// The whole-window DC of a window (GetWindowDC / ReleaseDC).
class CWindowDC {
 public:
  explicit CWindowDC(HWND window) : m_window(window), m_dc(::GetWindowDC(window)) {}
  ~CWindowDC() {
    if (m_dc != nullptr) ::ReleaseDC(m_window, m_dc);
  }
  CWindowDC(const CWindowDC&) = delete;
  CWindowDC& operator=(const CWindowDC&) = delete;

  operator HDC() const { return m_dc; }
  bool IsNull() const { return m_dc == nullptr; }

 private:
  HWND m_window;
  HDC m_dc;
};

// BeginPaint / EndPaint for a WM_PAINT handler.
class CPaintDC {
 public:
  explicit CPaintDC(HWND window) : m_window(window), m_dc(::BeginPaint(window, &m_paint)) {}
  ~CPaintDC() { ::EndPaint(m_window, &m_paint); }
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;

  operator HDC() const { return m_dc; }
  const PAINTSTRUCT& PaintStruct() const { return m_paint; }

 private:
  HWND m_window;
  PAINTSTRUCT m_paint = {};
  HDC m_dc;
};

// Selects a GDI object into a DC and puts the previous one back at the end of
// the scope. The object stays owned by its owner.
class CDCSelection {
 public:
  CDCSelection(HDC dc, HGDIOBJ object)
      : m_dc(dc), m_previous(object != nullptr ? ::SelectObject(dc, object) : nullptr) {}
  ~CDCSelection() {
    if (m_previous != nullptr && m_previous != HGDI_ERROR) ::SelectObject(m_dc, m_previous);
  }
  CDCSelection(const CDCSelection&) = delete;
  CDCSelection& operator=(const CDCSelection&) = delete;

  // False when the object could not be selected.
  bool Succeeded() const { return m_previous != nullptr && m_previous != HGDI_ERROR; }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// SaveDC / RestoreDC: every setting of the DC made in the scope is undone.
class CSavedDCState {
 public:
  explicit CSavedDCState(HDC dc) : m_dc(dc), m_saved(::SaveDC(dc)) {}
  ~CSavedDCState() {
    if (m_saved != 0) ::RestoreDC(m_dc, m_saved);
  }
  CSavedDCState(const CSavedDCState&) = delete;
  CSavedDCState& operator=(const CSavedDCState&) = delete;

 private:
  HDC m_dc;
  int m_saved;
};
