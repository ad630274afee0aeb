// What a skinned control tells the dialog it sits on. The dialog gives each
// control it builds this face; a control without one reports nothing.
#pragma once

#include <string>

namespace nsSkin {

class ISkinControlEvents {
 public:
  // A control passes its own index in the dialog's list of its kind.
  virtual void ButtonClicked(int index) = 0;
  virtual void LabelClicked(int index) = 0;
  virtual void SliderChanged(int index, int code, int position) = 0;
  virtual void ProgressChanged(int index, int position) = 0;
  virtual void ComboSelectionChanged(int index) = 0;
  virtual void ControlMouseMove(const std::wstring& name, int x, int y) = 0;
  virtual void EditTextChanged(const std::wstring& name, const std::wstring& text) = 0;
  virtual void EditFocusChanged(bool gained) = 0;

 protected:
  ~ISkinControlEvents() = default;
};

}  // namespace nsSkin
