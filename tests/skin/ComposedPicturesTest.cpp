// A skinned dialog's composed pictures: its background and its buttons'
// states are kept while it shows and let go when it hides.
#include <gtest/gtest.h>

#include <windows.h>

#include "DialogTemplate.h"
#include "PixelCanvas.h"
#include "SkinDialogPartNames.h"
#include "SkinFixture.h"
#include "SkinIniFile.h"

using namespace nsSkin;

namespace {

const DLGTEMPLATE* PopupTemplate() {
  // Static, so the pointer returned still refers to a live template when the dialog is created
  // later.
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 150, 100, L"Composed");
  return layout.Get();
}

// The order of the bases matters: CSkinDialog is constructed first, and the part names are then
// built from access to it.
class ComposedDialog : public CSkinDialog, public SkinDialogPartNames {
 public:
  ComposedDialog() : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}
  std::size_t Bytes() const { return nsSkin::CSkinDialogAccess(*this).ComposedPictureBytes(); }
};

// The byte counts expected below rest on the two buttons being 40 by 20 each.
const wchar_t kSkin[] =
    L"[Main]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
    L"[Main/BUTTONS]\r\n1=play, 10, 10, 40, 20, Play\r\n2=stop, 60, 10, 40, 20, Stop\r\n";

}  // namespace

TEST(ComposedPictures, KeptWhileShownAndLetGoWhenHidden) {
  SkinFixture skin(kSkin);
  skin.Picture(L"main.bmp", 200, 120, [](int x, int y) { return RGB(x, y, 40); });
  // Emptied before the skin is applied, so that a file left by an earlier test is not taken for
  // the current one.
  CurrentSkinFile().clear();
  ComposedDialog dialog;
  ASSERT_TRUE(dialog.Create(nullptr));
  dialog.SetSkinFile(skin.file, L"Main");
  dialog.ApplySkin();
  // Sized in pixels to match main.bmp, whatever the template's dialog units gave: 200 * 120 * 4 =
  // 96000 bytes for the background, and 2 * 3200 for the buttons, make 102400.
  dialog.SetWindowPos(nullptr, 0, 0, 200, 120, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // RDW_UPDATENOW paints window and children before the call returns, so the count needs no
  // message loop.
  dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  // The background of the window and each button's normal picture.
  EXPECT_EQ(dialog.Bytes(), 200u * 120u * 4u + 2u * 40u * 20u * 4u);
  EXPECT_EQ(dialog.m_buttons[0]->ComposedPictureBytes(), 40u * 20u * 4u);

  dialog.ShowWindow(SW_HIDE);
  EXPECT_EQ(dialog.Bytes(), 0u) << "a hidden dialog holds none";
  dialog.ShowWindow(SW_SHOWNOACTIVATE);
  dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(dialog.Bytes(), 200u * 120u * 4u + 2u * 40u * 20u * 4u) << "made again by the next paint";

  dialog.m_buttons[1]->ShowWindow(SW_HIDE);
  EXPECT_EQ(dialog.m_buttons[1]->ComposedPictureBytes(), 0u) << "a hidden button holds none";
  dialog.DestroyWindow();
  CurrentSkinFile().clear();
}
