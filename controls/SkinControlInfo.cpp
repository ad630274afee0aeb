#include "SkinControlInfo.h"

namespace nsSkin {

std::wstring CSkinControlInfo::GetText() const {
  const HWND window = ControlWindow();
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, &text[0], static_cast<int>(text.size()))));
  return text;
}

}  // namespace nsSkin
