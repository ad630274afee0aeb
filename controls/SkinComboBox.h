// CSkinComboBox: the combo box a skinned dialog makes for each line of a
// skin's combo-box section. It tells the dialog when an item is chosen and
// when a text is committed or taken from the auto-complete list. With
// keyboard access Alt+Down (or F4) opens its list, whose items the arrows
// then walk, and the arrows choose the next or previous item of a plain one.
// The creator fills the members after creating the window.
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
  // WM_SKIN_TEXTCHOSEN carries a pointer: only this thread's sends are taken.
  void PreSubclassWindow() override;
  void ShowDropDown() override;
  bool HandleEditKey(const MSG& msg) override;
  // Opens the list for the keyboard (its highlight on the current item), or
  // closes it choosing the highlighted item.
  void ToggleListFromKeyboard();

  // ---- screen readers: what it shows is the value; an editable one's edit is its child
  long ChildCount() const override { return GetEdit() != nullptr ? 1 : 0; }
  HWND ChildWindow(long child) const override;
  long State(long child) const override;
  bool Value(long child, std::wstring* value) const override;
  std::wstring DefaultAction(long child) const override;
  std::wstring KeyboardShortcut(long child) const override;
  void RunDefaultAction(long child) override;
  HWND FocusTarget() const override;

  BEGIN_MSG_MAP(CSkinComboBox)
  MESSAGE_HANDLER(WM_SKIN_TEXTCHOSEN, OnTextChosen)
  MESSAGE_HANDLER(WM_SKIN_SELECTITEM, OnListClosed)
  MESSAGE_HANDLER(WM_SYSKEYDOWN, OnKeyDown)
  MESSAGE_HANDLER(WM_KEYDOWN, OnKeyDown)
  MESSAGE_HANDLER(WM_GETDLGCODE, OnGetDialogCode)
  CHAIN_MSG_MAP(CBitmapComboBox)
  END_MSG_MAP()

 protected:
  CFocusCue* FocusCue() override { return &m_focusCue; }
  // Alt+Down, Alt+Up and F4: the list; true when key was one of them.
  bool IsListKey(UINT message, WPARAM key) const;

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnTextChosen(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnListClosed(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnGetDialogCode(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
};

}  // namespace nsSkin
