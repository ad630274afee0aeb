// CSkinComboBox: the combo box a skinned dialog makes for each line of a
// skin's combo-box section. It tells the dialog when an item is chosen and
// when a text is committed or taken from the auto-complete list. The creator
// fills the members after creating the window.
#pragma once

#include <windows.h>

#include <string>

#include "BitmapComboBox.h"
#include "MessageMap.h"
#include "SkinComboMessages.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinComboBox : public CSkinControlT<CBitmapComboBox, SkinControlKind::kComboBox> {
 public:
  std::vector<std::wstring> GetItemTexts() const override { return GetItems(); }
  bool AppendItem(const std::wstring& text) override {
    AddItem(text);
    return true;
  }
  // A box to type in shows the item in its typing field.
  bool SetSelectedItem(int index) override;
  // The current selection and its text (the custom text for kCustomText).
  int GetSelectedItem(std::wstring* text) const override;
  // A box to type in: the text in its typing field.
  std::wstring GetText() const override;
  bool SetTypedText(const std::wstring& text) override;

  // As the combo box's; every choice that does not fail is reported, also
  // one of the item selected already.
  HRESULT SelectItem(int index) override;

  BEGIN_MSG_MAP(CSkinComboBox)
  MESSAGE_HANDLER(WM_SKIN_TEXTCHOSEN, OnTextChosen)
  CHAIN_MSG_MAP(CBitmapComboBox)
  END_MSG_MAP()

 protected:
  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnTextChosen(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
