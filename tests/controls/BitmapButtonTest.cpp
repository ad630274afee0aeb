// The bitmap button driven with real mouse input and timer ticks: its state
// machine, fades, image strips, caption and region, and what a skinned
// button reports to its dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestDialog.h"
#include "PictureFiles.h"
#include "PixelCanvas.h"
#include "SkinButton.h"
#include "TestPaths.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

constexpr COLORREF kNormal = RGB(255, 0, 0), kHover = RGB(0, 255, 0), kPressed = RGB(0, 0, 255),
                   kDisabled = RGB(128, 128, 128);
constexpr int kWidth = 60, kHeight = 24;

// Four frames side by side: normal, hover, pressed, disabled.
CBitmap StateStrip() {
  return MakeBitmap(kWidth * 4, kHeight, [](int x, int) {
    const COLORREF colours[] = {kNormal, kHover, kPressed, kDisabled};
    return colours[x / kWidth];
  });
}

struct ButtonFixture {
  ControlTestDialog dialog;
  CBitmap strip = StateStrip();
  CSkinButton* button = nullptr;
  const POINT inside = {30, 12};
  const POINT outside = {200, 200};  // on the dialog, away from the button

  explicit ButtonFixture(bool fade = false, const wchar_t* caption = L"") {
    if (!dialog.Open()) return;
    auto created = std::make_unique<CSkinButton>();
    if (!created->Create(caption, BS_OWNERDRAW | WS_VISIBLE | WS_TABSTOP, RectAt(20, 20, kWidth, kHeight), dialog, 0))
      return;
    button = dialog.Adopt(dialog.m_buttons, std::move(created), L"Play");
    button->SetStateImages(strip, RectAt(0, 0, kWidth, kHeight), RectAt(kWidth, 0, kWidth, kHeight),
                           RectAt(kWidth * 2, 0, kWidth, kHeight), RectAt(kWidth * 3, 0, kWidth, kHeight));
    button->SetFadeEnabled(fade);
    button->Invalidate();
    button->UpdateWindow();
  }

  COLORREF Shown() const { return ScreenPixel(*button, inside.x, inside.y); }
  void Move(POINT to) { MoveMouseTo(*button, to); }
  // Black under the button, so a blended frame shows its opacity.
  void Blacken() {
    CClientDC dc(*button);
    const RECT all = RectAt(0, 0, kWidth, kHeight);
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  }
  void Tick() { button->SendMessage(WM_TIMER, CBitmapBtn::kFadeTimer); }
};

std::string Colour(COLORREF c) { return DescribeColour(c); }

}  // namespace

TEST(BitmapButton, CreationAndImagesDropTabStopAndBorder) {
  ButtonFixture f;
  ASSERT_NE(f.button, nullptr);
  EXPECT_EQ(f.button->GetStyle() & WS_TABSTOP, 0u);
  f.button->ModifyStyle(0, WS_BORDER | WS_TABSTOP);
  f.button->SetStateBitmaps(0, 0, kWidth, kHeight, f.strip, f.strip, f.strip, f.strip);
  EXPECT_EQ(f.button->GetStyle() & (WS_BORDER | WS_TABSTOP), 0u);
}

// Fade off: every change of state shows its image at once.
TEST(BitmapButton, MouseDrivesTheStates) {
  enum Action { kMoveIn, kMoveOut, kPress, kRelease };
  struct Step {
    const char* what;
    Action action;
    int state;
    bool captured;
    COLORREF shown;
  };
  struct Scenario {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::wstring> clicks;
  } scenarios[] = {
      {"click inside",
       {{"hover", kMoveIn, 1, true, kHover},
        {"press", kPress, 2, true, kPressed},
        {"release inside: hovering again", kRelease, 1, true, kHover},
        {"leave", kMoveOut, 0, false, kNormal}},
       {L"button Play"}},
      {"press released outside",
       {{"hover", kMoveIn, 1, true, kHover},
        {"press", kPress, 2, true, kPressed},
        {"leave holding the button", kMoveOut, 2, true, kPressed},
        {"release outside", kRelease, 0, false, kNormal}},
       {}},
  };
  for (const Scenario& s : scenarios) {
    ButtonFixture f;
    ASSERT_NE(f.button, nullptr) << s.name;
    for (const Step& step : s.steps) {
      switch (step.action) {
        case kMoveIn: f.Move(f.inside); break;
        case kMoveOut: f.Move(f.outside); break;
        case kPress: PressLeftButton(); break;
        case kRelease: ReleaseLeftButton(); break;
      }
      PumpMessages();
      EXPECT_EQ(f.button->GetState(), step.state) << s.name << ": " << step.what;
      EXPECT_EQ(GetCapture() == *f.button, step.captured) << s.name << ": " << step.what;
      EXPECT_EQ(Colour(f.Shown()), Colour(step.shown)) << s.name << ": " << step.what;
    }
    std::vector<std::wstring> clicks;
    for (const std::wstring& e : f.dialog.events)
      if (e.rfind(L"button ", 0) == 0) clicks.push_back(e);
    EXPECT_EQ(clicks, s.clicks) << s.name;
  }
}

