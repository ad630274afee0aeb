/*
 * Moves the keyboard focus among a skinned dialog's controls and keeps the UI state that decides
 * whether focus cues show. NoteFocus goes before the controls are rebuilt and Apply after it;
 * Apply leaves the focus pending until the dialog is visible and active, and GiveFocus then
 * settles it by control name. Key presses enter through PreTranslate, which walks the list that
 * Stops filters out of Order. That list is worked out anew on each call, so controls moved, hidden
 * or disabled meanwhile are accounted for.
 */
#include "SkinDialogKeyboard.h"

#include <algorithm>

#include "FocusCue.h"
#include "SkinControlInfo.h"
#include "SkinDialogControls.h"
#include "SkinIniFile.h"
#include "SkinScale.h"
#include "TabOrder.h"
#include "TextCase.h"

namespace nsSkin {

namespace {

constexpr int kCueWidth = 2;  // pixels at 96 DPI

// Posted to the dialog to give the focus after an activation.
UINT FocusMessage() {
  // A registered number lies between 0xC000 and 0xFFFF, so it cannot clash with a WM_USER or
  // WM_APP message of the dialog.
  static const UINT message = ::RegisterWindowMessageW(L"Torva.KeyboardFocus");
  return message;
}

bool KeyHeld(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

bool IsArrow(WPARAM key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

// Where a control is now, in the dialog's client coordinates.
core::SkinRect PlaceOf(const CSkinControlInfo& control, HWND dialog) {
  RECT rect = {};
  ::GetWindowRect(control.ControlWindow(), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return ToSkinRect(rect);
}

}  // namespace

// Does not set m_focusPending, so turning access on moves no focus by itself. Turning it off has
// no effect while the skin asks for access.
void CSkinDialogKeyboard::EnableByModule(bool on) {
  m_byModule = on;
  GiveControlsAccess();
}

void CSkinDialogKeyboard::NoteFocus() {
  const HWND focus = ::GetFocus();
  // Cleared first, so that a hidden dialog or a focus outside the controls leaves no name and
  // GiveFocus takes the first stop.
  m_focusAfterBuild.clear();
  // A hidden dialog's focus is the platform's first choice, not the user's.
  if (!::IsWindowVisible(m_dialog.m_hWnd)) return;
  for (const CSkinControlInfo* control : m_controls.All()) {
    const HWND window = control->ControlWindow();
    if (focus != nullptr && (focus == window || ::IsChild(window, focus))) m_focusAfterBuild = control->m_name;
  }
}

void CSkinDialogKeyboard::GiveFocus() {
  // Cleared before the focus moves: SetFocus sends messages at once, and a handler that comes back
  // here must find nothing pending.
  m_focusPending = false;
  // Searching the stops passes over a noted control that is now hidden, disabled or gone.
  for (const CSkinControlInfo* control : Stops()) {
    if (!m_focusAfterBuild.empty() && core::EqualsIgnoringCase(control->m_name, m_focusAfterBuild)) {
      Focus(*control);
      return;
    }
  }
  FocusFirst();
}

UINT CSkinDialogKeyboard::GiveFocusMessage() { return FocusMessage(); }

LRESULT CSkinDialogKeyboard::OnGiveFocus(UINT, WPARAM, LPARAM, BOOL&) {
  // Each activation may post this message, and FocusIfActive may have come first; only the first
  // of them still finds the focus pending.
  if (m_focusPending) GiveFocus();
  return 0;
}

LRESULT CSkinDialogKeyboard::OnActivate(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = m_dialog.DefWindowProc(message, wParam, lParam);
  // Once the activation is over: the platform moves the focus while it lasts.
  if (LOWORD(wParam) != WA_INACTIVE && m_focusPending) ::PostMessageW(m_dialog.m_hWnd, FocusMessage(), 0, 0);
  return result;
}

void CSkinDialogKeyboard::Apply(const CSkinIniFile& skin, const std::wstring& section, const CSkinScale& scale) {
  m_bySkin = core::ParseInteger(skin.ReadString(section.c_str(), core::SkinKey::KeyboardAccess)) != 0;
  m_skinOrder = core::ControlNameList(skin.ReadString(section.c_str(), core::SkinKey::TabOrder));
  std::wstring colour = skin.ReadString(section.c_str(), core::SkinKey::FocusColor);
  m_cueColour = colour.empty() ? CLR_INVALID : static_cast<COLORREF>(core::ParseColor(colour));
  m_cueWidth = scale.Scaled(kCueWidth);
  // After the colour and width are set, as they are handed on here, and before the focus is given,
  // as Stops drops controls without keyboard access.
  GiveControlsAccess();
  // With access off this also drops a focus still pending from an earlier build.
  m_focusPending = IsOn();
  FocusIfActive();
}

bool CSkinDialogKeyboard::FocusIfActive() {
  // GetActiveWindow gives a top-level window, so a child dialog is compared by its root. If the
  // test fails the focus stays pending for OnActivate.
  if (!m_focusPending || ::GetActiveWindow() != ::GetAncestor(m_dialog.m_hWnd, GA_ROOT) ||
      !::IsWindowVisible(m_dialog.m_hWnd)) {
    return false;
  }
  GiveFocus();
  return true;
}

void CSkinDialogKeyboard::GiveControlsAccess() const {
  KeyboardAccess access;
  access.on = IsOn();
  access.cueColour = m_cueColour;
  access.cueWidth = m_cueWidth;
  // m_uiState outlives a rebuild, so new controls show their cues at once if the keyboard was
  // already used.
  access.uiState = m_uiState;
  for (CSkinControlInfo* control : m_controls.All()) control->SetKeyboardAccess(access);
}

std::vector<CSkinControlInfo*> CSkinDialogKeyboard::Order() const {
  const std::vector<CSkinControlInfo*> controls = m_controls.All();
  // Both lists run parallel to controls, so an index from TabOrder picks the right control.
  std::vector<core::SkinRect> places;
  std::vector<std::wstring> names;
  for (const CSkinControlInfo* control : controls) {
    places.push_back(PlaceOf(*control, m_dialog.m_hWnd));
    names.push_back(control->m_name);
  }
  std::vector<CSkinControlInfo*> ordered;
  for (const std::size_t at : core::TabOrder(places, names, m_skinOrder)) ordered.push_back(controls[at]);
  return ordered;
}

std::vector<CSkinControlInfo*> CSkinDialogKeyboard::Stops() const {
  std::vector<CSkinControlInfo*> stops = Order();
  // remove_if keeps the remaining controls in tab order; the result may be empty, which callers
  // check before taking a stop.
  stops.erase(std::remove_if(stops.begin(), stops.end(),
                             [](const CSkinControlInfo* control) {
                               const HWND window = control->ControlWindow();
                               // Its own visibility: the dialog may not show yet.
                               const bool shown = (::GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0;
                               return !control->HasKeyboardAccess() || !control->TakesTabStop() || !shown ||
                                      !::IsWindowEnabled(window);
                             }),
              stops.end());
  return stops;
}

void CSkinDialogKeyboard::Focus(const CSkinControlInfo& control) {
  const HWND target = control.FocusTarget();
  ::SetFocus(target);
  // An edit is entered with its text selected, as the system's dialogs do.
  if ((::SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) ::SendMessageW(target, EM_SETSEL, 0, -1);
}

bool CSkinDialogKeyboard::FocusFirst() const {
  // FocusIfActive does not ask whether access was turned off while the focus was pending, so it is
  // checked here.
  if (!IsOn()) return false;
  const std::vector<CSkinControlInfo*> stops = Stops();
  if (stops.empty()) return false;
  Focus(*stops.front());
  return true;
}

void CSkinDialogKeyboard::MoveFocus(bool forward) const {
  const std::vector<CSkinControlInfo*> stops = Stops();
  if (stops.empty()) return;
  const HWND focus = ::GetFocus();
  const auto current = std::find_if(stops.begin(), stops.end(), [focus](const CSkinControlInfo* control) {
    const HWND window = control->ControlWindow();
    return focus != nullptr && (focus == window || ::IsChild(window, focus));
  });
  const std::size_t count = stops.size();
  // With no stop focused, Tab enters at the first and Shift+Tab at the last.
  std::size_t next = forward ? 0 : count - 1;
  if (current != stops.end()) {
    const std::size_t at = static_cast<std::size_t>(current - stops.begin());
    // With three stops, forward from 2 gives 3 % 3 = 0 and back from 0 gives (0 + 3 - 1) % 3 = 2;
    // adding count first keeps the unsigned value from wrapping below zero.
    next = forward ? (at + 1) % count : (at + count - 1) % count;
  }
  Focus(*stops[next]);
}

bool CSkinDialogKeyboard::PreTranslate(const MSG& msg) {
  const HWND dialog = m_dialog.m_hWnd;
  if (!IsOn() || dialog == nullptr || (msg.hwnd != dialog && !::IsChild(dialog, msg.hwnd))) return false;
  if (msg.message != WM_KEYDOWN) return false;
  // The platform's rule: the keys that move about show the focus, typing does not.
  if (msg.wParam == VK_TAB || IsArrow(msg.wParam)) ShowFocusCues();
  // Combinations such as Ctrl+Tab are left to others, though the cues have been shown by then.
  if (KeyHeld(VK_CONTROL) || KeyHeld(VK_MENU)) return false;
  if (msg.wParam == VK_TAB) {
    MoveFocus(!KeyHeld(VK_SHIFT));
    return true;
  }
  if (!IsArrow(msg.wParam)) return false;
  // Between buttons the arrows walk as Tab does; the other controls take them.
  const auto* focused = dynamic_cast<const CSkinControlInfo*>(CWnd::FromHandlePermanent(msg.hwnd));
  if (focused == nullptr || focused->ControlKind() != SkinControlKind::kButton) return false;
  MoveFocus(msg.wParam == VK_RIGHT || msg.wParam == VK_DOWN);
  return true;
}

void CSkinDialogKeyboard::ShowFocusCues() {
  // Only the focus flag is cleared, and only while set, so later keys send nothing. The flag
  // itself changes in OnUpdateUiState, reached through OnChangeUiState.
  if ((m_uiState & UISF_HIDEFOCUS) != 0) {
    ::SendMessageW(m_dialog.m_hWnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  }
}

LRESULT CSkinDialogKeyboard::OnChangeUiState(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const HWND dialog = m_dialog.m_hWnd;
  // A child dialog lets its top-level window know, as the platform has it;
  // it follows the change itself too, as not every platform sends it back.
  if ((::GetWindowLongPtrW(dialog, GWL_STYLE) & WS_CHILD) != 0) {
    ::SendMessageW(::GetParent(dialog), message, wParam, lParam);
  }
  // If the parent has already sent the update back down, m_uiState holds the change and no second
  // update goes out.
  if (ChangedUiState(m_uiState, wParam) != m_uiState) ::SendMessageW(dialog, WM_UPDATEUISTATE, wParam, lParam);
  return 0;
}

LRESULT CSkinDialogKeyboard::OnUpdateUiState(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  // Set before the children are told, so one that asks with WM_QUERYUISTATE meanwhile gets the new
  // state.
  m_uiState = ChangedUiState(m_uiState, wParam);
  for (HWND child = ::GetWindow(m_dialog.m_hWnd, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    ::SendMessageW(child, message, wParam, lParam);
  }
  return 0;
}

}  // namespace nsSkin
