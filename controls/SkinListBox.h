// CSkinListBox: the list box a skinned dialog makes for each line of a skin's
// list-box section. It reports nothing to the dialog; its selection changes
// stay with it. Screen readers hear its items as its children. The creator
// fills the members after creating the window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "BitmapListBox.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"

namespace nsSkin {

class CSkinListBox : public CSkinControlT<CBitmapListBox, SkinControlKind::kListBox> {
 public:
  std::vector<std::wstring> GetItemTexts() const override;
  bool AppendItem(const std::wstring& text) override;
  bool RemoveAllItems() override;
  int GetSelectedItem(std::wstring* text) const override;
  bool SetSelectedItem(int index) override;
  // The background shrinks to the top-left part that the client area covers
  // now, before the frame layout moves and sizes the list box.
  void BeforeFrameLayout() override;

  // ---- screen readers: item i is child i + 1
  long ChildCount() const override { return GetCount(); }
  std::wstring Name(long child) const override;
  long Role(long child) const override { return child == CHILDID_SELF ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM; }
  long State(long child) const override;
  RECT Location(long child) const override;
  long FocusedChild() const override;
  long SelectedChild() const override;
  bool Select(long child, long flags) override;

  BEGIN_MSG_MAP(CSkinListBox)
  REFLECTED_COMMAND_CODE_HANDLER(LBN_SELCHANGE, OnReflectedSelectionChange)
  CHAIN_MSG_MAP(CBitmapListBox)
  END_MSG_MAP()

 protected:
  CFocusCue* FocusCue() override { return &m_focusCue; }
  // Selection and focus move to the selected item: screen readers hear of it.
  void NoteSelection();

  // LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
  LRESULT OnReflectedSelectionChange(WORD notifyCode, WORD id, HWND control, BOOL& handled);
};

}  // namespace nsSkin
