// Controls whose pictures are image-list parts chosen through enumerations,
// and labels whose marquee is off: what the builders hand each control.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "DialogTemplate.h"
#include "PixelCanvas.h"
#include "SkinDialogPartNames.h"
#include "SkinFixture.h"
#include "SkinIniFile.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

const DLGTEMPLATE* PopupTemplate() {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 150, 100, L"Parts");
  return layout.Get();
}

class PartsDialog : public CSkinDialog, public SkinDialogPartNames {
 public:
  PartsDialog() : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}
};

// The image list: a corner no part names, then four bar parts in colours of
// their own. A control that draws the picture's top-left corner shows kCorner.
constexpr COLORREF kCorner = RGB(250, 0, 250);
constexpr COLORREF kBarColours[4] = {RGB(10, 10, 10), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};
COLORREF PartsColour(int x, int) { return x < 20 ? kCorner : kBarColours[(x - 20) / 20]; }
constexpr COLORREF kMain = RGB(90, 60, 30);

const wchar_t kSkin[] =
    L"[SKININFO]\r\nImageList=parts.bmp\r\n"
    L"[IMAGELISTINFO]\r\n1=BAR0,20,0,20,10\r\n2=BAR1,40,0,20,10\r\n3=BAR2,60,0,20,10\r\n4=BAR3,80,0,20,10\r\n"
    L"[ENUMS]\r\n1=Bars,0,3,1,BAR0,BAR1,BAR2,BAR3\r\n2=Nothing,0,3,1,GONE0,GONE1,GONE2,GONE3\r\n"
    L"[Main]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
    L"[Main/PROGRESSINFO]\r\n"
    L"1=Chosen, , 10, 10, 100, 10, H, , Bars, 1, 0\r\n"
    L"2=Missing, , 10, 30, 100, 10, H, , Nothing, 1, 0\r\n"
    L"[Main/TEXTINFO]\r\n"
    L"1=Missing, Tahoma, 0, 0, 8, 0, 0, 0, 0, 10, 50, 40, 10, , , Nothing\r\n"
    L"2=Long, Tahoma, 0, 0, 8, 0x25, 0, 0, 0, 60, 50, 30, 12, A text far wider than its label, , , 0\r\n"
    L"[Main/COMBOBOXINFO]\r\n"
    L"1=Missing, 10, 70, 60, 14, group, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0,0,0, 0, Nothing, 0, 0, 40, 14\r\n";

struct PartsFixture : ::testing::Test {
  SkinFixture skin{kSkin};
  PartsDialog dialog;
  void SetUp() override {
    skin.Picture(L"main.bmp", 200, 120, [](int, int) { return kMain; });
    skin.Picture(L"parts.bmp", 100, 10, PartsColour);
    CurrentSkinFile().clear();  // the shared tables load from this skin
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.SetSkinFile(skin.file, L"Main");
    dialog.ApplySkin();
  }
  void TearDown() override { CurrentSkinFile().clear(); }
};

bool RectIs(const RECT& r, int left, int top, int right, int bottom) {
  return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}

}  // namespace

TEST_F(PartsFixture, ProgressEnumerationGivesBackgroundFillLimitAndThumbInThatOrder) {
  ASSERT_EQ(dialog.m_progressBars.size(), 2u);
  CSkinProgress& bar = *dialog.m_progressBars[0];
  // Slot 0 the background (value 0), slot 1 the limit bar (value 2), slot 2
  // the fill (value 1), slot 3 the thumb (value 3).
  EXPECT_TRUE(RectIs(bar.GetStateRect(0), 20, 0, 40, 10));
  EXPECT_TRUE(RectIs(bar.GetStateRect(1), 60, 0, 80, 10));
  EXPECT_TRUE(RectIs(bar.GetStateRect(2), 40, 0, 60, 10));
  EXPECT_TRUE(RectIs(bar.GetStateRect(3), 80, 0, 100, 10));

  bar.SetLimit(0);
  bar.SetPosition(50);
  const CBitmap picture = CaptureWindow(dialog);
  ASSERT_FALSE(picture.IsNull());
  // The thumb sits at the middle; left of it the fill, right of it the background.
  EXPECT_EQ(BitmapPixel(picture, 10 + 20, 15), kBarColours[1]) << DescribeColour(BitmapPixel(picture, 30, 15));
  EXPECT_EQ(BitmapPixel(picture, 10 + 90, 15), kBarColours[0]) << DescribeColour(BitmapPixel(picture, 100, 15));
}

TEST_F(PartsFixture, MissingImagePartsDrawNothing) {
  const CBitmap picture = CaptureWindow(dialog);
  ASSERT_FALSE(picture.IsNull());
  const struct {
    const char* what;
    RECT area;  // in the dialog
  } cases[] = {
      {"progress bar", {10, 30, 110, 40}},
      {"label background", {10, 50, 50, 60}},
      {"combo box", {10, 70, 70, 84}},
  };
  for (const auto& c : cases) {
    int corner = 0;
    for (int y = c.area.top; y < c.area.bottom; ++y) {
      for (int x = c.area.left; x < c.area.right; ++x) corner += BitmapPixel(picture, x, y) == kCorner;
    }
    EXPECT_EQ(corner, 0) << c.what << " shows the picture's top-left corner";
  }
}

TEST_F(PartsFixture, LabelWithoutMarqueeShowsItsWholeTextFromTheFirstPaint) {
  ASSERT_EQ(dialog.m_labels.size(), 2u);
  CSkinLabel& label = *dialog.m_labels[1];
  const std::wstring text = label.GetText();
  EXPECT_FALSE(label.IsMarqueeRunning());
  EXPECT_EQ(label.GetVisibleCount(), static_cast<int>(text.size())) << "no marquee frame";
  const CBitmap first = CaptureWindow(label);
  label.SetText(text);
  const CBitmap again = CaptureWindow(label);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 30; ++x) {
      ASSERT_EQ(BitmapPixel(first, x, y), BitmapPixel(again, x, y)) << "at " << x << "," << y;
    }
  }
}
