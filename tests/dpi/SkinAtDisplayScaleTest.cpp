// A skin laid out at the DPI the platform gives the window. The suite runs at
// 96 DPI and, in prefixes whose "LogPixels" is 144 and 192, at 150 % and
// 200 %: geometry, hit zones, regions, resize limits and text scale with the
// DPI, pictures come sharp from the skin's variants, and a window that is
// not DPI-aware sees what it saw at 96 DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "DeviceContexts.h"
#include "DialogTemplate.h"
#include "DisplayScale.h"
#include "FrameSizing.h"
#include "PixelCanvas.h"
#include "SkinDialogPartNames.h"
#include "SkinFixture.h"
#include "SkinFonts.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

constexpr COLORREF kBorder = RGB(20, 40, 80), kInside = RGB(230, 232, 236), kPlate = RGB(60, 100, 170);
// A colour only the high-resolution variants hold, one pixel wide in them: a
// resampled picture cannot show it unblended.
constexpr COLORREF kVariantMark = RGB(250, 10, 130);

const DLGTEMPLATE* PopupTemplate() {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Scaled");
  return layout.Get();
}

class ScaledDialog : public CSkinDialog, public SkinDialogPartNames {
 public:
  ScaledDialog() : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}
  bool Open(const std::wstring& skinFile, const std::wstring& section) {
    if (!Create(nullptr)) return false;
    SetSkinFile(skinFile, section);
    ApplySkin();
    return true;
  }
  const core::FrameMetrics& Frame() const { return nsSkin::CSkinDialogAccess(*this).FrameMetrics(); }
};

// The system DPI of the prefix, checked against the one the test run asked for.
int SystemDpi() {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
  ::ReleaseDC(nullptr, screen);
  return dpi;
}

// Lengths at the run's DPI, worked out apart from the engine's own rule.
int S(int length) { return ::MulDiv(length, SystemDpi(), core::kDefaultDpi); }
RECT S(const RECT& r) { return RECT{S(r.left), S(r.top), S(r.right), S(r.bottom)}; }

// The framed picture (120 x 80 at 96 DPI) drawn for dpi: a 10-pixel border
// round a light inside; the button's plate at (20, 20)-(60, 44).
COLORREF FramedPixel(int x, int y, int dpi) {
  const auto at = [dpi](int length) { return ::MulDiv(length, dpi, core::kDefaultDpi); };
  if (x < at(10) || y < at(10) || x >= at(110) || y >= at(70)) return kBorder;
  if (x >= at(20) && x < at(60) && y >= at(20) && y < at(44)) return kPlate;
  return kInside;
}

// The skin: a framed dialog with a button, a label and a text item; a shaped
// dialog whose mask has no variant. Its framed picture has a variant for the
// run's DPI (when not 96) with the mark at scaled (15, 75), in the bottom strip's first piece.
std::unique_ptr<SkinFixture> WriteSkin() {
  auto skin = std::make_unique<SkinFixture>(
      L"[SkinInfo]\r\nName=Scaled\r\n"
      L"[FONTSINFO]\r\n1=Caption,12,700,Tahoma,0,0,37,0,0,0,0,0,0,0,0,0,0,255,255,255,255,255,255,255,255,255,"
      L"160,160,160,0,0,0,0,1,1,1,1\r\n"
      L"[Framed]\r\nWindowtype=0\r\nMain=framed.bmp\r\nOtherColor=230,232,236\r\n"
      L"TopParam=120,10,20,8,0,0\r\nLeftParam=10,60,20,8,0,0\r\nBottomParam=120,10,20,8,0,0\r\n"
      L"RightParam=10,60,20,8,0,0\r\n"
      L"[Framed/BUTTONS]\r\n1=play, 20, 20, 40, 24, Play, F, , , , Play, Caption\r\n"
      L"[Framed/TEXTINFO]\r\n1=Title, Tahoma, 1, 0, 9, 0x24, 26, 46, 84, 20, 64, 80, 12, Title, Title, , 0\r\n"
      L"[Framed/LISTBOXS]\r\n1=tracks, 64, 14, 40, 28, 26,46,84, Tracks\r\n"
      L"[Framed/STRINGSINFO]\r\n1=Heading, 12, 2, 90, 8, 10, 700, 36, 255, 255, 255\r\n"
      L"[Shaped]\r\nWindowtype=1\r\nMain=shaped.bmp\r\nMaskNoAdvancedPanel=mask.bmp\r\n");
  skin->Picture(L"framed.bmp", 120, 80, [](int x, int y) { return FramedPixel(x, y, core::kDefaultDpi); });
  const int dpi = SystemDpi();
  if (dpi != core::kDefaultDpi) {
    // The variant names a skin author writes: framed@1.5x.bmp, framed@2x.bmp.
    const wchar_t* variant = dpi == 192 ? L"framed@2x.bmp" : L"framed@1.5x.bmp";
    skin->Picture(variant, S(120), S(80),
                  [dpi](int x, int y) { return x == S(15) && y == S(75) ? kVariantMark : FramedPixel(x, y, dpi); });
  }
  skin->Picture(L"shaped.bmp", 100, 50, [](int, int) { return kPlate; });
  // A mask: the block (10, 6)-(90, 44) and a one-pixel notch column at x 50.
  skin->Picture(L"mask.bmp", 100, 50, [](int x, int y) {
    const bool block = x >= 10 && x < 90 && y >= 6 && y < 44 && x != 50;
    return block ? RGB(0, 0, 0) : RGB(255, 255, 255);
  });
  return skin;
}

