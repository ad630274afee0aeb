/*
 * Takes messages off the calling thread's queue, either waiting until WM_QUIT or draining what is
 * there, and hands the rest to PumpMessage.
 */
#include "MessageLoop.h"

#include "Window.h"

void PumpMessage(MSG& msg) {
  if (CWnd::WalkPreTranslateTree(&msg)) return;
  ::TranslateMessage(&msg);
  ::DispatchMessageW(&msg);
}

int RunMessageLoop() {
  MSG msg;
  for (;;) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(msg.wParam);
    // GetMessage returns -1 on an error, when msg holds nothing to dispatch.
    if (got == -1) return -1;
    PumpMessage(msg);
  }
}

bool DispatchPendingMessages() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return false;
    }
    PumpMessage(msg);
  }
  return true;
}
