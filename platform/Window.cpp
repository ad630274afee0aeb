#include "Window.h"

#include <unordered_map>

#include "FrameworkModule.h"
#include "MessageMap.h"
#include "SendOnlyMessages.h"
#include "WindowCreationBatch.h"

namespace {

// The windows this module's framework subclassed: the object of each (none
// once the object was released while a later subclass still calls our
// procedure) and the procedure the window had before ours. A table of the
// module's own, not window properties: every message looks its window up,
// and a property is a round trip to the window server on some systems.
class CWindowTable {
 public:
  struct Entry {
    CWnd* object = nullptr;
    WNDPROC previous = nullptr;
  };
  // The window's entry; an empty one when there is none.
  Entry Find(HWND window) {
    ::AcquireSRWLockShared(&m_lock);
    const auto found = m_entries.find(window);
    const Entry entry = found != m_entries.end() ? found->second : Entry();
    ::ReleaseSRWLockShared(&m_lock);
    return entry;
  }
  void Set(HWND window, const Entry& entry) {
    ::AcquireSRWLockExclusive(&m_lock);
    m_entries[window] = entry;
    ::ReleaseSRWLockExclusive(&m_lock);
  }
  void Remove(HWND window) {
    ::AcquireSRWLockExclusive(&m_lock);
    m_entries.erase(window);
    ::ReleaseSRWLockExclusive(&m_lock);
  }

 private:
  SRWLOCK m_lock = SRWLOCK_INIT;
  std::unordered_map<HWND, Entry> m_entries;
};

// Never destroyed: windows may still send messages while the module unloads.
CWindowTable& Windows() {
  static CWindowTable* const table = new CWindowTable;
  return *table;
}

// The object that the window being created on this thread is attached to.
thread_local CWnd* t_windowBeingCreated = nullptr;
// The creation hook a batch keeps for the thread's windows, and the batches open.
thread_local HHOOK t_batchHook = nullptr;
thread_local int t_batchDepth = 0;

WNDPROC CurrentProc(HWND window) { return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)); }

}  // namespace

HINSTANCE FrameworkModuleInstance() {
  HMODULE module = nullptr;
  ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&FrameworkModuleInstance), &module);
  return module;
}

CWnd::~CWnd() {
  // Dispatches of this object still on the stack must not touch it any more.
  for (DispatchFrame* frame = m_dispatchFrame; frame != nullptr; frame = frame->outer) frame->objectDeleted = true;
  if (m_creationHook != nullptr) EndCreation();
  if (m_hWnd == nullptr) return;
  const bool owned = m_ownsWindow && !m_windowDestroyed;
  HWND window = UnsubclassWindow();
  if (owned && ::IsWindow(window)) ::DestroyWindow(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  if (window == nullptr) return nullptr;
  return Windows().Find(window).object;
}

// ---- attachment

BOOL CWnd::Attach(HWND window, bool owned) {
  if (window == nullptr || m_hWnd != nullptr) return FALSE;
  const CWindowTable::Entry known = Windows().Find(window);
  if (known.object != nullptr) return FALSE;
  m_hWnd = window;
  PreSubclassWindow();
  // Our procedure can still be in the window's chain from an earlier object
  // that was released while another subclass sat on top of it; the new object
  // takes that place, below the later subclass.
  const bool chained = known.previous != nullptr;
  m_superWindowProc = chained ? known.previous : CurrentProc(window);
  Windows().Set(window, {this, m_superWindowProc});
  if (!chained) ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StaticWindowProc));
  m_ownsWindow = owned;
  m_windowDestroyed = false;
  return TRUE;
}

BOOL CWnd::SubclassWindow(HWND window) {
  if (!::IsWindow(window)) return FALSE;
  return Attach(window, false);
}

HWND CWnd::UnsubclassWindow() {
  HWND window = m_hWnd;
  if (window == nullptr) return nullptr;
  ForgetSendOnlyWindow(window);
  if (::IsWindow(window) && CurrentProc(window) == &CWnd::StaticWindowProc) {
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superWindowProc));
    Windows().Remove(window);
  } else if (::IsWindow(window)) {
    // A later subclass calls our procedure, which keeps forwarding to the
    // stored predecessor.
    Windows().Set(window, {nullptr, m_superWindowProc});
  } else {
    Windows().Remove(window);
  }
  m_hWnd = nullptr;
  m_superWindowProc = nullptr;
  m_ownsWindow = false;
  m_windowDestroyed = false;
  return window;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, HWND parent,
                    UINT_PTR idOrMenu, LPVOID createParam) {
  if (m_hWnd != nullptr) return FALSE;
  BeginCreation();
  HWND window = ::CreateWindowExW(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                                  rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(idOrMenu),
                                  FrameworkModuleInstance(), createParam);
  EndCreation();
  return window != nullptr && m_hWnd == window;
}

void CWnd::BeginCreation() {
  m_outerCreation = t_windowBeingCreated;
  t_windowBeingCreated = this;
  m_creationHook = t_batchHook != nullptr
                       ? t_batchHook
                       : ::SetWindowsHookExW(WH_CBT, &CWnd::CreationHook, nullptr, ::GetCurrentThreadId());
}

