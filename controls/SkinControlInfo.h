// What a skinned dialog knows of each of its skinned controls, whatever their
// kind: the window, the index and name from its control line, the skin
// rectangle the frame layout starts from, and where the control reports its
// user actions. Each control class derives from its window class and from
// this (through CSkinControlT); modules see the public face, CSkinControl.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ControlAnchors.h"
#include "SkinControl.h"
#include "SkinControlEvents.h"
#include "SkinValueSyntax.h"

namespace nsSkin {

class CSkinControlInfo : public CSkinControl {
 public:
  // ---- CSkinControl; kinds without items keep these answers
  const std::wstring& ControlName() const override { return m_name; }
  int ControlIndex() const override { return m_index; }
  std::wstring GetText() const override;
  std::vector<std::wstring> GetItemTexts() const override { return {}; }
  bool AppendItem(const std::wstring&) override { return false; }
  bool RemoveAllItems() override { return false; }
  // Combo and list boxes: the selected item's index and text; -1 for none.
  int GetSelectedItem(std::wstring* text) const override {
    if (text != nullptr) text->clear();
    return -1;
  }
  bool SetSelectedItem(int) override { return false; }
  bool SetTypedText(const std::wstring&) override { return false; }

  // Before the frame layout moves the control (list boxes keep a background
  // picture as large as their client area).
  virtual void BeforeFrameLayout() {}
  // The control stretches with its window: its pictures, drawn for the skin
  // rectangle, grow or shrink at their middle.
  virtual void SetStretchedWithWindow(bool on) = 0;

  // Where the control reports; borrowed, null for none. A report may destroy
  // the control, so a handler makes it its last step.
  void SetEvents(ISkinControlEvents* events) { m_events = events; }
  ISkinControlEvents* Events() const { return m_events; }

  int m_index = 0;
  std::wstring m_name;
  core::SkinRect m_skinRect;  // dialog client coordinates, as the control line gives it
  // The window's edges the control follows, from its dialog's anchor
  // section; none: it lays out as the frame places it.
  std::optional<core::ControlAnchors> m_anchors;
  std::wstring m_tipText;  // the tooltip's text, translated

 private:
  ISkinControlEvents* m_events = nullptr;
};

// A skinned control of one kind on its window class Base.
template <class Base, SkinControlKind Kind>
class CSkinControlT : public Base, public CSkinControlInfo {
 public:
  HWND ControlWindow() const override { return this->m_hWnd; }
  SkinControlKind ControlKind() const override { return Kind; }
  void SetStretchedWithWindow(bool on) override { Base::SetPicturesGrowAtMiddle(on); }
};

}  // namespace nsSkin