TEST(BitmapButton, LatchedCheckedButtonIgnoresTheMouse) {
  ButtonFixture f;
  ASSERT_NE(f.button, nullptr);
  f.button->SetLatched(TRUE);
  f.button->SetChecked(TRUE);
  EXPECT_EQ(Colour(f.Shown()), Colour(kPressed));
  f.Move(f.inside);
  EXPECT_EQ(f.button->GetState(), 2) << "a mouse move";
  EXPECT_NE(GetCapture(), *f.button) << "no hover capture";
  PressLeftButton();
  ReleaseLeftButton();
  f.Move(f.outside);
  EXPECT_EQ(f.button->GetState(), 2) << "press and release";
  EXPECT_EQ(Colour(f.Shown()), Colour(kPressed));
  f.button->SetFocus();
  f.dialog.SetFocus();
  PumpMessages();
  EXPECT_EQ(f.button->GetState(), 2) << "focus lost";
  f.button->EnableWindow(FALSE);
  PumpMessages();
  EXPECT_EQ(f.button->GetState(), 3) << "disabled";
  EXPECT_EQ(Colour(f.Shown()), Colour(kPressed)) << "a latched button shows its check mark";
  f.button->EnableWindow(TRUE);
  PumpMessages();
  EXPECT_EQ(f.button->GetState(), 2) << "enabled again";
}

TEST(BitmapButton, UncheckingReturnsToNormalAndDisablingShowsTheDisabledImage) {
  ButtonFixture f;
  ASSERT_NE(f.button, nullptr);
  f.Move(f.inside);
  f.button->SetChecked(TRUE);
  EXPECT_EQ(f.button->GetState(), 2);
  EXPECT_EQ(f.button->GetPreviousState(), 1) << "checked while hovering";
  EXPECT_EQ(Colour(f.Shown()), Colour(kPressed));
  f.Move(POINT{f.inside.x + 5, f.inside.y});
  EXPECT_EQ(f.button->GetState(), 2) << "a checked button has no hover";
  f.button->SetChecked(FALSE);
  EXPECT_EQ(f.button->GetState(), 0);
  EXPECT_EQ(f.button->GetPreviousState(), 0);
  EXPECT_EQ(Colour(f.Shown()), Colour(kNormal));
  f.button->EnableWindow(FALSE);
  PumpMessages();
  EXPECT_EQ(Colour(f.Shown()), Colour(kDisabled));
}

// A button that is not latched forgets hover and press when it loses the
// focus, and comes back from disabled in the normal state, also when checked.
TEST(BitmapButton, NotLatchedButtonReturnsToNormal) {
  enum Start { kHovering, kPressed, kChecked };
  enum Ending { kFocusLost, kReEnabled };
  const struct {
    const char* what;
    Start start;
    Ending ending;
    int previous;
  } cases[] = {
      {"focus lost while hovering", kHovering, kFocusLost, 1},
      {"focus lost while pressed", kPressed, kFocusLost, 2},
      {"enabled again after being checked", kChecked, kReEnabled, 0},
  };
  for (const auto& c : cases) {
    ButtonFixture f;
    ASSERT_NE(f.button, nullptr) << c.what;
    if (c.start == kChecked) {
      f.button->SetChecked(TRUE);
    } else {
      f.Move(f.inside);
      f.button->SetFocus();
      if (c.start == kPressed) PressLeftButton();
    }
    ASSERT_EQ(f.button->GetState(), c.start == kHovering ? 1 : 2) << c.what;
    if (c.ending == kFocusLost) {
      f.dialog.SetFocus();
    } else {
      f.button->EnableWindow(FALSE);
      EXPECT_EQ(f.button->GetState(), 3) << c.what;
      f.button->EnableWindow(TRUE);
    }
    PumpMessages();
    EXPECT_EQ(f.button->GetState(), 0) << c.what;
    EXPECT_EQ(f.button->GetPreviousState(), c.previous) << c.what;
    EXPECT_EQ(Colour(f.Shown()), Colour(kNormal)) << c.what;
    if (c.start == kPressed) ReleaseLeftButton();
  }
}

