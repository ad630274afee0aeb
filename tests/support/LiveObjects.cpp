#include "LiveObjects.h"

namespace {

// USER handles: the table slot is (low word - 0x20) / 2, so only even low
// words from 0x20 name distinct slots.
constexpr ULONG_PTR kFirstUserHandle = 0x20;

bool IsPopupWithRegion(HWND window) {
  if ((::GetWindowLongW(window, GWL_STYLE) & WS_POPUP) == 0) return false;
  HRGN region = ::CreateRectRgn(0, 0, 0, 0);
  const bool hasRegion = ::GetWindowRgn(window, region) != ERROR;
  ::DeleteObject(region);
  return hasRegion;
}

}  // namespace

LiveObjectCounts CountLiveObjects() {
  LiveObjectCounts counts;
  for (ULONG_PTR slot = 1; slot <= 0xFFFF; ++slot) {
    if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0) ++counts.gdiObjects;
  }
  for (ULONG_PTR slot = kFirstUserHandle; slot <= 0xFFFF; slot += 2) {
    if (::IsWindow(reinterpret_cast<HWND>(slot))) ++counts.windows;
    if (::IsMenu(reinterpret_cast<HMENU>(slot))) ++counts.menus;
  }
  return counts;
}

int RegionsThePlatformLeaksPerPopup() {
  const auto showAndDestroy = [] {
    HWND popup =
        ::CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
    ::SetWindowRgn(popup, ::CreateRectRgn(0, 0, 40, 30), FALSE);
    ::ShowWindow(popup, SW_SHOWNOACTIVATE);
    ::UpdateWindow(popup);
    ::DestroyWindow(popup);
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
  };
  showAndDestroy();  // what the first one takes stays: caches
  constexpr int kPopups = 20;
  const int before = CountLiveObjects().gdiObjects;
  for (int i = 0; i < kPopups; ++i) showAndDestroy();
  const int leaked = CountLiveObjects().gdiObjects - before;
  return (leaked + kPopups / 2) / kPopups;
}

int RegionPopupsDestroyed::s_count = 0;

RegionPopupsDestroyed::RegionPopupsDestroyed()
    : m_hook(::SetWindowsHookExW(WH_CBT, Watch, nullptr, ::GetCurrentThreadId())) {
  s_count = 0;
}

RegionPopupsDestroyed::~RegionPopupsDestroyed() {
  if (m_hook != nullptr) ::UnhookWindowsHookEx(m_hook);
}

LRESULT CALLBACK RegionPopupsDestroyed::Watch(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_DESTROYWND && IsPopupWithRegion(reinterpret_cast<HWND>(wParam))) ++s_count;
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
