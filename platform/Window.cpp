#include "Window.h"

#include <unordered_map>

#include "AccessibleName.h"
#include "FrameworkModule.h"
#include "MessageMap.h"

namespace {

// Every message looks its window's object up, and a window property is a
// round trip to the window server on some systems: this module's windows are
// also kept in a table of its own. The property stays, for the copies of the
// framework in other modules of the process.
class CWindowObjectTable {
 public:
  CWnd* Find(HWND window) {
    ::AcquireSRWLockShared(&m_lock);
    const auto found = m_objects.find(window);
    CWnd* object = found != m_objects.end() ? found->second : nullptr;
    ::ReleaseSRWLockShared(&m_lock);
    return object;
  }
  void Set(HWND window, CWnd* object) {
    ::AcquireSRWLockExclusive(&m_lock);
    if (object != nullptr)
      m_objects[window] = object;
    else
      m_objects.erase(window);
    ::ReleaseSRWLockExclusive(&m_lock);
  }

 private:
  SRWLOCK m_lock = SRWLOCK_INIT;
  std::unordered_map<HWND, CWnd*> m_objects;
};

// Never destroyed: windows may still send messages while the module unloads.
CWindowObjectTable& WindowObjects() {
  static CWindowObjectTable* const table = new CWindowObjectTable;
  return *table;
}

// The object of a window, and the procedure the window had before ours.
const wchar_t kObjectProperty[] = L"Torva.WindowObject";
const wchar_t kPreviousProcProperty[] = L"Torva.PreviousProc";

// The object that the window being created on this thread is attached to.
thread_local CWnd* t_windowBeingCreated = nullptr;

WNDPROC CurrentProc(HWND window) { return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)); }

WNDPROC StoredPreviousProc(HWND window) {
  return reinterpret_cast<WNDPROC>(reinterpret_cast<LONG_PTR>(::GetPropW(window, kPreviousProcProperty)));
}

bool StorePreviousProc(HWND window, WNDPROC proc) {
  return ::SetPropW(window, kPreviousProcProperty, reinterpret_cast<HANDLE>(reinterpret_cast<LONG_PTR>(proc))) != FALSE;
}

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
  if (CWnd* object = WindowObjects().Find(window)) return object;
  return static_cast<CWnd*>(::GetPropW(window, kObjectProperty));
}

// ---- attachment

BOOL CWnd::Attach(HWND window, bool owned) {
  if (window == nullptr || m_hWnd != nullptr || FromHandlePermanent(window) != nullptr) return FALSE;
  m_hWnd = window;
  PreSubclassWindow();
  // Our procedure can still be in the window's chain from an earlier object
  // that was released while another subclass sat on top of it; the new object
  // takes that place, below the later subclass.
  const bool chained = StoredPreviousProc(window) != nullptr;
  if ((!chained && !StorePreviousProc(window, CurrentProc(window))) || !::SetPropW(window, kObjectProperty, this)) {
    if (!chained) ::RemovePropW(window, kPreviousProcProperty);
    m_hWnd = nullptr;
    return FALSE;
  }
  WindowObjects().Set(window, this);
  m_superWindowProc = StoredPreviousProc(window);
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
  WindowObjects().Set(window, nullptr);
  if (::IsWindow(window)) {
    ::RemovePropW(window, kObjectProperty);
    if (CurrentProc(window) == &CWnd::StaticWindowProc) {
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superWindowProc));
      ::RemovePropW(window, kPreviousProcProperty);
    }
    // Otherwise a later subclass calls our procedure, which keeps forwarding
    // to the stored predecessor.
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
  m_creationHook = ::SetWindowsHookExW(WH_CBT, &CWnd::CreationHook, nullptr, ::GetCurrentThreadId());
}

void CWnd::EndCreation() {
  if (m_creationHook != nullptr) ::UnhookWindowsHookEx(m_creationHook);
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

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

// ---- dispatch

LRESULT CALLBACK CWnd::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* self = FromHandlePermanent(window);
  if (self == nullptr) {
    // The object was released while a later subclass kept calling us.
    const WNDPROC previous = StoredPreviousProc(window);
    if (message == WM_NCDESTROY) ::RemovePropW(window, kPreviousProcProperty);
    return previous != nullptr ? ::CallWindowProcW(previous, window, message, wParam, lParam)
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
  WindowObjects().Set(window, nullptr);
  ::RemovePropW(window, kObjectProperty);
  ::RemovePropW(window, kPreviousProcProperty);
  m_hWnd = nullptr;
  m_superWindowProc = nullptr;
  m_ownsWindow = false;
  m_windowDestroyed = false;
  // A window that failed during its creation belongs to the code that tried.
  if (m_creationHook == nullptr) OnFinalMessage(window);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT && m_accessibleRole != 0 &&
      static_cast<LONG>(static_cast<DWORD>(lParam)) == static_cast<LONG>(OBJID_CLIENT)) {
    return AnswerAccessibleName(wParam);
  }
  LRESULT result = 0;
  if (ReflectNotification(message, wParam, lParam, &result)) return result;
  if (ProcessWindowMessage(m_hWnd, message, wParam, lParam, result)) return result;
  return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT&) { return FALSE; }

void CWnd::SetAccessibleName(std::wstring fallback, LONG role) {
  m_accessibleFallback = std::move(fallback);
  m_accessibleRole = role;
}

LRESULT CWnd::AnswerAccessibleName(WPARAM wParam) {
  std::wstring name = GetWindowText();
  if (name.empty()) name = m_accessibleFallback;
  return AnswerAccessibleObject(m_hWnd, wParam, name, m_accessibleRole);
}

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
    case WM_VSCROLL:
      child = reinterpret_cast<HWND>(lParam);
      break;
    case WM_NOTIFY:
      if (lParam != 0) child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item != nullptr && item->CtlType != ODT_MENU) child = item->hwndItem;
      break;
    }
    default:
      return FALSE;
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
