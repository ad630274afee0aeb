// Control events of a module dialog become named commands for its executive.
#include "SkinDialogEx.h"

#include "SendOnlyMessages.h"
#include "TextCase.h"

namespace {

constexpr int kSliderCodeDragged = 4;
constexpr int kSliderCodeReleased = 8;

// Value-initialised, so a field that a handler doesn't set reaches the executive as zero.
CommandContext EmptyContext(HWND window) {
  CommandContext context = {};
  context.window = window;
  return context;
}

}  // namespace

// Without an executive the command is dropped silently. The context may be null, as
// OnExecuteCommandMessage passes it.
void CSkinDialogEx::Execute(const std::wstring& name, LONG type, CommandContext* context) {
  if (m_executive != nullptr) m_executive->ExecuteCommand(name.c_str(), type, context);
}

// The window's own show and hide commands come first; a button named for one of them is not sent
// under its own name as well. The cursor position in the context is in screen coordinates, as
// GetCursorPos gives it.
void CSkinDialogEx::OnButtonClicked(const std::wstring& name) {
  if (m_executive == nullptr) return;
  POINT cursor = {};
  ::GetCursorPos(&cursor);
  if (HandleWindowCommand(name) != 0) return;
  CommandContext context = EmptyContext(m_hWnd);
  context.x = cursor.x;
  context.y = cursor.y;
  Execute(name, kCommandActivate, &context);
}

// PreSliderCommand can end the matter with a nonzero result. A code other than 4 or 8 is sent as a
// plain move.
void CSkinDialogEx::OnSliderChanged(const std::wstring& name, int code, int position) {
  if (m_executive == nullptr || PreSliderCommand(name, code, position) != 0) return;
  // The skinned slider reports 4 while pressed or dragged and 8 on release.
  const LONG type = code == kSliderCodeReleased  ? kCommandSliderReleased
                    : code == kSliderCodeDragged ? kCommandSliderDragged
                                                 : kCommandSliderMoved;
  CommandContext context = EmptyContext(m_hWnd);
  context.value = position;
  Execute(name, type, &context);
}

void CSkinDialogEx::OnProgressChanged(const std::wstring& name, int position) {
  if (m_executive == nullptr) return;
  CommandContext context = EmptyContext(m_hWnd);
  context.value = position;
  Execute(name, kCommandActivate, &context);
}

void CSkinDialogEx::OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text) {
  if (m_executive == nullptr) return;
  CommandContext context = EmptyContext(m_hWnd);
  context.value = item;
  // A bare pointer into the caller's string: nothing here keeps the text alive after the call
  // returns.
  context.extra = reinterpret_cast<LONG_PTR>(text.c_str());
  Execute(name, kCommandActivate, &context);
}

void CSkinDialogEx::OnEditTextChanged(const std::wstring& name, const std::wstring& text) {
  if (m_executive == nullptr) return;
  CommandContext context = EmptyContext(m_hWnd);
  // Here the text pointer travels in value, where the other handlers put a number, and marker is
  // set along with it. The pointer lasts no longer than the caller's string.
  context.value = reinterpret_cast<LONG_PTR>(text.c_str());
  context.marker = kTextChangeMarker;
  Execute(name, kCommandActivate, &context);
}

// Zero lets OnSliderChanged go on to the executive.
int CSkinDialogEx::PreSliderCommand(const std::wstring&, int, int) { return 0; }

// Splits the name at its first dot. For a section called Main, both "this.Hide" and "main.hide"
// hide the window, while "Other.Hide" returns 0 and goes to the executive as an ordinary command.
// A result of 1 means the command was carried out here.
int CSkinDialogEx::HandleWindowCommand(const std::wstring& name) {
  const std::size_t dot = name.find(L'.');
  if (dot == std::wstring::npos) return 0;
  const std::wstring target = name.substr(0, dot), action = name.substr(dot + 1);
  if (!core::EqualsIgnoringCase(target, L"this") && !core::EqualsIgnoringCase(target, SectionName())) return 0;
  LONG showState = 0;
  if (core::EqualsIgnoringCase(action, L"show")) {
    showState = SW_SHOW;
  } else if (core::EqualsIgnoringCase(action, L"showhide")) {
    // Settled from the visibility at this moment: a visible window gets SW_HIDE, a hidden one
    // SW_SHOW.
    showState = IsWindowVisible() ? SW_HIDE : SW_SHOW;
  } else if (core::EqualsIgnoringCase(action, L"Hide")) {
    showState = SW_HIDE;
  } else if (core::EqualsIgnoringCase(action, L"Minimize")) {
    showState = SW_MINIMIZE;
  } else {
    return 0;
  }
  ShowWindow(showState);
  if (showState == SW_SHOW) ::SetForegroundWindow(m_hWnd);
  // The executive is told after the window has changed, with the show state that was applied as
  // the value.
  CommandContext context = EmptyContext(m_hWnd);
  context.value = showState;
  context.extra = reinterpret_cast<LONG_PTR>(SectionName().c_str());
  Execute(L"ProcessWindowShowHide", kCommandActivate, &context);
  return 1;
}

// A release of the left button on the dialog is sent as a command named after its section.
LRESULT CSkinDialogEx::OnLButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  if (m_executive != nullptr) {
    CommandContext context = EmptyContext(m_hWnd);
    Execute(SectionName(), kCommandActivate, &context);
  }
  handled = FALSE;  // the skinned dialog's own handling follows
  return 0;
}

LRESULT CSkinDialogEx::OnExecuteCommandMessage(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
  // lParam is read as a name: another thread's or process's address is not ours to read.
  if (!IsSentByOwnThread()) return E_ACCESSDENIED;
  if (m_executive == nullptr) return E_FAIL;
  const auto* name = reinterpret_cast<LPCWSTR>(lParam);
  if (name == nullptr) return 0;
  // wParam holds a message number that selects the command type; other numbers do nothing and
  // still return 0.
  switch (wParam) {
    case WM_LBUTTONUP:
    case WM_ACTIVATE: Execute(name, kCommandActivate, nullptr); break;
    case WM_CONTEXTMENU: Execute(name, kCommandContextMenu, nullptr); break;
    case WM_SKIN_NOTIFYCOMMAND: Execute(name, kCommandNotification, nullptr); break;
    default: break;
  }
  return 0;
}