// Another window taking the mouse from a hovering button: the button repaints
// at once and leaves the capture where it went.
TEST(BitmapButton, CaptureLostWhileHoveringRepaintsAtOnce) {
  ButtonFixture f;
  ASSERT_NE(f.button, nullptr);
  f.Move(f.inside);
  ASSERT_EQ(GetCapture(), *f.button);
  f.Blacken();
  SetCapture(f.dialog);
  EXPECT_EQ(Colour(f.Shown()), Colour(kHover)) << "repainted before any message was pumped";
  EXPECT_EQ(GetCapture(), f.dialog.m_hWnd);
  ReleaseCapture();
}

// The frames blend over black, so each shows its opacity: the old image at
// 255, 135 and 15, then the new one at 106 and 226.
namespace {

// What the button's window shows now, read from the screen without a repaint.
std::unique_ptr<CPixelCanvas> Shown(HWND button) {
  auto canvas = std::make_unique<CPixelCanvas>(kWidth, kHeight);
  HDC dc = GetDC(button);
  BitBlt(canvas->DC(), 0, 0, kWidth, kHeight, dc, 0, 0, SRCCOPY);
  ReleaseDC(button, dc);
  return canvas;
}

int DifferentPixels(const CPixelCanvas& a, const CPixelCanvas& b) {
  int different = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) different += a.Pixel(x, y) != b.Pixel(x, y);
  return different;
}

}  // namespace

// A fade blends the complete pictures of the two states (image and caption)
// onto what the window shows, five frames at the opacities 255, 135, 15 of
// the old picture, then 106 and 226 of the new one; the sixth tick stops the
// timer and shows the complete new state.
TEST(BitmapButton, FadeBlendsTheStatesPicturesAndEndsOnTheNewState) {
  struct Case {
    const char* what;
    const wchar_t* caption;
    bool pressFirst;  // then released outside: pressed fades to normal
    int state, from;
  } cases[] = {
      {"hover from normal", L"", false, 1, 0},
      {"press released outside", L"", true, 0, 2},
      {"a caption fades with its image", L"Reset", false, 1, 0},
  };
  const struct {
    bool toNew;
    BYTE opacity;
  } frames[] = {{false, 255}, {false, 135}, {false, 15}, {true, 106}, {true, 226}};
  for (const Case& c : cases) {
    ButtonFixture f(false, c.caption);
    ASSERT_NE(f.button, nullptr) << c.what;
    f.button->SetTextColors(RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 0), RGB(9, 9, 9), RGB(0, 0, 0));
    // Each state's picture, shown without a fade.
    std::unique_ptr<CPixelCanvas> pictures[3];
    f.Move(f.inside);
    pictures[1] = Shown(*f.button);
    PressLeftButton();
    pictures[2] = Shown(*f.button);
    f.Move(f.outside);
    ReleaseLeftButton();
    pictures[0] = Shown(*f.button);
    ASSERT_GT(DifferentPixels(*pictures[0], *pictures[1]), 0) << c.what;

    f.button->SetFadeEnabled(TRUE);
    f.Move(f.inside);
    if (c.pressFirst) {
      PressLeftButton();
      f.Move(f.outside);
      ReleaseLeftButton();
    }
    EXPECT_EQ(f.button->GetState(), c.state) << c.what;
    ASSERT_TRUE(f.button->IsAnimating()) << c.what;
    // The frames as the platform blends them, each onto the one before.
    CPixelCanvas expected(kWidth, kHeight);
    BitBlt(expected.DC(), 0, 0, kWidth, kHeight, pictures[c.from]->DC(), 0, 0, SRCCOPY);
    for (int frame = 0; frame < 5; ++frame) {
      const CPixelCanvas& source = *pictures[frames[frame].toNew ? c.state : c.from];
      const BLENDFUNCTION blend = {AC_SRC_OVER, 0, frames[frame].opacity, 0};
      AlphaBlend(expected.DC(), 0, 0, kWidth, kHeight, source.DC(), 0, 0, kWidth, kHeight, blend);
      f.Tick();
      EXPECT_EQ(DifferentPixels(*Shown(*f.button), expected), 0) << c.what << ", frame " << frame;
    }
    f.Tick();
    EXPECT_FALSE(f.button->IsAnimating()) << c.what;
    EXPECT_FALSE(KillTimer(*f.button, CBitmapBtn::kFadeTimer)) << c.what << ": the timer stopped";
    EXPECT_EQ(DifferentPixels(*Shown(*f.button), *pictures[c.state]), 0) << c.what << ": the whole new state";
    f.button->Invalidate();
    f.button->UpdateWindow();
    EXPECT_EQ(DifferentPixels(*Shown(*f.button), *pictures[c.state]), 0) << c.what << ": a repaint changes nothing";
  }
}

