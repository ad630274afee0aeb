// CSearchEdit: the edit child of an editable skinned combo box. Enter commits
// the typed text to the combo box, or, with the mouse pointer over the open
// auto-complete list, takes the list's highlighted entry; Escape closes that
// list; what the list chooses is passed on to the combo box, and so are the
// keys that open its list. Screen readers hear it as a text field named as
// its combo box.
#pragma once

#include <windows.h>

#include <string>

#include "AccessibleObject.h"
#include "Edit.h"
#include "MessageMap.h"
#include "SkinComboMessages.h"
#include "TextFieldEdit.h"

namespace nsSkin {

class CSkinListPopup;

class CSearchEdit : public CEdit, public IAccessibleAnswers {
 public:
  CSearchEdit() : m_accessible(*this) {}

  // ---- attributes
  // The open auto-complete list, set and cleared by the combo box; null when
  // there is none or it has gone.
  CSkinListPopup* GetAutoCompleteList() const;
  void SetAutoCompleteList(CSkinListPopup* list);
  // The window that took the focus from the edit last; read it while the
  // edit's focus-lost notification is handled.
  HWND FocusSuccessor() const { return m_focusSuccessor; }
  // The skin's look, once its combo box gives it one.
  CTextFieldEdit& TextField() { return m_field; }
  const CTextFieldEdit& TextField() const { return m_field; }

  // ---- screen readers
  HWND AnswerWindow() const override { return m_hWnd; }
  std::wstring Name(long child) const override;
  long Role(long) const override { return ROLE_SYSTEM_TEXT; }
  long State(long child) const override;
  bool Value(long child, std::wstring* value) const override;

  // ---- overridables
  // Enter goes to the list or the combo box, never to the dialog; so does
  // Escape while the list is open.
  BOOL PreTranslateMessage(MSG* msg) override;
  // WM_SKIN_TEXTCHOSEN carries a pointer: only this thread's sends are taken.
  void PreSubclassWindow() override;

  BEGIN_MSG_MAP(CSearchEdit)
  MESSAGE_HANDLER(WM_SKIN_SELECTITEM, OnSelectItem)
  MESSAGE_HANDLER(WM_SKIN_TEXTCHOSEN, OnTextChosen)
  MESSAGE_HANDLER(WM_KILLFOCUS, OnKillFocus)
  MESSAGE_HANDLER(WM_GETOBJECT, OnGetObject)
  CHAIN_MSG_MAP_MEMBER(m_field)
  END_MSG_MAP()

 protected:
  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnSelectItem(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnTextChosen(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnGetObject(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

 private:
  HWND m_autoCompleteList = nullptr;  // the list's window: the list deletes itself
  HWND m_focusSuccessor = nullptr;
  CTextFieldEdit m_field{*this};
  CAccessibleAnchor m_accessible;
};

}  // namespace nsSkin
