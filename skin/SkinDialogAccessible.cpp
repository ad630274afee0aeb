#include "SkinDialogAccessible.h"

#include <oleacc.h>

#include "SkinControlInfo.h"
#include "SkinDialog.h"
#include "SkinDialogControls.h"
#include "SkinDialogKeyboard.h"
#include "TextCase.h"

namespace nsSkin {

void CSkinDialogAccessible::SetControlName(const std::wstring& control, const std::wstring& name) {
  if (name.empty()) {
    m_names.erase(core::UpperAscii(control));
  } else {
    m_names[core::UpperAscii(control)] = name;
  }
  NameControls();
}

void CSkinDialogAccessible::NameControls() const {
  for (CSkinControlInfo* control : m_controls.All()) {
    const auto named = m_names.find(core::UpperAscii(control->m_name));
    std::wstring name = named != m_names.end() ? named->second : std::wstring();
    if (!name.empty()) m_dialog.TranslateText(name, 0);
    control->m_spokenName = name;
    control->NoteNameChange();
  }
}

HWND CSkinDialogAccessible::AnswerWindow() const { return m_dialog.m_hWnd; }

long CSkinDialogAccessible::ChildCount() const { return static_cast<long>(m_controls.All().size()); }

HWND CSkinDialogAccessible::ChildWindow(long child) const {
  const std::vector<CSkinControlInfo*> order = m_keyboard.Order();
  if (child < 1 || static_cast<std::size_t>(child) > order.size()) return nullptr;
  return order[static_cast<std::size_t>(child - 1)]->ControlWindow();
}

std::wstring CSkinDialogAccessible::Name(long child) const {
  if (child != CHILDID_SELF) {
    const std::vector<CSkinControlInfo*> order = m_keyboard.Order();
    if (child < 1 || static_cast<std::size_t>(child) > order.size()) return std::wstring();
    return order[static_cast<std::size_t>(child - 1)]->SpokenName();
  }
  return m_dialog.GetWindowText();
}

long CSkinDialogAccessible::FocusedChild() const {
  const HWND focus = ::GetFocus();
  if (focus == nullptr) return -1;
  if (focus == m_dialog.m_hWnd) return CHILDID_SELF;
  const std::vector<CSkinControlInfo*> order = m_keyboard.Order();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const HWND window = order[i]->ControlWindow();
    if (focus == window || ::IsChild(window, focus)) return static_cast<long>(i + 1);
  }
  return -1;
}

}  // namespace nsSkin
