// The bitmap slider driven with real mouse and keyboard input: track ends,
// presses and drags, the thumb images, the A-B marks, the scroll messages to
// its parent, and what a skinned slider reports to its dialog.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ControlTestDialog.h"
#include "PixelCanvas.h"
#include "SkinSlider.h"

using namespace nsSkin;

namespace {

// The six colours differ from one another, so a single pixel tells which thumb image is on screen.
// kKey is the one expected to be transparent; kCut marks the column and row that must not be drawn
// at all.
constexpr COLORREF kNormal = RGB(255, 255, 0), kPressed = RGB(255, 128, 0), kHover = RGB(0, 255, 255),
                   kDisabled = RGB(128, 128, 128), kKey = RGB(0, 0, 255), kCut = RGB(255, 0, 255);
// Both the slider's place and the part of the background given to it, so slider point (x, y) must
// show Backdrop(20 + x, 150 + y) wherever the track is bare.
constexpr POINT kPlace = {20, 150};  // of the slider in the dialog and in its background

// Colour encodes place: slider point (60, 3) is dialog point (80, 153) and shows RGB(80, 153, 50).
// The fixed blue of 50 occurs in none of the thumb colours, so track and thumb cannot be confused.
COLORREF Backdrop(int x, int y) { return RGB(x % 256, y % 256, 50); }

// A thumb file of width x height whose last column and row are cut off: a
// block of colour round the centre of the rest, blue elsewhere.
CBitmap ThumbFile(int width, int height, COLORREF colour) {
  return MakeBitmap(width, height, [=](int x, int y) {
    if (x == width - 1 || y == height - 1) return kCut;
    // The centre is that of the thumb without its cut edge: 11 x 21 leaves 10 x 20 with centre (5,
    // 10), so the block covers x 3-7 and y 6-14.
    const int cx = (width - 1) / 2, cy = (height - 1) / 2;
    return std::abs(x - cx) <= 2 && std::abs(y - cy) <= 4 ? colour : kKey;
  });
}

template <class Slider>
struct SliderFixture {
  // Declared before plain and therefore destroyed after it: a plain slider's window goes before
  // its parent does.
  ControlTestDialog dialog;
  CBitmap background = MakeBitmap(ControlTestDialog::kSize.cx, ControlTestDialog::kSize.cy, Backdrop);
  // Borrowed from the dialog or from plain, whichever owns the slider. It stays null when the
  // dialog or the slider could not be made, so a test checks it before anything else.
  Slider* slider = nullptr;
  std::unique_ptr<Slider> plain;  // a slider that is no skinned control

  // With the default sizes a position is exactly one pixel: a slider of 100 less a thumb of 10
  // leaves 90 pixels of travel for the range 0 to 90. A constructor cannot use gtest's fatal
  // assertions, so failure only returns early.
  SliderFixture(bool vertical = false, SIZE size = {100, 20}, SIZE thumbFile = {11, 21}, int maximum = 90) {
    if (!dialog.Open()) return;
    auto created = std::make_unique<Slider>();
    const RECT rect = RectAt(kPlace.x, kPlace.y, size.cx, size.cy);
    if (!created->Create(WS_VISIBLE | (vertical ? TBS_VERT : TBS_HORZ), rect, dialog, 0)) return;
    created->SetRange(0, maximum, TRUE);
    const CBitmap normal = ThumbFile(thumbFile.cx, thumbFile.cy, kNormal);
    const CBitmap pressed = ThumbFile(thumbFile.cx, thumbFile.cy, kPressed);
    const CBitmap hover = ThumbFile(thumbFile.cx, thumbFile.cy, kHover);
    const CBitmap disabled = ThumbFile(thumbFile.cx, thumbFile.cy, kDisabled);
    created->SetSliderImages(background, rect, normal, pressed, hover, disabled);
    created->Invalidate();
    // Painted at once, because the tests read pixels back from the screen.
    created->UpdateWindow();
    // Taken before the unique_ptr is moved away below.
    slider = created.get();
    // The branch not taken is discarded at compile time, so a slider type without CSkinControlInfo
    // need not fit the dialog's list of sliders.
    if constexpr (std::is_base_of_v<CSkinControlInfo, Slider>)
      dialog.Adopt(dialog.m_sliders, std::move(created), L"Volume");
    else
      plain = std::move(created);
  }

