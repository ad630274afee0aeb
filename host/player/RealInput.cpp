/*
 * Injects system-wide mouse and keyboard input, then handles the resulting messages on the calling
 * thread. Buttons, wheel and keys go through Send, cursor moves through SetCursorPos; both end in
 * PumpFor, which gives the windows time to react before the call returns. Keys name no window:
 * they reach whatever has the focus, so callers set that first.
 */
#include "RealInput.h"

namespace {

PreTranslation g_preTranslation = nullptr;

void Send(INPUT* inputs, UINT count) {
  ::SendInput(count, inputs, sizeof(INPUT));
  PumpFor(60);
}

void SendMouse(DWORD flags, DWORD data = 0) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  Send(&input, 1);
}

}  // namespace

void SetPreTranslation(PreTranslation preTranslation) { g_preTranslation = preTranslation; }

void PumpFor(DWORD milliseconds) {
  // The unsigned difference stays right when the tick count wraps; zero milliseconds still drains
  // the queue once.
  const DWORD start = ::GetTickCount();
  do {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        // The quit message is posted again for the outer loop, and waiting ends early.
        return;
      }
      // Tooltips and dialog keys see the message first, as in a real loop.
      if (g_preTranslation == nullptr || !g_preTranslation(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
    }
    ::Sleep(10);
  } while (::GetTickCount() - start < milliseconds);
}

void MoveMouseTo(HWND window, POINT client) {
  ::ClientToScreen(window, &client);
  ::SetCursorPos(client.x, client.y);
  PumpFor(60);
}

void PressLeftButton() { SendMouse(MOUSEEVENTF_LEFTDOWN); }
void ReleaseLeftButton() { SendMouse(MOUSEEVENTF_LEFTUP); }

void ClickAt(HWND window, POINT client) {
  MoveMouseTo(window, client);
  PressLeftButton();
  ReleaseLeftButton();
  PumpFor(100);
}

void DragFromTo(HWND window, POINT from, POINT to, int steps) {
  MoveMouseTo(window, from);
  PressLeftButton();
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing keeps the last step exactly on the target: 10 to 50 in 8 steps
    // gives 15, 20, up to 50.
    MoveMouseTo(window, POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
  }
  ReleaseLeftButton();
  PumpFor(100);
}

void TurnWheel(int notches) { SendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA)); }

void TypeText(const std::wstring& text) {
  for (const wchar_t c : text) {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      // Sends one UTF-16 unit, independent of the keyboard layout.
      key.ki.wScan = c;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    Send(keys, 2);
  }
}

void PressKey(WORD virtualKey) {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = virtualKey;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  Send(keys, 2);
}

void PressKeyWith(WORD modifier, WORD virtualKey) {
  INPUT held[2] = {};
  for (INPUT& key : held) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = modifier;
  }
  held[1].ki.dwFlags = KEYEVENTF_KEYUP;
  // The modifier goes down alone and comes up only after the key's messages are handled.
  Send(&held[0], 1);
  PressKey(virtualKey);
  Send(&held[1], 1);
}

void ClearEdit() {
  PressKey(VK_END);
  PressKeyWith(VK_SHIFT, VK_HOME);
  PressKey(VK_DELETE);
}
