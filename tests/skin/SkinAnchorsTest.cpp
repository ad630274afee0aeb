// Controls that follow the edges of a framed window or stretch with it, the
// window resized by dragging its corner with real messages: where the
// controls go, what their pictures show at the new size, and that the
// dialog's background is painted once for each step of the drag.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "PixelCanvas.h"
#include "SkinFixture.h"
#include "SkinTestDialog.h"
#include "WindowCapture.h"

namespace {

// The skin's colours.
constexpr COLORREF kFrame = RGB(20, 20, 80);
constexpr COLORREF kCentre = RGB(230, 230, 230);  // Main inside the frame
constexpr COLORREF kFill = RGB(200, 200, 200);    // OtherColor
constexpr COLORREF kBorder = RGB(200, 40, 40);
constexpr COLORREF kPanel = RGB(40, 40, 200);
constexpr COLORREF kMark = RGB(40, 200, 40);
constexpr COLORREF kButton = RGB(250, 200, 0);
constexpr COLORREF kBar = RGB(100, 100, 20);

// A 120 x 100 frame (strips 10 high, 4 wide); a plate (40, 20, 40, 30) with a
// one-pixel border and a mark near its top-left; a button (90, 12) and a
// progress bar (6, 70) in colours of their own, where the plate does not grow.
const wchar_t kAnchoredSkin[] =
    L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=200,200,200\r\n"
    L"TopParam=120,10,10,5,0,0\r\nLeftParam=4,80,14,4,0,0\r\nBottomParam=120,10,10,5,0,0\r\n"
    L"RightParam=4,80,14,4,0,0\r\n"
    L"[Framed/TEXTINFO]\r\n1=plate, Tahoma, 0, 0, 9, 0x24, 0,0,0, 40, 20, 40, 30, , , , 0\r\n"
    L"[Framed/BUTTONS]\r\n1=follow, 90, 12, 20, 6, Follow\r\n"
    L"[Framed/PROGRESSINFO]\r\n1=bar, Bar, 6, 70, 30, 10, H, , , 1, 1\r\n"
    L"[Framed/ANCHORS]\r\n1=plate, left, top, right, bottom\r\n2=follow, right\r\n3=bar, bottom\r\n";

COLORREF MainPixel(int x, int y) {
  if (x < 4 || x >= 116 || y < 10 || y >= 90) return kFrame;
  if (x >= 40 && x < 80 && y >= 20 && y < 50) {
    if (x == 40 || x == 79 || y == 20 || y == 49) return kBorder;
    return (x == 42 || x == 43) && (y == 22 || y == 23) ? kMark : kPanel;
  }
  if (x >= 90 && x < 110 && y >= 12 && y < 18) return kButton;
  if (x >= 6 && x < 36 && y >= 70 && y < 80) return kBar;
  return kCentre;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

struct AnchoredDialog {
  SkinFixture skin{kAnchoredSkin};
  SkinTestDialog dialog;

  bool Show() {
    skin.Picture(L"main.bmp", 120, 100, MainPixel);
    return dialog.Open(skin.file, L"Framed", RECT{100, 100, 220, 200}, true);
  }
};

}  // namespace

TEST(SkinAnchors, ADraggedCornerMovesAndStretchesTheAnchoredControls) {
  AnchoredDialog f;
  ASSERT_TRUE(f.Show());
  SkinTestDialog& dialog = f.dialog;
  ASSERT_EQ(dialog.m_labels.size(), 1u);
  ASSERT_EQ(dialog.m_buttons.size(), 1u);
  ASSERT_EQ(dialog.m_progressBars.size(), 1u);
  const LPARAM corner = MAKELPARAM(219, 199);
  ASSERT_EQ(dialog.SendMessage(WM_NCHITTEST, 0, corner), HTBOTTOMRIGHT);
  // A real press: a drag lasts while the button is down.
  SetForegroundWindow(dialog);
  SetCursorPos(219, 199);
  PumpMessages();
  INPUT button = {};
  button.type = INPUT_MOUSE;
  button.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  SendInput(1, &button, sizeof(INPUT));
  PumpMessages();
  ASSERT_EQ(GetCapture(), dialog.m_hWnd);

  for (const POINT cursor : {POINT{249, 229}, POINT{289, 249}, POINT{299, 259}}) {
    const int dx = cursor.x + 1 - 220, dy = cursor.y + 1 - 200;
    const std::string step = "grown by " + std::to_string(dx) + " x " + std::to_string(dy);
    SetCursorPos(cursor.x, cursor.y);  // a pixel inside the corner, where it was taken
    dialog.erases = 0;
    dialog.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, 0);
    PumpMessages();
    EXPECT_EQ(dialog.erases, 1) << step << ": the background is painted once, after every control moved";
    const RECT plate = dialog.ControlRect(dialog.m_labels[0]->ControlWindow());
    const RECT follow = dialog.ControlRect(dialog.m_buttons[0]->ControlWindow());
    const RECT bar = dialog.ControlRect(dialog.m_progressBars[0]->ControlWindow());
    EXPECT_EQ(Describe(plate), Describe({40, 20, 80 + dx, 50 + dy})) << step << ": the plate stretches";
    EXPECT_EQ(Describe(follow), Describe({90 + dx, 12, 110 + dx, 18})) << step << ": the button follows the right";
    EXPECT_EQ(Describe(bar), Describe({6, 70 + dy, 36, 80 + dy})) << step << ": the bar follows the bottom";
  }
  button.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &button, sizeof(INPUT));
  PumpMessages();

  // 200 x 160: the plate is 120 x 90, drawn from its 40 x 30 picture grown at
  // its middle; where the controls were, the window's own background.
  const CBitmap picture = CaptureWindow(dialog);
  const auto at = [&picture](int x, int y) { return BitmapPixel(picture, x, y); };
  struct Sample {
    const char* name;
    int x, y;
    COLORREF expected;
  } samples[] = {
      {"the plate's top-left corner", 40, 20, kBorder},
      {"its left border, one pixel wide", 41, 60, kPanel},
      {"its top border across the new width", 120, 20, kBorder},
      {"its right border at the new right edge", 159, 60, kBorder},
      {"inside the right border", 158, 60, kPanel},
      {"its bottom border at the new bottom", 100, 109, kBorder},
      {"inside the bottom border", 100, 108, kPanel},
      {"the mark where it was drawn", 42, 22, kMark},
      {"the mark not repeated", 102, 22, kPanel},
      {"the moved button", 180, 15, kButton},
      {"where the button was: the window's fill", 100, 15, kFill},
      {"the moved bar", 20, 135, kBar},
      {"where the bar was: the window's fill", 20, 75, kFill},
      {"the frame's right strip", 198, 100, kFrame},
  };
  for (const Sample& s : samples) {
    EXPECT_EQ(at(s.x, s.y), s.expected) << s.name << " (" << s.x << ", " << s.y
                                        << "): " << DescribeColour(at(s.x, s.y));
  }
}