  COLORREF Shown(int x, int y) const { return ScreenPixel(*slider, x, y); }
  void Move(int x, int y) { MoveMouseTo(*slider, POINT{x, y}); }
  // The dialog logs other events too, such as "move Volume 5,10"; only the slider's reports are
  // kept, in the order they came.
  std::vector<std::wstring> Reports() const {
    std::vector<std::wstring> reports;
    for (const std::wstring& e : dialog.events)
      if (e.rfind(L"slider ", 0) == 0) reports.push_back(e);
    return reports;
  }
  // Finds a report anywhere in the log; a test that cares about the order looks at
  // Reports().back() instead.
  bool Reported(const std::wstring& event) const {
    // Kept in a local because Reports returns a new vector on each call, and begin and end must
    // belong to the same one.
    const auto reports = Reports();
    return std::find(reports.begin(), reports.end(), event) != reports.end();
  }
  // The scroll code is in the low word of the wParam and the position in the high word, so a
  // position is compared as 16 bits.
  bool Scrolled(UINT message, WORD code, WORD position) const {
    return std::find(dialog.scrolls.begin(), dialog.scrolls.end(),
                     std::make_pair(message, static_cast<WPARAM>(MAKEWPARAM(code, position)))) != dialog.scrolls.end();
  }
};

std::string Colour(COLORREF c) { return DescribeColour(c); }

}  // namespace

TEST(BitmapSlider, PressOutsideTheThumbJumpsToThePoint) {
  struct Case {
    const char* what;
    bool vertical;
    SIZE size, thumbFile;
    POINT press;
    // The thumb's centre runs between the ends, so each lies half a thumb (5) inside the slider.
    // The vertical minimum is at the bottom, y 95. A press at x 50 gives (50 - 5) * 90 / 90 = 45;
    // one at 98 lies past 95 and is held at 90.
    core::SliderPoint minimumEnd, maximumEnd;
    int position;
  } cases[] = {
      {"100 x 20, thumb file 11 x 21, press at x 50", false, {100, 20}, {11, 21}, {50, 10}, {5, 10}, {95, 10}, 45},
      {"vertical 20 x 100, press at y 50", true, {20, 100}, {21, 11}, {10, 50}, {10, 95}, {10, 5}, 45},
      {"past the maximum end", false, {100, 20}, {11, 21}, {98, 10}, {5, 10}, {95, 10}, 90},
  };
  for (const Case& c : cases) {
    SliderFixture<CSkinSlider> f(c.vertical, c.size, c.thumbFile);
    ASSERT_NE(f.slider, nullptr) << c.what;
    // One less than the file each way: the last column and row are not part of the thumb.
    EXPECT_EQ(f.slider->GetThumbSize().cx, c.thumbFile.cx - 1) << c.what;
    EXPECT_EQ(f.slider->GetThumbSize().cy, c.thumbFile.cy - 1) << c.what;
    EXPECT_TRUE(f.slider->GetTrackEnds().minimum == c.minimumEnd) << c.what;
    EXPECT_TRUE(f.slider->GetTrackEnds().maximum == c.maximumEnd) << c.what;
    f.Move(c.press.x, c.press.y);
    PressLeftButton();
    EXPECT_EQ(f.slider->GetPos(), c.position) << c.what;
    // The number after the name is 4 when the press changes the position and 8 when the button is
    // let go; the parent gets TB_ENDTRACK along with the latter.
    EXPECT_TRUE(f.Reported(L"slider Volume 4 " + std::to_wstring(c.position))) << c.what;
    ReleaseLeftButton();
    ParkMouse();
    EXPECT_TRUE(f.Reported(L"slider Volume 8 " + std::to_wstring(c.position))) << c.what;
    EXPECT_TRUE(f.Scrolled(c.vertical ? WM_VSCROLL : WM_HSCROLL, TB_ENDTRACK, static_cast<WORD>(c.position))) << c.what;
  }
}

