#include "ControlTestDialog.h"

#include "DeviceContexts.h"
#include "DialogTemplate.h"
#include "PixelCanvas.h"

namespace {

const DLGTEMPLATE* PopupTemplate() {
  // Static, because the dialog keeps using the pointer after this function returns; the size given
  // here is replaced in Open.
  static const CDialogTemplate layout(WS_POPUP | WS_CLIPCHILDREN | DS_SETFONT, 0, 0, 100, 60, L"Controls");
  return layout.Get();
}

void SendMouseButton(DWORD flag) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flag;
  ::SendInput(1, &input, sizeof(input));
  PumpMessages();
}

}  // namespace

ControlTestDialog::ControlTestDialog()
    : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}

ControlTestDialog::~ControlTestDialog() {
  nsSkin::CSkinDialogAccess(*this).DeleteControls();
  DestroyWindow();
  ParkMouse();
}

bool ControlTestDialog::Open() {
  // Two presses in a row on one control must stay two presses.
  ::SetDoubleClickTime(1);
  ParkMouse();
  if (!Create(nullptr)) return false;
  SetWindowPos(HWND_TOP, kOrigin.x, kOrigin.y, kSize.cx, kSize.cy, SWP_SHOWWINDOW);
  ::SetForegroundWindow(m_hWnd);
  ::SetActiveWindow(m_hWnd);
  UpdateWindow();
  PumpMessages();
  // The system may refuse activation, and typed keys would then go to another window.
  return ::GetActiveWindow() == m_hWnd;
}

void ControlTestDialog::OnButtonClicked(const std::wstring& name) { events.push_back(L"button " + name); }

void ControlTestDialog::OnLabelClicked(const std::wstring& name) { events.push_back(L"label " + name); }

void ControlTestDialog::OnProgressChanged(const std::wstring& name, int position) {
  events.push_back(L"progress " + name + L" " + std::to_wstring(position));
}

void ControlTestDialog::OnSliderChanged(const std::wstring& name, int code, int position) {
  events.push_back(L"slider " + name + L" " + std::to_wstring(code) + L" " + std::to_wstring(position));
}

void ControlTestDialog::OnControlMouseMove(const std::wstring& name, int x, int y) {
  events.push_back(L"move " + name + L" " + std::to_wstring(x) + L"," + std::to_wstring(y));
}

void ControlTestDialog::OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text) {
  events.push_back(L"combo " + name + L" " + std::to_wstring(item) + L" " + text);
}

void ControlTestDialog::OnEditTextChanged(const std::wstring& name, const std::wstring& text) {
  events.push_back(L"text " + name + L" " + text);
}

void ControlTestDialog::OnEditSetFocus() { events.push_back(L"edit focus"); }

void ControlTestDialog::OnEditKillFocus() { events.push_back(L"edit focus lost"); }

std::vector<std::wstring> ControlTestDialog::EventsStartingWith(const std::wstring& prefix) const {
  std::vector<std::wstring> found;
  // A search from position 0 backwards can match only at the start; an empty prefix returns all
  // the reports.
  for (const std::wstring& e : events)
    if (e.rfind(prefix, 0) == 0) found.push_back(e);
  return found;
}

void MoveMouseTo(HWND window, POINT client) {
  ::ClientToScreen(window, &client);
  ::SetCursorPos(client.x, client.y);
  PumpMessages();
}

void MoveMouseInPlace(HWND window) {
  POINT point = {};
  ::GetCursorPos(&point);
  ::ScreenToClient(window, &point);
  const WPARAM buttons = ::GetKeyState(VK_LBUTTON) < 0 ? MK_LBUTTON : 0;
  ::PostMessageW(window, WM_MOUSEMOVE, buttons, MAKELPARAM(point.x, point.y));
  PumpMessages();
}

void ParkMouse() {
  ::SetCursorPos(1270, 1010);
  PumpMessages();
}

void PressLeftButton() { SendMouseButton(MOUSEEVENTF_LEFTDOWN); }

void ReleaseLeftButton() { SendMouseButton(MOUSEEVENTF_LEFTUP); }

void PressRightButton() { SendMouseButton(MOUSEEVENTF_RIGHTDOWN); }

void ReleaseRightButton() { SendMouseButton(MOUSEEVENTF_RIGHTUP); }

void TypeText(const std::wstring& text) {
  for (const wchar_t c : text) {
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
      key.type = INPUT_KEYBOARD;
      // With KEYEVENTF_UNICODE the scan code field holds the character itself, so the keyboard
      // layout plays no part.
      key.ki.wScan = c;
      key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
    // Pumping after each character makes "ab" arrive as two separate changes.
    PumpMessages();
  }
}

void PressKey(WORD virtualKey) {
  INPUT keys[2] = {};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = virtualKey;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  ::SendInput(2, keys, sizeof(INPUT));
  PumpMessages();
}

COLORREF ScreenPixel(HWND window, int x, int y) {
  CClientDC dc(window);
  // Reads the screen without asking for a repaint; a point outside the visible client area gives
  // CLR_INVALID.
  return ::GetPixel(dc, x, y);
}