// A skin rectangle reaching past the picture: the fade blends the part
// inside it rather than nothing.
TEST(BitmapButton, FadeOfARectanglePastThePictureDrawsThePartInside) {
  ButtonFixture f(true);
  ASSERT_NE(f.button, nullptr);
  f.button->SetStateImages(f.strip, RectAt(0, 0, kWidth, kHeight), RectAt(kWidth, 0, kWidth, kHeight),
                           RectAt(kWidth * 3, 0, kWidth + 20, kHeight + 5), RectAt(kWidth * 3, 0, kWidth, kHeight));
  f.Move(f.inside);
  PressLeftButton();
  f.Move(f.outside);
  ReleaseLeftButton();  // pressed fades to normal
  f.Blacken();
  f.Tick();
  EXPECT_EQ(Colour(f.Shown()), Colour(kDisabled));
}

// A paint while a fade runs shows the fade's frame, whatever covered the window.
TEST(BitmapButton, WhileFadingAPaintShowsTheFadesFrame) {
  ButtonFixture f(true, L"Go");
  ASSERT_NE(f.button, nullptr);
  f.Move(f.inside);
  ASSERT_TRUE(f.button->IsAnimating());
  f.Tick();
  f.Tick();
  f.Tick();
  f.Tick();  // the new picture at 106 over the old one
  const std::unique_ptr<CPixelCanvas> frame = Shown(*f.button);
  f.Blacken();
  f.button->Invalidate();
  f.button->UpdateWindow();
  EXPECT_EQ(DifferentPixels(*Shown(*f.button), *frame), 0);
}

// The focus moving on while the pointer's fade runs (another control clicked
// right after the pointer left the button): losing the focus sets the state
// and the previous state both to normal, the pair of a press released outside.
// The fade stops there; its timer going on would fade in from the pressed image
// and leave a blend of it on a button that was never pressed.
TEST(BitmapButton, LosingTheFocusDuringAFadeStopsIt) {
  ButtonFixture f(true);
  ASSERT_NE(f.button, nullptr);
  f.button->SetFocus();
  f.Move(f.inside);
  f.Move(f.outside);  // hover fades back to normal
  ASSERT_TRUE(f.button->IsAnimating());
  ::SetFocus(f.dialog);
  // At once: a fade left to run would end by itself within the wait below.
  EXPECT_FALSE(f.button->IsAnimating()) << "right after the focus went";
  EXPECT_FALSE(KillTimer(*f.button, CBitmapBtn::kFadeTimer)) << "the fade's timer stopped with it";
  PumpUntil([] { return false; }, 300);  // time for the six ticks of a fade
  EXPECT_FALSE(f.button->IsAnimating());
  EXPECT_EQ(Colour(f.Shown()), Colour(kNormal));
}

