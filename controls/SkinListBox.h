// CSkinListBox: the list box a skinned dialog makes for each line of a skin's
// list-box section. It reports nothing to the dialog; its selection changes
// stay with it. The creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "BitmapListBox.h"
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
};

}  // namespace nsSkin