void CWnd::EndCreation() {
  if (m_creationHook != nullptr && m_creationHook != t_batchHook) ::UnhookWindowsHookEx(m_creationHook);
  m_creationHook = nullptr;
  t_windowBeingCreated = m_outerCreation;
  m_outerCreation = nullptr;
}

LRESULT CALLBACK CWnd::CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && t_windowBeingCreated != nullptr) {
    CWnd* object = t_windowBeingCreated;
    t_windowBeingCreated = nullptr;
    object->Attach(reinterpret_cast<HWND>(wParam), true);
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

CWindowCreationBatch::CWindowCreationBatch() {
  if (t_batchDepth++ == 0)
    t_batchHook = ::SetWindowsHookExW(WH_CBT, &CWnd::CreationHook, nullptr, ::GetCurrentThreadId());
}

CWindowCreationBatch::~CWindowCreationBatch() {
  if (--t_batchDepth != 0) return;
  if (t_batchHook != nullptr) ::UnhookWindowsHookEx(t_batchHook);
  t_batchHook = nullptr;
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

// ---- dispatch

LRESULT CALLBACK CWnd::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const CWindowTable::Entry entry = Windows().Find(window);
  CWnd* self = entry.object;
  if (self == nullptr) {
    // The object was released while a later subclass kept calling us.
    if (message == WM_NCDESTROY) Windows().Remove(window);
    return entry.previous != nullptr ? ::CallWindowProcW(entry.previous, window, message, wParam, lParam)
                                     : ::DefWindowProcW(window, message, wParam, lParam);
  }
  DispatchFrame frame = {self->m_dispatchFrame, false};
  self->m_dispatchFrame = &frame;
  const LRESULT result = self->WindowProc(message, wParam, lParam);
  if (frame.objectDeleted) return result;
  self->m_dispatchFrame = frame.outer;
  if (message == WM_NCDESTROY && self->m_hWnd == window) self->m_windowDestroyed = true;
  // A window destroyed inside one of its own messages is finished when the
  // outermost of them returns, so no handler runs on a deleted object.
  if (frame.outer == nullptr && self->m_windowDestroyed && self->m_hWnd == window) self->FinishDestroyedWindow(window);
  return result;
}

void CWnd::FinishDestroyedWindow(HWND window) {
  Windows().Remove(window);
  ForgetSendOnlyWindow(window);
  m_hWnd = nullptr;
  m_superWindowProc = nullptr;
  m_ownsWindow = false;
  m_windowDestroyed = false;
  // A window that failed during its creation belongs to the code that tried.
  if (m_creationHook == nullptr) OnFinalMessage(window);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (ReflectNotification(message, wParam, lParam, &result)) return result;
  if (ProcessWindowMessage(m_hWnd, message, wParam, lParam, result)) return result;
  return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return FALSE; }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_superWindowProc != nullptr) return ::CallWindowProcW(m_superWindowProc, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::ReflectNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  HWND child = nullptr;
  switch (message) {
    case WM_COMMAND:  // lParam is 0 for menus and accelerators
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORSCROLLBAR:
    case WM_HSCROLL:  // lParam is 0 for the window's own scroll bars
    case WM_VSCROLL: child = reinterpret_cast<HWND>(lParam); break;
    case WM_NOTIFY:
      if (lParam != 0) child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item != nullptr && item->CtlType != ODT_MENU) child = item->hwndItem;
      break;
    }
    default: return FALSE;
  }
  if (child == nullptr || child == m_hWnd) return FALSE;
  CWnd* object = FromHandlePermanent(child);
  return object != nullptr && object->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  return ProcessWindowMessage(m_hWnd, OCM__BASE + message, wParam, lParam, *result);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::PreSubclassWindow() {}

void CWnd::OnFinalMessage(HWND) {}

BOOL CWnd::WalkPreTranslateTree(MSG* msg) {
  for (HWND window = msg->hwnd; window != nullptr;) {
    CWnd* object = FromHandlePermanent(window);
    if (object != nullptr && object->PreTranslateMessage(msg)) return TRUE;
    if ((::GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0) break;
    window = ::GetParent(window);
  }
  return FALSE;
}

// ---- attributes and operations

std::wstring CWnd::GetWindowText() const {
  const int length = ::GetWindowTextLengthW(m_hWnd);
  if (length <= 0) return std::wstring();
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(m_hWnd, &text[0], length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

RECT CWnd::GetClientRect() const {
  RECT rect = {};
  ::GetClientRect(m_hWnd, &rect);
  return rect;
}

RECT CWnd::GetWindowRect() const {
  RECT rect = {};
  ::GetWindowRect(m_hWnd, &rect);
  return rect;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
  const DWORD style = GetStyle();
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(changed));
  if (swpFlags != 0)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
  const DWORD style = GetExStyle();
  const DWORD changed = (style & ~remove) | add;
  if (changed == style) return FALSE;
  ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(changed));
  if (swpFlags != 0)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
  return TRUE;
}

BOOL CWnd::SetWindowRgn(CRgn region, BOOL redraw) {
  if (!::SetWindowRgn(m_hWnd, region, redraw)) return FALSE;
  region.Detach();  // the window owns it now
  return TRUE;
}
