/*
 * Polls this thread's windows from a 100 ms timer while a modal call pumps messages, saves a
 * picture of the dialog it finds and posts a click to its OK button. The object must exist before
 * that call starts and outlive it, since constructor and destructor set and clear the pointer Tick
 * works through.
 */
#include "ModalSnapshot.h"

#include "WindowSnapshot.h"

namespace {

// The one watch of this thread (its timer procedure takes no context).
CModalSnapshot* g_watch = nullptr;

}  // namespace

CModalSnapshot::CModalSnapshot(std::wstring picturePath, HWND except)
    : m_picturePath(std::move(picturePath)), m_except(except) {
  g_watch = this;
  m_timer = ::SetTimer(nullptr, 0, 100, Tick);
}

CModalSnapshot::~CModalSnapshot() {
  ::KillTimer(nullptr, m_timer);
  g_watch = nullptr;
}

BOOL CALLBACK CModalSnapshot::TakeDialog(HWND window, LPARAM self) {
  auto* watch = reinterpret_cast<CModalSnapshot*>(self);
  wchar_t className[16] = {};
  ::GetClassNameW(window, className, 16);
  if (wcscmp(className, L"#32770") != 0 || !::IsWindowVisible(window) || window == watch->m_except) return TRUE;
  if (::GetWindowLongPtrW(window, GWL_STYLE) & WS_DISABLED) return TRUE;  // a dialog the modal one disables
  watch->m_dialog = window;
  return FALSE;
}

void CALLBACK CModalSnapshot::Tick(HWND, UINT, UINT_PTR, DWORD) {
  CModalSnapshot* watch = g_watch;
  if (watch == nullptr) return;
  // Cleared so that a dialog found by an earlier tick is not taken for a present one.
  watch->m_dialog = nullptr;
  ::EnumThreadWindows(::GetCurrentThreadId(), TakeDialog, reinterpret_cast<LPARAM>(watch));
  if (watch->m_dialog == nullptr) return;
  // Counts the ticks that found a dialog: the second takes the picture, leaving time to paint, and
  // from the fifty-first on the dialog is destroyed.
  ++watch->m_seen;
  if (watch->m_seen == 2) {
    watch->m_saved = SaveWindowSnapshot(watch->m_dialog, watch->m_picturePath);
    ::PostMessageW(::GetDlgItem(watch->m_dialog, IDOK), BM_CLICK, 0, 0);
  } else if (watch->m_seen > 50) {
    ::DestroyWindow(watch->m_dialog);  // it would not close: go on without it
  }
}