TEST(BitmapButton, ImageStripsStackWhenAsWideAsTheButton) {
  const COLORREF frames[] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0)};
  struct Case {
    const char* what;
    int width, height;
    bool vertical;
  } cases[] = {{"40 x 160", 40, 160, true}, {"160 x 40", 160, 40, false}};
  for (const Case& c : cases) {
    ScratchFolder folder;
    const std::wstring path = folder.Path() + L"strip.bmp";
    const CBitmap picture =
        MakeBitmap(c.width, c.height, [&](int x, int y) { return frames[(c.vertical ? y : x) / 40]; });
    ASSERT_TRUE(SaveBitmapFile(picture, path)) << c.what;

    ControlTestDialog dialog;
    ASSERT_TRUE(dialog.Open());
    CBitmapBtn button;
    ASSERT_TRUE(button.Create(L"", BS_OWNERDRAW | WS_VISIBLE, RectAt(10, 10, 40, 40), dialog, 0));
    ASSERT_TRUE(button.LoadImageStrip(path)) << c.what;
    // A file that cannot be loaded changes nothing.
    EXPECT_FALSE(button.LoadImageStrip(folder.Path() + L"absent.bmp")) << c.what;
    EXPECT_FALSE(button.LoadImageStripFrame(folder.Path() + L"absent.bmp", 1)) << c.what;
    for (int state = 0; state < 4; ++state) {
      const RECT expected = c.vertical ? RectAt(0, state * 40, 40, 40) : RectAt(state * 40, 0, 40, 40);
      EXPECT_TRUE(EqualRect(&button.GetStateRect(state), &expected)) << c.what << ", state " << state;
      EXPECT_NE(button.GetStateImage(state), nullptr) << c.what << ", state " << state;
    }
    button.UpdateWindow();
    EXPECT_EQ(Colour(ScreenPixel(button, 20, 20)), Colour(frames[0])) << c.what;
    ASSERT_TRUE(button.LoadImageStripFrame(path, 2)) << c.what;
    button.UpdateWindow();
    EXPECT_EQ(Colour(ScreenPixel(button, 20, 20)), Colour(frames[2])) << c.what << ": every state shows frame 2";
    EXPECT_TRUE(EqualRect(&button.GetStateRect(0), &button.GetStateRect(3))) << c.what;
  }
}

// A button draws with the strip it loaded after the file changed, and lets
// the old strip go once it loads the new one.
TEST(BitmapButton, HoldsTheStripItDrawsWith) {
  ScratchFolder folder;
  const std::wstring path = folder.Path() + L"strip.bmp";
  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(160, 40, [](int, int) { return RGB(10, 0, 0); }), path));
  ControlTestDialog dialog;
  ASSERT_TRUE(dialog.Open());
  CBitmapBtn button;
  ASSERT_TRUE(button.Create(L"", BS_OWNERDRAW | WS_VISIBLE, RectAt(10, 10, 40, 40), dialog, 0));
  ASSERT_TRUE(button.LoadImageStrip(path));
  const HBITMAP old = button.GetStateImage(0);

  ASSERT_TRUE(SaveBitmapFile(MakeBitmap(160, 40, [](int, int) { return RGB(20, 0, 0); }), path));
  ASSERT_NE(nsSkin::GetCachedBitmap(path), nullptr);  // the cache takes the edited file
  button.Invalidate();
  button.UpdateWindow();
  EXPECT_EQ(Colour(ScreenPixel(button, 20, 20)), Colour(RGB(10, 0, 0))) << "still the strip it loaded";
  EXPECT_EQ(::GetObjectType(old), static_cast<DWORD>(OBJ_BITMAP));

  ASSERT_TRUE(button.LoadImageStrip(path));
  button.UpdateWindow();
  EXPECT_EQ(Colour(ScreenPixel(button, 20, 20)), Colour(RGB(20, 0, 0)));
  EXPECT_EQ(::GetObjectType(old), 0u) << "the old strip went with its last holder";
}

namespace {

// What a caption drew on a canvas that showed only background before: the
// bounding box of the changed pixels and the colours they took.
struct Drawn {
  RECT box = {MAXLONG, MAXLONG, -1, -1};
  std::vector<COLORREF> colours;
  bool Empty() const { return box.right < 0; }
  bool Has(COLORREF c) const {
    for (COLORREF seen : colours)
      if (seen == c) return true;
    return false;
  }
};

Drawn WhatChanged(const CPixelCanvas& canvas, COLORREF background) {
  Drawn drawn;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const COLORREF c = canvas.Pixel(x, y);
      if (c == background) continue;
      drawn.box = {std::min(drawn.box.left, static_cast<LONG>(x)), std::min(drawn.box.top, static_cast<LONG>(y)),
                   std::max(drawn.box.right, static_cast<LONG>(x + 1)),
                   std::max(drawn.box.bottom, static_cast<LONG>(y + 1))};
      if (!drawn.Has(c)) drawn.colours.push_back(c);
    }
  }
  return drawn;
}

