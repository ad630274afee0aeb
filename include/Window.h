// CWnd: the window object of our framework. It is attached to one HWND, either
// a window it created (CreateEx; the window is destroyed with the object) or an
// existing one it subclassed (SubclassWindow; released with the object). Every
// message goes to the virtual WindowProc, which
//   1. hands the notifications a child control sends (WM_COMMAND, WM_NOTIFY,
//      WM_DRAWITEM, WM_CTLCOLOR*, WM_HSCROLL, WM_VSCROLL) to that child's own
//      object as OCM__BASE + message (reflection); a child that handles it
//      consumes it,
//   2. runs the message map (ProcessWindowMessage, see MessageMap.h),
//   3. passes what is left to the window's previous procedure (DefWindowProc).
// The object finds its window through a window property, so the user-data slot
// (GWLP_USERDATA) stays free for the code that owns the window.
#pragma once

#include <windows.h>

#include <string>

#include "GdiObjects.h"
#include "TorvaApi.h"

class TORVA_API CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = nullptr;

  // ---- attachment
  // The object attached to window, or null.
  static CWnd* FromHandlePermanent(HWND window);
  // Creates a window of any class and attaches this object before the window
  // receives its first message. A window class of our own should have
  // DefWindowProcW as its procedure.
  BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, HWND parent,
                UINT_PTR idOrMenu, LPVOID createParam = nullptr);
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, HWND parent) { return SubclassWindow(::GetDlgItem(parent, static_cast<int>(id))); }
  // Detaches the object; the window keeps living with its previous procedure.
  HWND UnsubclassWindow();
  BOOL DestroyWindow();

  // ---- attributes
  operator HWND() const { return m_hWnd; }
  BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
  HWND GetParent() const { return ::GetParent(m_hWnd); }
  HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }
  std::wstring GetWindowText() const;
  BOOL SetWindowText(LPCWSTR text) { return ::SetWindowTextW(m_hWnd, text); }
  RECT GetClientRect() const;
  RECT GetWindowRect() const;
  HFONT GetFont() const { return reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)); }
  void SetFont(HFONT font, BOOL redraw = TRUE) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
  }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

  // ---- operations
  // Removes and adds window styles; with swpFlags the frame is updated.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
  }
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
  }
  BOOL SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, cx, cy, flags);
  }
  BOOL MoveWindow(const RECT& rect, BOOL repaint = TRUE) {
    return ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
  }
  BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
  BOOL EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
  BOOL Invalidate(BOOL erase = TRUE) { return ::InvalidateRect(m_hWnd, nullptr, erase); }
  BOOL InvalidateRect(const RECT* rect, BOOL erase = TRUE) { return ::InvalidateRect(m_hWnd, rect, erase); }
  BOOL UpdateWindow() { return ::UpdateWindow(m_hWnd); }
  BOOL RedrawWindow(const RECT* rect, HRGN region, UINT flags) { return ::RedrawWindow(m_hWnd, rect, region, flags); }
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse) { return ::SetTimer(m_hWnd, id, elapse, nullptr); }
  BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
  HWND SetCapture() { return ::SetCapture(m_hWnd); }
  HWND SetFocus() { return ::SetFocus(m_hWnd); }
  // The window takes the region on success; a region it refused is deleted here.
  // An empty CRgn removes the window's region.
  BOOL SetWindowRgn(CRgn region, BOOL redraw);

  // ---- overridables
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The message map; BEGIN_MSG_MAP overrides it.
  virtual BOOL ProcessWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // A message on its way through our message loop, before it is translated and
  // dispatched; TRUE keeps it from going further.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Called with m_hWnd set, before the object starts receiving messages.
  virtual void PreSubclassWindow();
  // A notification this window sent to its parent, handed back to it; runs the
  // map with message + OCM__BASE. TRUE when handled (result then set).
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // After the window's last message (WM_NCDESTROY) and once the object is
  // detached; the object may delete itself here.
  virtual void OnFinalMessage(HWND window);

  // The window's previous procedure: default processing.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  // ---- message loop support
  // Offers msg to PreTranslateMessage of the objects of its target window and
  // of the target's parents up to its top-level window, innermost first.
  static BOOL WalkPreTranslateTree(MSG* msg);

 protected:
  // Creation of a window with an API other than CreateWindowEx (dialogs):
  // between the two calls, the next window the thread creates is attached to
  // this object.
  void BeginCreation();
  void EndCreation();

 private:
  struct DispatchFrame {
    DispatchFrame* outer;
    bool objectDeleted;
  };

  static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
  friend class CWindowCreationBatch;  // shares one creation hook between windows
  BOOL Attach(HWND window, bool owned);
  BOOL ReflectNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  void FinishDestroyedWindow(HWND window);

  WNDPROC m_superWindowProc = nullptr;
  bool m_ownsWindow = false;
  bool m_windowDestroyed = false;
  DispatchFrame* m_dispatchFrame = nullptr;
  HHOOK m_creationHook = nullptr;
  CWnd* m_outerCreation = nullptr;
};
