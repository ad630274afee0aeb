// CSkinEdit: the edit box a skinned dialog makes for each line of a skin's
// edit section. It reports text changes (with its name and text) and focus
// changes to the dialog; the dialog does not see them as commands. The
// creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include <string>

#include "BitmapEdit.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinEdit : public CSkinControlT<CBitmapEdit, SkinControlKind::kEdit> {
 public:
  // The text as of the last change.
  const std::wstring& GetCurrentText() const { return m_currentText; }

  // Index, name and rectangle come from CSkinControlInfo.
  int m_skinOption = 1;  // an integer of the skin line, kept for the module dialogs

  // ---- screen readers: the text is the value, but a password's
  long State(long child) const override;
  bool Value(long child, std::wstring* value) const override;

  BEGIN_MSG_MAP(CSkinEdit)
  REFLECTED_COMMAND_CODE_HANDLER(EN_CHANGE, OnReflectedChange)
  REFLECTED_COMMAND_CODE_HANDLER(EN_SETFOCUS, OnReflectedSetFocus)
  REFLECTED_COMMAND_CODE_HANDLER(EN_KILLFOCUS, OnReflectedKillFocus)
  CHAIN_MSG_MAP(CBitmapEdit)
  END_MSG_MAP()

 protected:
  // LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
  LRESULT OnReflectedChange(WORD notifyCode, WORD id, HWND control, BOOL& handled);
  LRESULT OnReflectedSetFocus(WORD notifyCode, WORD id, HWND control, BOOL& handled);
  LRESULT OnReflectedKillFocus(WORD notifyCode, WORD id, HWND control, BOOL& handled);

  std::wstring m_currentText;
};

}  // namespace nsSkin