TEST(BitmapSlider, ThumbShowsItsStateImageOverTheTrack) {
  SliderFixture<CSkinSlider> f;
  ASSERT_NE(f.slider, nullptr);
  // At 0 the thumb covers x 0-9; its centre block is x 3-7, y 6-14.
  EXPECT_EQ(Colour(f.Shown(5, 10)), Colour(kNormal));
  // Inside the thumb's rectangle but left of its block, which starts at x 3.
  EXPECT_EQ(Colour(f.Shown(0, 10)), Colour(Backdrop(kPlace.x + 0, kPlace.y + 10))) << "blue is transparent";
  // Column 10 is the file's cut column; kCut would show here if the thumb were drawn at the file's
  // full width.
  EXPECT_EQ(Colour(f.Shown(10, 19)), Colour(Backdrop(kPlace.x + 10, kPlace.y + 19))) << "the cut column and row";
  EXPECT_EQ(Colour(f.Shown(60, 3)), Colour(Backdrop(kPlace.x + 60, kPlace.y + 3))) << "the track";
  f.Move(5, 10);
  EXPECT_TRUE(f.slider->IsHovering());
  EXPECT_EQ(Colour(f.Shown(5, 10)), Colour(kHover));
  EXPECT_TRUE(f.Reported(L"slider Volume 4 0") == false) << "hovering is no change";
  EXPECT_NE(std::find(f.dialog.events.begin(), f.dialog.events.end(), L"move Volume 5,10"), f.dialog.events.end());
  PressLeftButton();
  // The cursor is still over the thumb, so the pressed image has to win over the hover image.
  EXPECT_EQ(Colour(f.Shown(5, 10)), Colour(kPressed)) << "dragging";
  ReleaseLeftButton();
  f.Move(60, 10);
  EXPECT_FALSE(f.slider->IsHovering());
  EXPECT_NE(GetCapture(), *f.slider) << "off the thumb the capture goes";
  EXPECT_EQ(Colour(f.Shown(5, 10)), Colour(kNormal));
  ParkMouse();
  // The mouse is already away, and UpdateWindow paints the disabled state before the pixel is
  // read.
  f.slider->EnableWindow(FALSE);
  f.slider->UpdateWindow();
  EXPECT_EQ(Colour(f.Shown(5, 10)), Colour(kDisabled));
}

TEST(BitmapSlider, EraseDrawsTheThumb) {
  SliderFixture<CSkinSlider> f;
  ASSERT_NE(f.slider, nullptr);
  f.slider->SetPosition(45);  // thumb at x 45-54
  // A colour nothing else draws: wherever it is still found, the erase left the canvas alone.
  CPixelCanvas canvas(100, 20, RGB(1, 2, 3));
  EXPECT_EQ(f.slider->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC())), 0);
  EXPECT_EQ(Colour(canvas.Pixel(50, 10)), Colour(kNormal));
  EXPECT_EQ(Colour(canvas.Pixel(45, 10)), Colour(RGB(1, 2, 3))) << "blue is transparent";
  EXPECT_EQ(Colour(canvas.Pixel(20, 10)), Colour(RGB(1, 2, 3))) << "no track";
}

TEST(BitmapSlider, DragMovesByTheDistanceAndReportsEachStep) {
  SliderFixture<CSkinSlider> f;
  ASSERT_NE(f.slider, nullptr);
  f.slider->SetPosition(45);
  f.Move(50, 10);  // on the thumb
  PressLeftButton();
  EXPECT_EQ(f.slider->GetPos(), 45) << "a press on the thumb keeps the position";
  // Ten pixels to the right are ten positions, 45 to 55; the two pixels down do not count on a
  // horizontal slider.
  f.Move(60, 12);
  EXPECT_EQ(f.slider->GetPos(), 55);
  EXPECT_TRUE(f.Scrolled(WM_HSCROLL, TB_THUMBTRACK, 55));
  EXPECT_TRUE(f.Reported(L"slider Volume 4 55"));
  // Moves of a still cursor are no steps: nothing more is scrolled or reported.
  const std::vector<std::wstring> reports = f.Reports();
  const std::size_t scrolls = f.dialog.scrolls.size();
  MoveMouseInPlace(*f.slider);
  EXPECT_EQ(f.Reports(), reports);
  EXPECT_EQ(f.dialog.scrolls.size(), scrolls);
  // Far outside the slider, so the move arrives only through the mouse capture. 250 pixels from
  // the press would give 295, which is held at the maximum of 90.
  f.Move(300, 10);
  EXPECT_EQ(f.slider->GetPos(), 90) << "kept within the range";
  // Another window takes the capture: the drag is only interrupted.
  f.dialog.SetCapture();
  EXPECT_TRUE(f.slider->IsDragging());
  // Taken back so that the release reaches the slider although the cursor is outside it; the drag
  // then ends with its closing report.
  f.slider->SetCapture();
  ReleaseLeftButton();
  ParkMouse();
  EXPECT_EQ(f.Reports().back(), L"slider Volume 8 90");
  EXPECT_FALSE(f.slider->IsDragging());
}

