/*
 * Works out a control's text and spoken name, and carries name changes, default actions and
 * keyboard access to its window.
 */
#include "SkinControlInfo.h"

namespace nsSkin {

std::wstring CSkinControlInfo::GetText() const {
  const HWND window = ControlWindow();
  // One character more for the terminating null, which the resize drops again: "Play" needs 5 and
  // ends as 4.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

std::wstring CSkinControlInfo::SpokenName() const {
  if (!m_spokenName.empty()) return m_spokenName;
  std::wstring caption = CaptionName();
  if (!caption.empty()) return caption;
  if (!m_tipText.empty()) return m_tipText;
  return m_labelText;
}

bool CSkinControlInfo::DoDefaultAction(long child) {
  if (DefaultAction(child).empty()) return false;
  // The posted message comes back through CSkinControlT::WindowProc to RunDefaultAction.
  PostDefaultAction(ControlWindow(), child);
  return true;
}

void CSkinControlInfo::NoteNameChange() {
  std::wstring name = SpokenName();
  // A new caption hidden behind a name the module gave changes nothing spoken, so no event is
  // raised.
  if (name == m_toldName) return;
  m_toldName = std::move(name);
  NotifyAccessibleEvent(EVENT_OBJECT_NAMECHANGE, ControlWindow());
}

void CSkinControlInfo::SetKeyboardAccess(const KeyboardAccess& access) {
  m_keyboard = access.on;
  if (CFocusCue* cue = FocusCue()) cue->Set(access);
  const HWND window = ControlWindow();
  // Without a window the flag and the cue are still set; only the tab stop is left out.
  if (window == nullptr || !TakesTabStop()) return;
  const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  const LONG_PTR wanted = access.on ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
  if (wanted != style) ::SetWindowLongPtrW(window, GWL_STYLE, wanted);
}

}  // namespace nsSkin