COLORREF PixelOf(HBITMAP bitmap, int x, int y) {
  const SIZE size = BitmapSize(bitmap);
  CPixelCanvas canvas(size.cx, size.cy);
  CMemoryDC source(canvas.DC());
  CDCSelection selection(source, bitmap);
  ::BitBlt(canvas.DC(), 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
  return canvas.Pixel(x, y);
}

RECT ClientRectOf(HWND child) {
  RECT rect = {};
  ::GetWindowRect(child, &rect);
  ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

CRgn WindowRegion(HWND window) {
  CRgn region(::CreateRectRgn(0, 0, 0, 0));
  if (::GetWindowRgn(window, region) == ERROR) return CRgn();
  return region;
}

CRgn RectRegion(const RECT& r) { return CRgn(::CreateRectRgn(r.left, r.top, r.right, r.bottom)); }

using SetThreadDpiAwarenessContextFunction = HANDLE(WINAPI*)(HANDLE);
SetThreadDpiAwarenessContextFunction SetThreadAwareness() {
  return reinterpret_cast<SetThreadDpiAwarenessContextFunction>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
}
// DPI_AWARENESS_CONTEXT_UNAWARE
const HANDLE kUnaware = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-1));

}  // namespace

TEST(SkinAtDisplayScale, TheRunHasTheDpiItAskedFor) {
  const char* asked = std::getenv("TORVA_WINE_DPI");
  EXPECT_EQ(SystemDpi(), asked != nullptr ? std::atoi(asked) : core::kDefaultDpi);
  EXPECT_TRUE(::IsProcessDPIAware()) << "the test programs declare themselves DPI-aware";
}