TEST(BitmapSlider, PackedPositionDrawsTheMarkedRange) {
  SliderFixture<CSkinSlider> f(false, {100, 20}, {11, 21}, 100);
  ASSERT_NE(f.slider, nullptr);
  const CBitmap track = MakeBitmap(100, 20, [](int, int) { return RGB(20, 20, 20); });
  const CBitmap filled = MakeBitmap(100, 20, [](int, int) { return RGB(0, 160, 0); });
  const CBitmap range = MakeBitmap(100, 20, [](int, int) { return RGB(160, 0, 0); });
  f.slider->SetTrackImages(RectAt(0, 0, 100, 20), track, filled, range);
  // A packed value holds mark A in the top byte, mark B in the next and the position in the low 16
  // bits. Track and range are both 100 long, so x reads as a value: filled at 2, marked at 30 and
  // 59, bare at 70.
  struct Case {
    const char* what;
    int value;
    int position, markA, markB;
    COLORREF at2, at30, at59, at70;  // row 2, under the thumb's transparent part
  } cases[] = {
      {"A 20, B 60, position 10", (20 << 24) | (60 << 16) | 10, 10, 20, 60, RGB(0, 160, 0), RGB(160, 0, 0),
       RGB(160, 0, 0), RGB(20, 20, 20)},
      {"a value in the range keeps the marks", 5, 5, 20, 60, RGB(0, 160, 0), RGB(160, 0, 0), RGB(160, 0, 0),
       RGB(20, 20, 20)},
      {"0 clears them", 0, 0, 0, 0, RGB(20, 20, 20), RGB(20, 20, 20), RGB(20, 20, 20), RGB(20, 20, 20)},
  };
  // One slider takes the values in turn, and the second case relies on the marks the first one
  // set.
  for (const Case& c : cases) {
    f.slider->SetPosition(c.value);
    f.slider->UpdateWindow();
    EXPECT_EQ(f.slider->GetPos(), c.position) << c.what;
    EXPECT_EQ(f.slider->GetMarkA(), c.markA) << c.what;
    EXPECT_EQ(f.slider->GetMarkB(), c.markB) << c.what;
    EXPECT_EQ(Colour(f.Shown(2, 2)), Colour(c.at2)) << c.what;
    EXPECT_EQ(Colour(f.Shown(30, 2)), Colour(c.at30)) << c.what;
    EXPECT_EQ(Colour(f.Shown(59, 2)), Colour(c.at59)) << c.what;
    EXPECT_EQ(Colour(f.Shown(70, 2)), Colour(c.at70)) << c.what;
  }
}

TEST(BitmapSlider, KeysMoveOnlyASliderThatIsNoSkinnedControl) {
  const auto pressKey = [](WORD key) {
    // A press and its release. SendInput feeds the window with the focus, which is why each slider
    // is focused first, and pumping delivers both before the position is checked.
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
    PumpMessages();
  };
  {
    SliderFixture<CSkinSlider> skinned;
    ASSERT_NE(skinned.slider, nullptr);
    skinned.slider->SetFocus();
    for (WORD key : {VK_RIGHT, VK_END, VK_NEXT}) pressKey(key);
    EXPECT_EQ(skinned.slider->GetPos(), 0) << "keys are ignored";
    EXPECT_TRUE(skinned.Reports().empty());
  }
  {
    SliderFixture<CBitmapSlider> plain;
    ASSERT_NE(plain.slider, nullptr);
    plain.slider->SetFocus();
    pressKey(VK_END);
    EXPECT_EQ(plain.slider->GetPos(), 90) << "the track bar's own keys";
  }
}

