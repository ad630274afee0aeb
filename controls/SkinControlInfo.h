// What a skinned dialog knows of each of its skinned controls, whatever their
// kind: the window, the index and name from its control line, the skin
// rectangle the frame layout starts from, and where the control reports its
// user actions; what it tells screen readers, and whether it can be used from
// the keyboard. Each control class derives from its window class and from
// this (through CSkinControlT); modules see the public face, CSkinControl.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

#include "AccessibleObject.h"
#include "ControlAnchors.h"
#include "FocusCue.h"
#include "SkinControl.h"
#include "SkinControlEvents.h"
#include "SkinValueSyntax.h"

namespace nsSkin {

// The role a kind of control has for screen readers, as the system's own
// control of that kind has it.
constexpr long AccessibleRoleOf(SkinControlKind kind) {
  switch (kind) {
    case SkinControlKind::kButton: return ROLE_SYSTEM_PUSHBUTTON;
    case SkinControlKind::kSlider: return ROLE_SYSTEM_SLIDER;
    case SkinControlKind::kLabel: return ROLE_SYSTEM_STATICTEXT;
    case SkinControlKind::kProgressBar: return ROLE_SYSTEM_PROGRESSBAR;
    case SkinControlKind::kEdit: return ROLE_SYSTEM_TEXT;
    case SkinControlKind::kListBox: return ROLE_SYSTEM_LIST;
    case SkinControlKind::kComboBox: return ROLE_SYSTEM_COMBOBOX;
  }
  return ROLE_SYSTEM_CLIENT;
}

class CSkinControlInfo : public CSkinControl, public IAccessibleAnswers {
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

  // ---- screen readers (child 0: the control itself)
  HWND AnswerWindow() const override { return ControlWindow(); }
  // The name a screen reader reads: the one the module gave, else the
  // caption of a kind named by it (buttons, labels), else the tooltip, else
  // the label text of the skin.
  std::wstring SpokenName() const;
  std::wstring Name(long child) const override { return child == CHILDID_SELF ? SpokenName() : std::wstring(); }
  // Posts the action of a child that has one.
  bool DoDefaultAction(long child) override;
  // The action a screen reader asked for, from the message loop.
  virtual void RunDefaultAction(long) {}
  // Tells screen readers of a new name (after a caption, tooltip or name changed).
  void NoteNameChange();
  // The answer to WM_GETOBJECT; 0 for objects other than the client's.
  LRESULT AnswerGetObject(WPARAM wParam, LPARAM lParam) const { return m_accessible.Answer(wParam, lParam); }

  // ---- keyboard
  // The dialog's keyboard access: with it on, the control takes a tab stop
  // (when its kind does), answers keys and draws its focus cue.
  virtual void SetKeyboardAccess(const KeyboardAccess& access);
  bool HasKeyboardAccess() const { return m_keyboard; }
  // Whether Tab stops at the control when keyboard access is on.
  virtual bool TakesTabStop() const { return true; }
  // The window Tab gives the focus to (an editable combo box's edit).
  virtual HWND FocusTarget() const { return ControlWindow(); }

  int m_index = 0;
  std::wstring m_name;
  core::SkinRect m_skinRect;  // dialog client coordinates, as the control line gives it
  // The window's edges the control follows, from its dialog's anchor
  // section; none: it lays out as the frame places it.
  std::optional<core::ControlAnchors> m_anchors;
  std::wstring m_tipText;     // the tooltip's text, translated
  std::wstring m_spokenName;  // given by the module, translated; empty: none
  std::wstring m_labelText;   // what the skin line calls the control, translated

 protected:
  CSkinControlInfo() : m_accessible(*this) {}
  // The caption, for kinds that a caption names.
  virtual std::wstring CaptionName() const { return std::wstring(); }
  // The focus cue of a kind that draws one.
  virtual CFocusCue* FocusCue() { return nullptr; }

 private:
  ISkinControlEvents* m_events = nullptr;
  CAccessibleAnchor m_accessible;
  std::wstring m_toldName;  // the name screen readers were last told of
  bool m_keyboard = false;
};

// A skinned control of one kind on its window class Base.
template <class Base, SkinControlKind Kind>
class CSkinControlT : public Base, public CSkinControlInfo {
 public:
  HWND ControlWindow() const override { return this->m_hWnd; }
  SkinControlKind ControlKind() const override { return Kind; }
  void SetStretchedWithWindow(bool on) override { Base::SetPicturesGrowAtMiddle(on); }
  long Role(long) const override { return AccessibleRoleOf(Kind); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GETOBJECT) {
      if (const LRESULT object = AnswerGetObject(wParam, lParam)) return object;
    } else if (message == AccessibleActionMessage()) {
      RunDefaultAction(static_cast<long>(wParam));  // may destroy the control: nothing after it
      return 0;
    }
    return Base::WindowProc(message, wParam, lParam);
  }
};

}  // namespace nsSkin