// The button printed into a canvas of its size.
Drawn Printed(CBitmapBtn& button, COLORREF background) {
  CPixelCanvas canvas(kWidth, kHeight, RGB(1, 2, 3));
  button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
  return WhatChanged(canvas, background);
}

constexpr COLORREF kTextNormal = RGB(255, 255, 255), kTextHover = RGB(255, 255, 0), kTextPressed = RGB(0, 255, 255),
                   kTextDisabled = RGB(200, 200, 200), kTextShadow = RGB(0, 0, 0);
constexpr UINT kTopLeft = DT_LEFT | DT_TOP | DT_SINGLELINE;

}  // namespace

TEST(BitmapButtonCaption, EmptyTextDrawsNothingEvenWithAShadow) {
  struct Case {
    const wchar_t* text;
    bool shadow;
    bool drawn;
  } cases[] = {{L"", false, false}, {L"", true, false}, {L"WW", false, true}, {L"WW", true, true}};
  for (const Case& c : cases) {
    ButtonFixture f(false, c.text);
    ASSERT_NE(f.button, nullptr);
    f.button->SetTextColors(kTextNormal, kTextHover, kTextPressed, kTextDisabled, kTextShadow);
    f.button->SetShadow(c.shadow);
    f.button->SetShadowOffset(POINT{1, 1});
    const Drawn drawn = Printed(*f.button, kNormal);
    EXPECT_EQ(!drawn.Empty(), c.drawn) << "text \"" << (c.text[0] ? "WW" : "") << "\" shadow " << c.shadow;
    EXPECT_EQ(drawn.Has(kTextShadow), c.drawn && c.shadow) << "shadow " << c.shadow;
  }
}

TEST(BitmapButtonCaption, ColourAndPlaceFollowTheState) {
  const RECT margins = {6, 2, 0, 0}, hover = {3, 0, 0, 0}, pressed = {10, 4, 0, 0};
  struct Case {
    const char* what;
    int state;  // 0 normal, 1 hover, 2 checked, 3 disabled
    COLORREF text;
    LONG left, top;  // where the text may start at the earliest
  } cases[] = {
      {"normal: the margins", 0, kTextNormal, 6, 2},
      {"hover: margins and hover offsets", 1, kTextHover, 9, 2},
      {"pressed: margins and pressed offsets", 2, kTextPressed, 16, 6},
      {"disabled: no shadow", 3, kTextDisabled, 6, 2},
  };
  for (const Case& c : cases) {
    ButtonFixture f(false, L"W");
    ASSERT_NE(f.button, nullptr) << c.what;
    f.button->SetTextColors(kTextNormal, kTextHover, kTextPressed, kTextDisabled, kTextShadow);
    f.button->SetTextFormat(kTopLeft);
    f.button->SetTextMargins(margins);
    f.button->SetStateTextOffsets(hover, pressed);
    f.button->SetShadow(TRUE);
    f.button->SetShadowOffset(POINT{1, 1});
    if (c.state == 1) f.Move(f.inside);
    if (c.state == 2) f.button->SetChecked(TRUE);
    if (c.state == 3) f.button->EnableWindow(FALSE);
    ASSERT_EQ(f.button->GetState(), c.state) << c.what;
    const COLORREF background = c.state == 0 ? kNormal : c.state == 1 ? kHover : c.state == 2 ? kPressed : kDisabled;
    const Drawn drawn = Printed(*f.button, background);
    ASSERT_FALSE(drawn.Empty()) << c.what;
    EXPECT_TRUE(drawn.Has(c.text)) << c.what;
    EXPECT_EQ(drawn.Has(kTextShadow), c.state != 3) << c.what;
    EXPECT_GE(drawn.box.left, c.left) << c.what;
    EXPECT_LE(drawn.box.left, c.left + 3) << c.what;
    EXPECT_GE(drawn.box.top, c.top) << c.what;
  }
}