TEST(SkinAtDisplayScale, FramedDialogGeometryHitZonesAndLimitsScale) {
  const auto skin = WriteSkin();
  ScaledDialog dialog;
  ASSERT_TRUE(dialog.Open(skin->file, L"Framed"));
  EXPECT_EQ(dialog.SkinDpi(), SystemDpi());

  // The frame's strips, and the smallest size the frame allows.
  EXPECT_EQ(dialog.Frame().LeftWidth(), S(10));
  EXPECT_EQ(dialog.Frame().TopHeight(), S(10));
  EXPECT_EQ(dialog.Frame().BottomHeight(), S(10));
  EXPECT_EQ(dialog.Frame().RightWidth(), S(10));
  const core::FrameSize minimum = core::MinimumFrameTrackSize(dialog.Frame());
  core::FrameMetrics atDefault;
  atDefault.top = core::CutTopStrip({120, 10, 20, 8, 0, 0}).strip;
  atDefault.left = core::CutLeftStrip({10, 60, 20, 8, 0, 0}, atDefault).strip;
  atDefault.bottom = core::CutBottomStrip({120, 10, 20, 8, 0, 0}, atDefault).strip;
  atDefault.right = core::CutRightStrip({10, 60, 20, 8, 0, 0}, atDefault).strip;
  const core::FrameSize minimumAtDefault = core::MinimumFrameTrackSize(atDefault);
  EXPECT_EQ(minimum.cx, S(minimumAtDefault.cx));
  EXPECT_EQ(minimum.cy, S(minimumAtDefault.cy));

  // The button where its line puts it, scaled; after a resize too.
  ASSERT_EQ(dialog.m_buttons.size(), 1u);
  const RECT expected = S(RECT{20, 20, 60, 44});
  EXPECT_TRUE(::EqualRect(&expected, &static_cast<const RECT&>(ClientRectOf(*dialog.m_buttons[0]))));
  dialog.SetWindowPos(nullptr, 0, 0, S(200), S(120), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT window = dialog.GetWindowRect();
  // The bottom-right corner zone is as wide and high as the scaled strips.
  const POINT corner = {window.right - S(10), window.bottom - S(10)};
  const auto hitTest = [&dialog](POINT p) { return dialog.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); };
  EXPECT_EQ(hitTest(corner), core::kHitBottomRight);
  // Inside the strips the frame leaves the point to the platform: the client area.
  const POINT inside = {window.right - S(10) - S(4), window.bottom - S(10) - S(4)};
  EXPECT_EQ(hitTest(inside), HTCLIENT);
  dialog.DestroyWindow();
}

TEST(SkinAtDisplayScale, TextIsSetInFontsOfTheDpi) {
  const auto skin = WriteSkin();
  ScaledDialog dialog;
  ASSERT_TRUE(dialog.Open(skin->file, L"Framed"));
  const int dpi = SystemDpi();
  LOGFONTW font = {};
  ASSERT_EQ(dialog.m_textItems.size(), 1u);
  ::GetObjectW(dialog.m_textItems[0]->font, sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -MulDiv(10, dpi, 72)) << "the text item's 10 points";
  const RECT item = S(RECT{12, 2, 102, 10});
  EXPECT_TRUE(::EqualRect(&item, &dialog.m_textItems[0]->rect));

  ASSERT_EQ(dialog.m_buttons.size(), 1u);
  const CFont* caption = GetSkinFont(dialog.m_buttons[0]->GetFontKey());
  ASSERT_NE(caption, nullptr);
  ::GetObjectW(caption->Handle(), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -MulDiv(12, dpi, 72)) << "the caption's 12 points";

  // A list box shows the system font (16 pixels high, 7 wide on average at
  // 96 DPI here), not squeezed: as much wider as it is taller.
  ASSERT_EQ(dialog.m_listBoxes.size(), 1u);
  HFONT listFont = dialog.m_listBoxes[0]->GetFont();
  if (listFont == nullptr) listFont = static_cast<HFONT>(::GetStockObject(SYSTEM_FONT));
  CClientDC list(*dialog.m_listBoxes[0]);
  CDCSelection selection(list, listFont);
  TEXTMETRICW metrics = {};
  ASSERT_TRUE(::GetTextMetricsW(list, &metrics));
  EXPECT_NEAR(metrics.tmHeight, S(16), 1) << "the list's font";
  EXPECT_GE(metrics.tmAveCharWidth, S(7) - 1) << "the list's font";

  ASSERT_EQ(dialog.m_labels.size(), 1u);
  const CFont* label = GetSkinFont(dialog.m_labels[0]->GetLabelFont());
  ASSERT_NE(label, nullptr);
  ::GetObjectW(label->Handle(), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -MulDiv(9, dpi, 72)) << "the label's 9 points";
  dialog.DestroyWindow();
}

