/*
 * Asks the window for its DPI where the system can tell, otherwise takes the screen's, and clamps
 * the result.
 */
#include "DisplayDpi.h"

#include "DisplayScale.h"

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

GetDpiForWindowFunction GetDpiForWindowEntry() {
  // Looked up once; a null result is kept as well, so older systems don't search again.
  static const GetDpiForWindowFunction entry = [] {
    const HMODULE user = ::GetModuleHandleW(L"user32.dll");
    return user != nullptr ? reinterpret_cast<GetDpiForWindowFunction>(
                                 reinterpret_cast<void*>(::GetProcAddress(user, "GetDpiForWindow")))
                           : nullptr;
  }();
  return entry;
}

}  // namespace

int WindowDpi(HWND window) {
  int dpi = 0;
  if (const GetDpiForWindowFunction forWindow = GetDpiForWindowEntry(); forWindow != nullptr && window != nullptr) {
    dpi = static_cast<int>(forWindow(window));
  }
  // Zero means no entry point, no window, or a handle the system rejected.
  if (dpi == 0) {
    if (!::IsProcessDPIAware()) return core::kDefaultDpi;
    const HDC screen = ::GetDC(nullptr);
    if (screen == nullptr) return core::kDefaultDpi;
    dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
  }
  return dpi > 0 ? core::ClampDpi(dpi) : core::kDefaultDpi;
}