// A label that widens with its window shows more of a text too long for it.
TEST(SkinAnchors, AWideningLabelShowsMoreOfItsText) {
  SkinFixture skin(
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=200,200,200\r\n"
      L"TopParam=120,10,10,5,0,0\r\nLeftParam=4,80,14,4,0,0\r\nBottomParam=120,10,10,5,0,0\r\n"
      L"RightParam=4,80,14,4,0,0\r\n"
      L"[Framed/TEXTINFO]\r\n1=title, Tahoma, 0, 0, 9, 0x24, 0,0,0, 10, 20, 60, 18, "
      L"A title far too long for so narrow a label, , , 1\r\n"
      L"[Framed/ANCHORS]\r\n1=title, left, right\r\n");
  skin.Picture(L"main.bmp", 120, 100, MainPixel);
  SkinTestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Framed", RECT{100, 100, 220, 200}, false));
  ASSERT_EQ(dialog.m_labels.size(), 1u);
  const int narrow = dialog.m_labels[0]->GetVisibleCount();
  ASSERT_TRUE(dialog.m_labels[0]->IsMarqueeRunning()) << "the text does not fit at first";
  dialog.SetWindowPos(nullptr, 0, 0, 520, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  EXPECT_GT(dialog.m_labels[0]->GetVisibleCount(), narrow);
  EXPECT_FALSE(dialog.m_labels[0]->IsMarqueeRunning()) << "the whole text fits 460 pixels";
}

// A box to type in that widens with its window takes its typing field along,
// which keeps its distance to the box's right edge.
TEST(SkinAnchors, AWideningComboBoxWidensItsTypingField) {
  SkinFixture skin(
      L"[SkinInfo]\r\nImageList=parts.bmp\r\n"
      L"[IMAGELISTINFO]\r\n1=BOXN,0,0,60,20\r\n2=BOXH,0,20,60,20\r\n3=BOXD,0,40,60,20\r\n4=BOXX,0,60,60,20\r\n"
      L"[ENUMS]\r\n1=Looks,0,3,1,BOXN,BOXH,BOXD,BOXX\r\n"
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=200,200,200\r\n"
      L"TopParam=120,10,10,5,0,0\r\nLeftParam=4,80,14,4,0,0\r\nBottomParam=120,10,10,5,0,0\r\n"
      L"RightParam=4,80,14,4,0,0\r\n"
      L"[Framed/COMBOBOXINFO]\r\n1=box, 10, 20, 60, 20, groupBox, 0,0,0, 0,0,0, 255,255,255, 255,255,255, "
      L"0,0,128, 0,0,0, 0, Looks, 4, 2, 40, 16\r\n"
      L"[Framed/ANCHORS]\r\n1=box, left, right\r\n");
  skin.Picture(L"main.bmp", 120, 100, MainPixel);
  skin.Picture(L"parts.bmp", 60, 80, [](int, int y) { return RGB(0, y * 3, 90); });
  SkinTestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Framed", RECT{100, 100, 220, 200}, false));
  ASSERT_EQ(dialog.m_comboBoxes.size(), 1u);
  const nsSkin::CSearchEdit* field = dialog.m_comboBoxes[0]->GetEdit();
  ASSERT_NE(field, nullptr);
  dialog.SetWindowPos(nullptr, 0, 0, 220, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  EXPECT_EQ(Describe(dialog.ControlRect(dialog.m_comboBoxes[0]->m_hWnd)), Describe({10, 20, 170, 40}));
  RECT place = {};
  GetWindowRect(field->m_hWnd, &place);
  MapWindowPoints(nullptr, dialog.m_comboBoxes[0]->m_hWnd, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(Describe(place), Describe({4, 2, 144, 18}));
}

// A slider that widens with its window moves its thumb along the whole new track.
TEST(SkinAnchors, AWideningSliderTracksItsNewLength) {
  SkinFixture skin(
      L"[SkinInfo]\r\nImageList=parts.bmp\r\n[IMAGELISTINFO]\r\n1=THUMB,0,0,9,9\r\n"
      L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=200,200,200\r\n"
      L"TopParam=120,10,10,5,0,0\r\nLeftParam=4,80,14,4,0,0\r\nBottomParam=120,10,10,5,0,0\r\n"
      L"RightParam=4,80,14,4,0,0\r\n"
      L"[Framed/TRACKBARINFO]\r\n1=position, THUMB, THUMB, THUMB, THUMB, 10, 20, 60, 10, H, 0, , 0, 100\r\n"
      L"[Framed/ANCHORS]\r\n1=position, left, right\r\n");
  skin.Picture(L"main.bmp", 120, 100, MainPixel);
  skin.Picture(L"parts.bmp", 9, 9, [](int, int) { return RGB(200, 0, 0); });
  SkinTestDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Framed", RECT{100, 100, 220, 200}, false));
  ASSERT_EQ(dialog.m_sliders.size(), 1u);
  auto& slider = *dialog.m_sliders[0];
  slider.SetPosition(100);
  const RECT before = slider.GetThumbRect();
  dialog.SetWindowPos(nullptr, 0, 0, 320, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpMessages();
  const RECT after = slider.GetThumbRect();
  EXPECT_EQ(after.right - before.right, 200) << "the thumb at the end of a track 200 pixels longer";
}