TEST(SkinSlider, WheelAndScrollMessagesAreReported) {
  SliderFixture<CSkinSlider> f;
  ASSERT_NE(f.slider, nullptr);
  f.slider->SetPosition(40);
  // From 40 the position can move either way, so the test holds whichever direction the wheel
  // takes; the expected text uses the position found afterwards.
  f.slider->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(kPlace.x + 150, kPlace.y + 110));
  ASSERT_FALSE(f.Reports().empty());
  EXPECT_EQ(f.Reports().back(), L"slider Volume 4 " + std::to_wstring(f.slider->GetPos())) << "after the wheel";
  // SB_PAGERIGHT is 3, and the report carries that code unchanged.
  f.slider->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0);
  EXPECT_EQ(f.Reports().back(), L"slider Volume 3 " + std::to_wstring(f.slider->GetPos()));
}

TEST(BitmapSlider, RangeOfOneValueAndASliderNoWiderThanItsThumb) {
  // Both cases leave nothing to divide by when pixels are turned into positions: a range of 5 - 5
  // = 0, and a 10 pixel slider whose ends both lie at x 5. A drag must then leave the position
  // alone.
  struct Case {
    const char* what;
    SIZE size;
    int minimum, maximum;
    int expected;
  } cases[] = {
      {"maximum equal to minimum", {100, 20}, 5, 5, 5},
      {"track ends that meet", {10, 20}, 0, 90, 0},
  };
  for (const Case& c : cases) {
    SliderFixture<CSkinSlider> f(false, c.size);
    ASSERT_NE(f.slider, nullptr) << c.what;
    f.slider->SetRange(c.minimum, c.maximum, TRUE);
    f.slider->SetPosition(c.minimum);
    f.slider->UpdateWindow();
    const RECT thumb = f.slider->GetThumbRect();
    EXPECT_EQ(thumb.left, 0) << c.what << ": the thumb at the start";
    f.Move(5, 10);
    PressLeftButton();
    f.Move(40, 10);
    ReleaseLeftButton();
    ParkMouse();
    EXPECT_EQ(f.slider->GetPos(), c.expected) << c.what;
  }
}

TEST(SkinSlider, SizeChangeMovesTheTrackEnds) {
  SliderFixture<CSkinSlider> f;
  ASSERT_NE(f.slider, nullptr);
  f.slider->SetWindowPos(nullptr, 0, 0, 200, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // 200 less half a thumb is 195. The extra parentheses keep the comma in the braces from
  // splitting the macro's argument.
  EXPECT_TRUE(f.slider->GetTrackEnds().maximum == (core::SliderPoint{195, 10}));
}

// A skin may make a slider far larger than any screen: a paint composes off
// screen only the part its DC can show, and that part as a whole paint has it.
TEST(BitmapSlider, APaintComposesOnlyWhatItsDCCanShow) {
  SliderFixture<CSkinSlider> f(false, SIZE{2000, 20});
  ASSERT_NE(f.slider, nullptr);
  CPixelCanvas whole(2000, 20), part(60, 20);
  // Each canvas is as large as the part its DC can show, so the wide one gives the reference
  // picture and the 60 pixel one the clipped paint.
  f.slider->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(whole.DC()), PRF_CLIENT);
  EXPECT_EQ(f.slider->GetLastComposedSize().cx, 2000) << "a DC that shows it all";
  f.slider->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(part.DC()), PRF_CLIENT);
  EXPECT_EQ(f.slider->GetLastComposedSize().cx, 60);
  EXPECT_EQ(f.slider->GetLastComposedSize().cy, 20);
  // The thumb stands at 0, so the compared part holds both thumb and track.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(part.Pixel(x, y), whole.Pixel(x, y)) << "pixel " << x << "," << y;
}
