// The state pictures of a skinned dialog's section: Main (the background of
// a shaped window, the source of the frame pieces and of every button's
// normal state), Over, Down, Disabled and NormalNoAdvancedPanel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "GdiObjects.h"

namespace nsSkin {

class CSkinDialogPictures {
 public:
  // Loads each picture the section's lines name, at dpi, from folder. A
  // picture the skin does not name is dropped, so a skin switch leaves
  // nothing of the old skin behind; one that does not load stays as it was.
  void Load(const std::vector<std::wstring>& sectionLines, const std::wstring& folder, int dpi);
  // Whether every picture the section's lines name loads.
  static bool AllLoad(const std::vector<std::wstring>& sectionLines, const std::wstring& folder);

  // Borrowed. Over, Down and Disabled answer Main when they were not loaded.
  const CBitmap& Main() const { return m_main; }
  HBITMAP Over() const { return m_over.IsNull() ? m_main : m_over; }
  HBITMAP Down() const { return m_down.IsNull() ? m_main : m_down; }
  HBITMAP Disabled() const { return m_disabled.IsNull() ? m_main : m_disabled; }
  // The background of a shaped window: NormalNoAdvancedPanel while the
  // advanced panel does not show and that picture was loaded, else Main.
  const CBitmap& ShapedBackground(bool advancedPanel) const {
    return !advancedPanel && !m_normalNoAdvancedPanel.IsNull() ? m_normalNoAdvancedPanel : m_main;
  }

 private:
  struct Key;
  static const Key kKeys[];

  CBitmap m_main, m_over, m_down, m_disabled, m_normalNoAdvancedPanel;
};

}  // namespace nsSkin