// A state's picture is composed at the first paint and kept: each of its
// inputs changed afterwards must make it anew. The button changed after a
// paint prints as one given the same inputs before its first paint.
TEST(BitmapButton, ThePictureFollowsEachInputChangedAfterItsFirstPaint) {
  const SkinFontKey small = MakeSkinFontKey(400, false, false, 8, L"Arial");
  const SkinFontKey bold = MakeSkinFontKey(700, false, false, 8, L"Arial");
  using Change = void (*)(CBitmapBtn&);
  struct Case {
    const char* what;
    const wchar_t* caption;
    Change before, after;
  } cases[] = {
      {"caption text", L"Go", [](CBitmapBtn&) {}, [](CBitmapBtn& b) { b.SetWindowText(L"Stop"); }},
      {"caption font key", L"Go", [](CBitmapBtn&) {},
       [](CBitmapBtn& b) { b.SetFontKey(MakeSkinFontKey(700, false, false, 8, L"Arial")); }},
      {"caption font size", L"Go", [](CBitmapBtn&) {}, [](CBitmapBtn& b) { b.SetFontSize(20, L"Arial"); }},
      {"size, without a caption", L"",
       [](CBitmapBtn& b) {
         b.SetCaptionEnabled(FALSE);
         // A picture taller than the button, so that a taller button shows more of it.
         static const CBitmap tall = MakeBitmap(kWidth, kHeight + 10, [](int, int y) { return RGB(0, 5 * y, 0); });
         const RECT part = RectAt(0, 0, kWidth, kHeight + 10);
         b.SetStateImages(tall, part, part, part, part);
       },
       [](CBitmapBtn& b) { b.MoveWindow(RectAt(20, 20, kWidth, kHeight + 10)); }},
  };
  ASSERT_FALSE(small == bold);
  for (const Case& c : cases) {
    ButtonFixture changed(false, c.caption), fresh(false, c.caption);
    ASSERT_TRUE(changed.button != nullptr && fresh.button != nullptr) << c.what;
    for (CSkinButton* button : {changed.button, fresh.button}) {
      button->SetFontKey(small);
      button->SetTextColors(kTextNormal, kTextHover, kTextPressed, kTextDisabled, kTextShadow);
      c.before(*button);
    }
    const auto print = [](CBitmapBtn& button) {
      auto canvas = std::make_unique<CPixelCanvas>(kWidth, kHeight + 10, RGB(1, 2, 3));
      button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas->DC()), PRF_CLIENT);
      return canvas;
    };
    const auto first = print(*changed.button);
    c.after(*changed.button);
    c.after(*fresh.button);
    const auto expected = print(*fresh.button);
    ASSERT_NE(DifferentPixels(*first, *expected), 0) << c.what << ": the change shows";
    EXPECT_EQ(DifferentPixels(*print(*changed.button), *expected), 0) << c.what;
  }
}

TEST(BitmapButton, MissingImageOrRectangleDrawsNothingForItsState) {
  struct Case {
    const char* what;
    bool image, rect;
  } cases[] = {{"both given", true, true}, {"no image", false, true}, {"no rectangle", true, false}};
  for (const Case& c : cases) {
    ButtonFixture f;
    ASSERT_NE(f.button, nullptr) << c.what;
    const RECT normal = c.rect ? RectAt(0, 0, kWidth, kHeight) : RectAt(0, 0, 0, 0);
    if (c.image)
      f.button->SetStateImages(f.strip, normal, normal, normal, normal);
    else
      f.button->SetStateBitmaps(normal.left, normal.top, normal.right, normal.bottom, nullptr, nullptr, nullptr,
                                nullptr);
    EXPECT_EQ(Printed(*f.button, RGB(1, 2, 3)).Empty(), !(c.image && c.rect)) << c.what;
  }
}

TEST(BitmapButtonRegion, DrawingStaysInsideTheRegionAlsoWhenPrintedElsewhere) {
  for (int viewportX : {0, 30}) {
    ButtonFixture f;
    ASSERT_NE(f.button, nullptr);
    f.button->SetWindowRegion(RectRegion(0, 0, 20, kHeight), FALSE);
    CRgn windowRegion(CreateRectRgn(0, 0, 0, 0));
    ASSERT_EQ(GetWindowRgn(*f.button, windowRegion), SIMPLEREGION) << "the window took the region";
    CPixelCanvas canvas(kWidth + viewportX, kHeight, RGB(1, 2, 3));
    SetViewportOrgEx(canvas.DC(), viewportX, 0, nullptr);
    f.button->SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    EXPECT_EQ(Colour(canvas.Pixel(viewportX + 5, 5)), Colour(kNormal)) << "viewport " << viewportX;
    EXPECT_EQ(Colour(canvas.Pixel(viewportX + 25, 5)), Colour(RGB(1, 2, 3))) << "viewport " << viewportX;
  }
}

