// CSkinListBox: the list box a skinned dialog makes for each line of a skin's
// list-box section. It reports nothing to the dialog; its selection changes
// stay with it. The creator fills the members after creating the window.
#pragma once

#include <windows.h>

#include "BitmapListBox.h"
#include "SkinControlInfo.h"
#include "TorvaApi.h"

namespace nsSkin {

class TORVA_API CSkinListBox : public CBitmapListBox, public CSkinControlInfo {
 public:
  HWND ControlWindow() const override { return m_hWnd; }
  // The background shrinks to the top-left part that the client area covers
  // now, before the frame layout moves and sizes the list box.
  void BeforeFrameLayout() override;
};

}  // namespace nsSkin
