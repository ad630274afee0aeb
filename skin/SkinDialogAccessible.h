// What screen readers hear of a skinned dialog: a dialog named by its window
// text whose children are its controls in tab order, and the names its module
// gives its controls (translated as the skin's texts, again at every build
// and refresh, so they follow the language).
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "AccessibleObject.h"

namespace nsSkin {

class CSkinDialog;
class CSkinDialogControls;
class CSkinDialogKeyboard;

class CSkinDialogAccessible : public IAccessibleAnswers {
 public:
  // All borrowed.
  CSkinDialogAccessible(CSkinDialog& dialog, const CSkinDialogControls& controls, const CSkinDialogKeyboard& keyboard)
      : m_dialog(dialog), m_controls(controls), m_keyboard(keyboard), m_anchor(*this) {}

  // The module's name for the controls named control (any kind, ignoring
  // case), untranslated; an empty name takes it back. Applied at once.
  void SetControlName(const std::wstring& control, const std::wstring& name);
  // Each control its module's name, translated; screen readers hear of
  // every name that changed.
  void NameControls() const;

  // The answer to WM_GETOBJECT.
  LRESULT Answer(WPARAM wParam, LPARAM lParam) const { return m_anchor.Answer(wParam, lParam); }

  // ---- IAccessibleAnswers: the controls are children 1 to N
  HWND AnswerWindow() const override;
  long ChildCount() const override;
  HWND ChildWindow(long child) const override;
  std::wstring Name(long child) const override;
  long Role(long) const override { return ROLE_SYSTEM_DIALOG; }
  long FocusedChild() const override;

 private:
  CSkinDialog& m_dialog;
  const CSkinDialogControls& m_controls;
  const CSkinDialogKeyboard& m_keyboard;
  std::map<std::wstring, std::wstring> m_names;  // by upper-case control name
  CAccessibleAnchor m_anchor;
};

}  // namespace nsSkin
