// Over a skinned button or slider the pointer shows the skin cursor; the
// cursor query is always answered as handled.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>

#include "BitmapBtn.h"
#include "BitmapSlider.h"
#include "ControlTestDialog.h"
#include "SkinCursor.h"

using namespace nsSkin;

TEST(ControlCursor, SkinCursorOverButtonsAndSliders) {
  const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW), cross = LoadCursorW(nullptr, IDC_CROSS);
  struct Case {
    const char* what;
    bool slider;
    HCURSOR skinCursor;
    bool buttonCursorOn;
    HCURSOR expected;
  } cases[] = {
      {"button", false, cross, true, cross},
      {"button with the skin cursor off", false, cross, false, arrow},
      {"button without a skin cursor", false, nullptr, true, arrow},
      {"slider", true, cross, true, cross},
      {"slider without a skin cursor", true, nullptr, true, arrow},
  };
  for (const Case& c : cases) {
    ControlTestDialog dialog;
    ASSERT_TRUE(dialog.Open()) << c.what;
    CBitmapBtn button;
    CBitmapSlider slider;
    const RECT place = RectAt(10, 10, 60, 20);
    CWnd& control = c.slider ? static_cast<CWnd&>(slider) : static_cast<CWnd&>(button);
    ASSERT_TRUE(c.slider ? slider.Create(WS_VISIBLE | TBS_HORZ, place, dialog, 0)
                         : button.Create(L"", BS_OWNERDRAW | WS_VISIBLE, place, dialog, 0))
        << c.what;
    // The button object exists in slider cases too, but it has no window there; only the control
    // under test is created.
    button.SetSkinCursorEnabled(c.buttonCursorOn);
    SetSkinCursor(c.skinCursor);
    // Comes after SetSkinCursor, so a cross read back below was set by the message and is not left
    // over from the case before.
    SetCursor(arrow);
    // The message is sent straight to the control, so the real pointer need not be over it. Its
    // lParam carries the hit code low and the mouse message high.
    EXPECT_EQ(
        control.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(control.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
        TRUE)
        << c.what;
    EXPECT_EQ(GetCursor(), c.expected) << c.what;
  }
  // The skin cursor is set without naming a control or dialog, so it outlives both; clearing it
  // keeps the last case out of later tests.
  SetSkinCursor(nullptr);
}
