// CSkinControl: one skinned control of a skinned dialog, as a module sees it.
// The dialog makes its controls from its skin section and owns them; a
// pointer to one (from FindControl or GetControl) is borrowed and lives until
// the dialog's skin is applied again or its window is destroyed. Commands of
// the same name set a control's state, value and text (the command table);
// what commands do not carry, the items of list and combo boxes and the text
// typed into a combo box, is set here. List boxes send no commands: a module
// watches their LBN_SELCHANGE in its WindowProc (the guide shows how).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace nsSkin {

// The kinds of skinned controls, in the order the dialog keeps their lists.
enum class SkinControlKind { kButton, kSlider, kLabel, kProgressBar, kEdit, kListBox, kComboBox };
inline constexpr int kSkinControlKindCount = 7;

class CSkinControl {
 public:
  // ---- attributes
  virtual HWND ControlWindow() const = 0;
  virtual SkinControlKind ControlKind() const = 0;
  // The name its skin line gives it; commands of this name (ignoring case) reach it.
  virtual const std::wstring& ControlName() const = 0;
  // Its place in the dialog's list of its kind.
  virtual int ControlIndex() const = 0;
  // A label: the text it draws (its window text may have been translated
  // meanwhile); a combo box to type in: the text in its typing field; any
  // other control: its window text.
  virtual std::wstring GetText() const = 0;

  // ---- items of list boxes and combo boxes (other kinds have none)
  virtual std::vector<std::wstring> GetItemTexts() const = 0;
  // Appends an item; false for a control without items.
  virtual bool AppendItem(const std::wstring& text) = 0;
  // Removes every item; false for a control that cannot (combo boxes keep
  // what their history holds).
  virtual bool RemoveAllItems() = 0;
  // The selected item's index and text (text may be null); -1 for none.
  virtual int GetSelectedItem(std::wstring* text) const = 0;
  // Selects the item at index without reporting it (a combo box to type in
  // shows it in its typing field); false for an index outside the items or a
  // control without items.
  virtual bool SetSelectedItem(int index) = 0;
  // A combo box to type in: shows text in its typing field as the user's
  // choice, without reporting it and without offering matches: the item of
  // that text is selected, another text becomes the box's own (selection -10).
  // False for every other control.
  virtual bool SetTypedText(const std::wstring& text) = 0;

 protected:
  CSkinControl() = default;
  // The dialog owns its controls: they are not deleted through this face.
  virtual ~CSkinControl() = default;
  CSkinControl(const CSkinControl&) = delete;
  CSkinControl& operator=(const CSkinControl&) = delete;
};

}  // namespace nsSkin
