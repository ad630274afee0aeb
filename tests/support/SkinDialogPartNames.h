// The skin engine's own parts of a test's skinned dialog under their own
// names, for test dialogs that look at or fill the control lists. A test
// dialog derives from this after the skinned dialog and passes it the
// dialog's access.
#pragma once

#include "SkinDialogAccess.h"

struct SkinDialogPartNames {
  explicit SkinDialogPartNames(const nsSkin::CSkinDialogAccess& access)
      : m_buttons(access.Controls().Buttons()),
        m_sliders(access.Controls().Sliders()),
        m_labels(access.Controls().Labels()),
        m_progressBars(access.Controls().ProgressBars()),
        m_edits(access.Controls().Edits()),
        m_listBoxes(access.Controls().ListBoxes()),
        m_comboBoxes(access.Controls().ComboBoxes()),
        m_textItems(access.TextItems()),
        m_toolTip(access.Controls().ToolTip()),
        m_events(access.Events()) {}

  nsSkin::ButtonList& m_buttons;
  nsSkin::SliderList& m_sliders;
  nsSkin::LabelList& m_labels;
  nsSkin::ProgressList& m_progressBars;
  nsSkin::EditList& m_edits;
  nsSkin::ListBoxList& m_listBoxes;
  nsSkin::ComboBoxList& m_comboBoxes;
  nsSkin::TextItemList& m_textItems;
  CToolTipCtrl& m_toolTip;
  // Where the dialog's controls report: a control a test adopts reports there too.
  nsSkin::ISkinControlEvents& m_events;
};
