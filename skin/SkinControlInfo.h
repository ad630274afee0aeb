// What a skinned dialog knows of each of its skinned controls, whatever their
// kind: the window, the index and name from its control line, and the skin
// rectangle the frame layout starts from. Each control class derives from its
// window class and from this.
#pragma once

#include <windows.h>

#include <string>

#include "SkinValueSyntax.h"

namespace nsSkin {

class CSkinControlInfo {
 public:
  virtual ~CSkinControlInfo() = default;

  virtual HWND ControlWindow() const = 0;
  // Combo boxes: the selected item's index and text; -1 for none.
  virtual int GetSelectedItem(std::wstring* text) const {
    if (text != nullptr) text->clear();
    return -1;
  }
  // Before the frame layout moves the control (list boxes keep a background
  // picture as large as their client area).
  virtual void BeforeFrameLayout() {}

  int m_index = 0;
  std::wstring m_name;
  core::SkinRect m_skinRect;  // dialog client coordinates, as the control line gives it
  std::wstring m_tipText;     // the tooltip's text, translated
};

}  // namespace nsSkin