// The button's DC is its parent's (CS_PARENTDC): without the region the
// blended frames would reach the dialog beside the button's shape.
TEST(BitmapButtonRegion, FadeFramesStayInsideTheRegion) {
  ButtonFixture f(true);
  ASSERT_NE(f.button, nullptr);
  f.dialog.ModifyStyle(WS_CLIPCHILDREN, 0);
  f.button->SetWindowRegion(RectRegion(0, 0, 20, kHeight), TRUE);
  f.Move(POINT{10, 12});
  ASSERT_TRUE(f.button->IsAnimating());
  for (int frame = 0; frame < 5; ++frame) {
    f.Blacken();
    f.Tick();
    EXPECT_NE(Colour(ScreenPixel(*f.button, 10, 12)), Colour(RGB(0, 0, 0))) << "frame " << frame << ": inside";
    EXPECT_EQ(Colour(ScreenPixel(*f.button, 40, 12)), Colour(RGB(0, 0, 0))) << "frame " << frame << ": outside";
  }
}

TEST(BitmapButtonFont, SetFontSizeKeepsWeightAndStyle) {
  struct Case {
    const char* what;
    std::uint32_t attributes;
    int height;
    const wchar_t* face;
    std::uint32_t expected;
    const wchar_t* expectedFace;
  } cases[] = {
      {"16 pixels are 12 points at 96 dpi", 0x0971, 16, L"Arial", 0x0C71, L"Arial"},
      {"no face given", 0x0972, -16, nullptr, 0x0C72, L""},
      {"no weight: normal", 0x0901, 16, nullptr, 0x0C41, L""},
  };
  for (const Case& c : cases) {
    CBitmapBtn button;
    SkinFontKey key;
    key.faceName = L"Old";
    key.attributes = c.attributes;
    button.SetFontKey(key);
    button.SetFontSize(c.height, c.face);
    EXPECT_EQ(button.GetFontKey().attributes, c.expected) << c.what;
    EXPECT_EQ(button.GetFontKey().faceName, c.expectedFace) << c.what;
  }
}

TEST(SkinButton, ReportsClicksInsideAndEveryMove) {
  ButtonFixture f;
  ASSERT_NE(f.button, nullptr);
  f.Move(POINT{5, 6});
  EXPECT_EQ(f.dialog.events.front(), L"move Play 5,6");
  PressLeftButton();
  ReleaseLeftButton();
  EXPECT_EQ(std::count(f.dialog.events.begin(), f.dialog.events.end(), L"button Play"), 1);
  f.dialog.events.clear();
  PressLeftButton();
  f.Move(f.outside);
  ReleaseLeftButton();
  for (const std::wstring& e : f.dialog.events) EXPECT_NE(e, L"button Play") << "released outside";
  f.dialog.events.clear();
  f.Move(f.inside);
  f.Blacken();
  f.button->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(f.inside.x, f.inside.y));
  PumpMessages();
  for (const std::wstring& e : f.dialog.events) EXPECT_EQ(e.rfind(L"move ", 0), 0u) << "right button: " << e;
  EXPECT_EQ(Colour(f.Shown()), Colour(kHover)) << "the right button's release repaints";
}

// The second of two quick clicks arrives as a double-click: it is a press
// and a click like the first.
// The second of two quick clicks arrives as a double-click (the button
// class asks for them): it is a press and a click like the first.
TEST(SkinButton, TwoQuickClicksAreTwoClicks) {
  ButtonFixture f;
  ASSERT_NE(f.button, nullptr);
  f.Move(f.inside);
  PressLeftButton();
  ReleaseLeftButton();
  const LPARAM at = MAKELPARAM(f.inside.x, f.inside.y);
  f.button->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  EXPECT_EQ(f.button->GetState(), 2) << "the second press shows the pressed image";
  f.button->SendMessage(WM_LBUTTONUP, 0, at);
  PumpMessages();
  EXPECT_EQ(std::count(f.dialog.events.begin(), f.dialog.events.end(), L"button Play"), 2);
  EXPECT_EQ(std::count(f.dialog.commands.begin(), f.dialog.commands.end(), MAKEWPARAM(0, BN_CLICKED)), 2)
      << "the standard button's click command, twice";
  EXPECT_EQ(f.button->GetState(), 1) << "hovered again after the second release";
}
