// The skinned controls of one dialog: a list per kind in creation order (a
// control's position in its list is its index), the tooltip that holds a
// tool per control, building them from the dialog's control sections,
// refreshing them from the same lines, finding them and laying them out for
// the window's size.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameStrips.h"
#include "GdiObjects.h"
#include "SkinButton.h"
#include "SkinComboBox.h"
#include "SkinEdit.h"
#include "SkinLabel.h"
#include "SkinListBox.h"
#include "SkinProgress.h"
#include "SkinSlider.h"
#include "ToolTipCtrl.h"

namespace nsSkin {

class CSkinControlBuild;
class CSkinIniFile;

template <class Control>
using ControlList = std::vector<std::unique_ptr<Control>>;
using ButtonList = ControlList<CSkinButton>;
using SliderList = ControlList<CSkinSlider>;
using LabelList = ControlList<CSkinLabel>;
using ProgressList = ControlList<CSkinProgress>;
using EditList = ControlList<CSkinEdit>;
using ListBoxList = ControlList<CSkinListBox>;
using ComboBoxList = ControlList<CSkinComboBox>;

class CSkinDialogControls {
 public:
  CSkinDialogControls() = default;
  CSkinDialogControls(const CSkinDialogControls&) = delete;
  CSkinDialogControls& operator=(const CSkinDialogControls&) = delete;

  // ---- the lists, borrowed
  ButtonList& Buttons() { return m_buttons; }
  SliderList& Sliders() { return m_sliders; }
  LabelList& Labels() { return m_labels; }
  ProgressList& ProgressBars() { return m_progressBars; }
  EditList& Edits() { return m_edits; }
  ListBoxList& ListBoxes() { return m_listBoxes; }
  ComboBoxList& ComboBoxes() { return m_comboBoxes; }
  const ButtonList& Buttons() const { return m_buttons; }
  const SliderList& Sliders() const { return m_sliders; }
  const LabelList& Labels() const { return m_labels; }
  const ProgressList& ProgressBars() const { return m_progressBars; }
  const EditList& Edits() const { return m_edits; }
  const ListBoxList& ListBoxes() const { return m_listBoxes; }
  const ComboBoxList& ComboBoxes() const { return m_comboBoxes; }
  // Calls visit with each list in turn, in the order of SkinControlKind.
  template <class Visit>
  void ForEachList(Visit&& visit) const {
    visit(m_buttons), visit(m_sliders), visit(m_labels), visit(m_progressBars);
    visit(m_edits), visit(m_listBoxes), visit(m_comboBoxes);
  }
  // The controls of one kind, as their common base; borrowed.
  std::vector<CSkinControlInfo*> Of(SkinControlKind kind) const;
  // Every control, kind after kind in the order of SkinControlKind; borrowed.
  std::vector<CSkinControlInfo*> All() const;
  // The first control of that kind named name (ignoring case), or null.
  CSkinControlInfo* Find(SkinControlKind kind, const std::wstring& name) const;

  // ---- building
  // Builds the controls of the dialog's control sections in the order the
  // skin engine builds them: buttons, labels, sliders, progress bars, edit
  // boxes, list boxes, combo boxes.
  void Build(CSkinControlBuild& build, const CSkinIniFile& skin, const std::wstring& section);
  // Texts, tips and places of the existing controls from the section's lines.
  void Refresh(CSkinControlBuild& build, const CSkinIniFile& skin, const std::wstring& section);
  // Deletes every control, with its window and tooltip tool.
  void Delete();
  // Moves the controls for a window of width x height with that frame: the
  // ones the skin anchors by their anchors, the others as the frame places
  // them.
  void LayOut(const core::FrameMetrics& frame, int width, int height);

  // The font list boxes get, null for the system's own; borrowed.
  HFONT ListFont() const { return m_listFont; }

  // ---- the tooltip
  // Made for the dialog's window once it exists.
  void CreateToolTip(HWND dialog);
  CToolTipCtrl& ToolTip() { return m_toolTip; }
  // The tooltip's tool for the control's client area, replacing an older one.
  void SetTip(HWND control, const std::wstring& text);
  // Lets the tooltip see a message of the dialog's thread.
  void RelayToToolTip(MSG* msg);

  // ---- composed pictures
  std::size_t ComposedPictureBytes() const;
  void DropComposedPictures();

 private:
  // The anchors of the section's anchor lines, to the controls they name.
  void Anchor(const CSkinIniFile& skin, const std::wstring& section);

  CToolTipCtrl m_toolTip;
  ButtonList m_buttons;
  SliderList m_sliders;
  LabelList m_labels;
  ProgressList m_progressBars;
  EditList m_edits;
  ListBoxList m_listBoxes;
  ComboBoxList m_comboBoxes;
  // The list boxes' font away from 96 DPI (at 96 they keep the system's own).
  CFont m_listFont;
};

}  // namespace nsSkin