TEST(SkinAtDisplayScale, PicturesComeSharpFromTheVariant) {
  const auto skin = WriteSkin();
  ScaledDialog dialog;
  ASSERT_TRUE(dialog.Open(skin->file, L"Framed"));
  const SIZE main = BitmapSize(dialog.MainImage());
  EXPECT_EQ(main.cx, S(120));
  EXPECT_EQ(main.cy, S(80));
  dialog.SetWindowPos(nullptr, 0, 0, S(120), S(80), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const CBitmap picture = CaptureWindow(dialog);
  ASSERT_FALSE(picture.IsNull());
  // The frame's edge is one exact step from border to inside.
  EXPECT_EQ(PixelOf(picture, S(10) - 1, S(30)), kBorder);
  EXPECT_EQ(PixelOf(picture, S(10), S(30)), kInside);
  if (SystemDpi() != core::kDefaultDpi) {
    EXPECT_EQ(PixelOf(picture, S(15), S(75)), kVariantMark) << "the variant's own pixel, not a blend";
  }
  dialog.DestroyWindow();
}

TEST(SkinAtDisplayScale, AMaskWithoutVariantKeepsItsShapeExactly) {
  const auto skin = WriteSkin();
  ScaledDialog dialog;
  ASSERT_TRUE(dialog.Open(skin->file, L"Shaped"));
  const RECT window = dialog.GetWindowRect();
  EXPECT_EQ(window.right - window.left, S(100));
  EXPECT_EQ(window.bottom - window.top, S(50));
  // The block and its notch, each edge where the scaled rectangles put it.
  CRgn expected = RectRegion(S(RECT{10, 6, 50, 44}));
  CRgn right = RectRegion(S(RECT{51, 6, 90, 44}));
  ::CombineRgn(expected, expected, right, RGN_OR);
  const CRgn region = WindowRegion(dialog);
  ASSERT_FALSE(region.IsNull());
  EXPECT_TRUE(::EqualRgn(region, expected));
  dialog.DestroyWindow();
}

TEST(SkinAtDisplayScale, AWindowThatIsNotDpiAwareSeesTheSkinAt96Dpi) {
  const SetThreadDpiAwarenessContextFunction setAwareness = SetThreadAwareness();
  if (setAwareness == nullptr) GTEST_SKIP() << "no per-thread DPI awareness on this system";
  const auto skin = WriteSkin();
  const HANDLE previous = setAwareness(kUnaware);
  ASSERT_NE(previous, nullptr);
  ScaledDialog framed, shaped;
  const bool opened = framed.Open(skin->file, L"Framed") && shaped.Open(skin->file, L"Shaped");
  setAwareness(previous);
  ASSERT_TRUE(opened);
  EXPECT_EQ(framed.SkinDpi(), core::kDefaultDpi);
  EXPECT_EQ(framed.Frame().LeftWidth(), 10);
  const RECT button = {20, 20, 60, 44};
  EXPECT_TRUE(::EqualRect(&button, &static_cast<const RECT&>(ClientRectOf(*framed.m_buttons[0]))));
  EXPECT_EQ(BitmapSize(framed.MainImage()).cx, 120);
  CRgn expected = RectRegion(RECT{10, 6, 50, 44});
  CRgn right = RectRegion(RECT{51, 6, 90, 44});
  ::CombineRgn(expected, expected, right, RGN_OR);
  EXPECT_TRUE(::EqualRgn(WindowRegion(shaped), expected));
  framed.DestroyWindow();
  shaped.DestroyWindow();
}

TEST(SkinAtDisplayScale, ADpiChangeLaysTheSkinOutAgain) {
  const auto skin = WriteSkin();
  ScaledDialog dialog;
  ASSERT_TRUE(dialog.Open(skin->file, L"Framed"));
  // As the platform announces a move to a monitor at 200 %.
  RECT suggested = {40, 30, 40 + 240, 30 + 160};
  dialog.SendMessage(CSkinDialog::kDpiChangedMessage, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(dialog.SkinDpi(), 192);
  EXPECT_EQ(dialog.Frame().LeftWidth(), 20);
  const RECT button = {40, 40, 120, 88};
  EXPECT_TRUE(::EqualRect(&button, &static_cast<const RECT&>(ClientRectOf(*dialog.m_buttons[0]))));
  const RECT window = dialog.GetWindowRect();
  EXPECT_TRUE(::EqualRect(&window, &suggested));
  // The text follows the window's DPI, not the screen's.
  LOGFONTW font = {};
  const CFont* caption = GetSkinFont(dialog.m_buttons[0]->GetFontKey());
  ASSERT_NE(caption, nullptr);
  ::GetObjectW(caption->Handle(), sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -MulDiv(12, 192, 72));
  ::GetObjectW(dialog.m_textItems[0]->font, sizeof(font), &font);
  EXPECT_EQ(font.lfHeight, -MulDiv(10, 192, 72));
  dialog.DestroyWindow();
}
