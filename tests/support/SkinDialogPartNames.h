// The skin engine's own parts of a test's skinned dialog under their own
// names, for test dialogs that look at or fill the control lists. A test
// dialog derives from this after the skinned dialog and passes it Parts().
#pragma once

#include "SkinDialogParts.h"

struct SkinDialogPartNames {
  explicit SkinDialogPartNames(nsSkin::CSkinDialogParts& parts)
      : m_buttons(parts.m_buttons),
        m_sliders(parts.m_sliders),
        m_labels(parts.m_labels),
        m_progressBars(parts.m_progressBars),
        m_edits(parts.m_edits),
        m_listBoxes(parts.m_listBoxes),
        m_comboBoxes(parts.m_comboBoxes),
        m_textItems(parts.m_textItems),
        m_toolTip(parts.m_toolTip),
        m_contextMenuId(parts.m_contextMenuId) {}

  nsSkin::ButtonList& m_buttons;
  nsSkin::SliderList& m_sliders;
  nsSkin::LabelList& m_labels;
  nsSkin::ProgressList& m_progressBars;
  nsSkin::EditList& m_edits;
  nsSkin::ListBoxList& m_listBoxes;
  nsSkin::ComboBoxList& m_comboBoxes;
  nsSkin::TextItemList& m_textItems;
  CToolTipCtrl& m_toolTip;
  WORD& m_contextMenuId;
};
