// A skinned dialog builds its controls from the control sections of its skin
// and refreshes them from the same lines: one fixture skin with every kind.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <ostream>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "PixelCanvas.h"
#include "SkinDialogPartNames.h"
#include "SkinFixture.h"
#include "SkinImageListManager.h"
#include "SkinIniFile.h"
#include "TestPaths.h"
#include "WindowCapture.h"

using namespace nsSkin;

inline bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
inline void PrintTo(const RECT& r, std::ostream* out) {
  *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

const DLGTEMPLATE* PopupTemplate() {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 150, 100, L"Built");
  return layout.Get();
}

// Texts come back bracketed, so a translated text shows.
class BuiltDialog : public CSkinDialog, public SkinDialogPartNames {
 public:
  BuiltDialog() : CSkinDialog(PopupTemplate()), SkinDialogPartNames(nsSkin::CSkinDialogAccess(*this)) {}
  bool Open(const std::wstring& skinFile, const wchar_t* section) {
    if (!Create(nullptr)) return false;
    SetSkinFile(skinFile, section);
    ApplySkin();
    return true;
  }
  void TranslateText(std::wstring& text, UINT) override {
    if (!text.empty()) text = L"[" + text + L"]";
  }
  std::wstring GetButtonTipSuffix(const std::wstring& name) override { return L" (" + name + L")"; }
  void OnSliderChanged(const std::wstring& name, int code, int position) override {
    events.push_back(L"slider " + name + L" " + std::to_wstring(code) + L" " + std::to_wstring(position));
  }
  void OnLabelClicked(const std::wstring& name) override { events.push_back(L"label " + name); }

  std::vector<std::wstring> events;
};

// The dialog's state pictures: blue tells them apart, red and green are the
// place in the picture.
COLORREF MainColour(int x, int y) { return RGB(x, y, 7); }
COLORREF OverColour(int x, int y) { return RGB(x, y, 77); }
COLORREF DownColour(int x, int y) { return RGB(x, y, 150); }
COLORREF DisabledColour(int x, int y) { return RGB(x, y, 220); }

// The image-list picture: named parts in colours of their own. Below row 20,
// 10 x 50 parts side by side (TRACK0-2, BAR0-3), red telling them apart.
COLORREF PartsColour(int x, int y) {
  if (y >= 20) return RGB(10 + (x / 10) * 20, y, 99);
  if (y >= 10) return RGB(1, 2, 3);
  if (x < 10) return RGB(200, 0, 0);    // THUMBN
  if (x < 20) return RGB(0, 200, 0);    // THUMBP
  if (x < 30) return RGB(200, 200, 0);  // THUMBH
  if (x < 40) return RGB(90, 90, 90);   // THUMBD
  if (x < 50) {                         // ROUND: red outside a 4 x 4 square
    return (x >= 43 && x < 47 && y >= 3 && y < 7) ? RGB(0, 0, 0) : RGB(255, 0, 0);
  }
  return RGB(0, 0, 150 + (x - 50));  // BACKPART for label backgrounds
}

const wchar_t kSkin[] =
    L"[SKININFO]\r\nImageList=parts.bmp\r\n"
    L"[IMAGELISTINFO]\r\n1=THUMBN,0,0,10,10\r\n2=THUMBP,10,0,10,10\r\n3=ThumbH,20,0,10,10\r\n4=THUMBD,30,0,10,10\r\n"
    L"5=ROUND,40,0,10,10\r\n6=BACKPART,50,0,40,10\r\n"
    L"7=TRACK0,0,20,10,50\r\n8=TRACK1,10,20,10,50\r\n9=TRACK2,20,20,10,50\r\n"
    L"10=BAR0,30,20,10,50\r\n11=BAR1,40,20,10,50\r\n12=BAR2,50,20,10,50\r\n13=BAR3,60,20,10,50\r\n"
    L"[ENUMS]\r\n1=Backs,0,0,1,backpart\r\n2=Tracks,0,2,1,TRACK0,TRACK1,TRACK2\r\n3=Bars,0,3,1,BAR0,BAR1,BAR2,BAR3\r\n"
    // Every field a value of its own: name, size, weight, face, underline,
    // italic, format, shadow, shadow colour, shadow offset, margins, four
    // text colours, hover offsets, pressed offsets.
    L"[FONTSINFO]\r\n1=Caption,9,700,Tahoma,1,1,36,1,5,6,7,1,2,1,2,3,4,10,20,30,40,50,60,70,80,90,100,110,120,"
    L"5,6,7,8,9,10,11,12\r\n"
    L"[Main]\r\nWindowtype=0\r\nMain=main.bmp\r\nOver=over.bmp\r\nDown=down.bmp\r\nDisabled=disabled.bmp\r\n"
    L"ButtonAlpha=1\r\n"
    L"[Main/BUTTONS]\r\n"
    L"1=play, 10, 10, 30, 10, groupPlay, True, , PlayLooks, PlayTips, Go, Caption, PlayCaps\r\n"
    L"2=stop, 50, 10, 30, 10, GROUPStop, true, ROUND\r\n"
    L"4=never, 90, 10, 30, 10, Never\r\n"
    L"[Main/TEXTINFO]\r\n"
    L"1=Title, Tahoma, 1, 1, 9, 0x25, 255, 255, 0, 10, 30, 80, 20, First\\nSecond, Tip, , \r\n"
    L"2=Plain, Tahoma, 0, 0, 8, 0, 0, 0, 0, 100, 30, 40, 10, Short, , Backs, 0\r\n"
    L"4=Third, Tahoma, 0, 0, 8, 0, 0, 0, 0, 150, 30, 40, 10, Third\r\n"
    L"x=not a key\r\n"
    L"[Main/TRACKBARINFO]\r\n"
    L"1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 10, 60, 100, 10, H, 50, Volume, 0, 100\r\n"
    L"2=balance, THUMBN, MISSING, THUMBH, THUMBD, 10, 75, 100, 10, h, 3, Balance, 0, 0\r\n"
    L"3=pan, THUMBN, THUMBP, THUMBH, THUMBD, 160, 45, 10, 50, V, 50, Pan, 20, 80, Tracks\r\n"
    L"[Main/PROGRESSINFO]\r\n"
    L"1=Seek, Position, 10, 90, 100, 6, H, ROUND, , 0, 0\r\n"
    L"2=Level, Level, 180, 45, 10, 50, h, , Bars, , 1\r\n"
    L"4=Never, Never, 10, 100, 100, 6, H\r\n"
    L"[Main/STRINGSINFO]\r\n1=Caption, 120, 90, 60, 14, 10, 700, 36, 30, 60, 110\r\n"
    L"[Main/EDITS]\r\n1=search, 10, 110, 80, 14, 0, 0, 255, hello, 0, , , 1\r\n"
    L"2=digits, 100, 110, 40, 14, 0, 0, 0, 42, 1, 7, 1, 0, 8\r\n"
    L"[Main/LISTBOXS]\r\n1=songs, 150, 100, 40, 18, 10, 20, 30, Songs\r\n"
    L"[Main/COMBOBOXINFO]\r\n"
    L"1=Genre, 10, 130, 60, 14, Genre, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18, 0, Jazz, , Rock\r\n"
    L"2=Search, 80, 130, 60, 14, groupFind, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18, 1, Backs, 2, 2, 50, 10, "
    L"One\r\n"
    L"[Short]\r\nWindowtype=0\r\nMain=main.bmp\r\n[Short/BUTTONS]\r\n1=b\r\n2=c, 0, 20, 30, 10, , , , , , Cap, "
    L"Nofont\r\n"
    L"[Short/TEXTINFO]\r\n1=l\r\n"
    L"[Short/TRACKBARINFO]\r\n1=s\r\n[Short/PROGRESSINFO]\r\n1=p\r\n[Short/STRINGSINFO]\r\n1=t\r\n";

struct BuildFixture : ::testing::Test {
  SkinFixture skin{kSkin};
  BuiltDialog dialog;
  void SetUp() override {
    skin.Picture(L"main.bmp", 200, 120, MainColour);
    skin.Picture(L"over.bmp", 200, 120, OverColour);
    skin.Picture(L"down.bmp", 200, 120, DownColour);
    skin.Picture(L"disabled.bmp", 200, 120, DisabledColour);
    skin.Picture(L"parts.bmp", 100, 70, PartsColour);
    CurrentSkinFile().clear();  // the shared tables load from this skin
    ASSERT_TRUE(dialog.Open(skin.file, L"Main"));
  }
};

RECT ChildRect(HWND child) {
  RECT rect = {};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::wstring ToolText(const CToolTipCtrl& tip, HWND control) {
  wchar_t text[256] = {};
  TTTOOLINFOW info = {};
  info.cbSize = sizeof(info);
  info.hwnd = control;
  info.uId = 1;
  info.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
  return text;
}

std::wstring WindowText(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

}  // namespace

TEST_F(BuildFixture, ButtonsFromTheirLines) {
  // Keys 1, 2 and 4: reading stops at the first missing key.
  ASSERT_EQ(dialog.m_buttons.size(), 2u);
  const CSkinButton& play = *dialog.m_buttons[0];
  const CSkinButton& stop = *dialog.m_buttons[1];
  EXPECT_EQ(play.m_name, L"PLAY");
  EXPECT_EQ(stop.m_index, 1);
  EXPECT_EQ(ChildRect(play), (RECT{10, 10, 40, 20}));
  // The "group" prefix in either case; "True" checks and latches, "true" does not.
  EXPECT_TRUE(play.m_group);
  EXPECT_TRUE(stop.m_group);
  EXPECT_TRUE(play.GetChecked() && play.IsLatched());
  EXPECT_FALSE(stop.GetChecked() || stop.IsLatched());
  EXPECT_EQ(ToolText(dialog.m_toolTip, play), L"[Play] (PLAY)");
  EXPECT_EQ(play.m_imageEnumName, L"PlayLooks");
  EXPECT_EQ(play.m_tipEnumName, L"PlayTips");
  EXPECT_EQ(play.m_captionEnumName, L"PlayCaps");
  // Caption translated, with every field of its font entry.
  EXPECT_EQ(WindowText(play), L"[Go]");
  const SkinFontKey& font = play.GetFontKey();
  EXPECT_EQ(font.SizePoints(), 9);
  EXPECT_EQ(font.Weight(), 700);
  EXPECT_EQ(font.faceName, L"Tahoma");
  EXPECT_TRUE(font.Underline());
  EXPECT_TRUE(font.Italic());
  EXPECT_EQ(play.GetTextFormat(), 36u) << "not the default";
  EXPECT_TRUE(play.HasShadow());
  EXPECT_EQ(play.GetTextColor(CBitmapBtn::kShadowText), RGB(5, 6, 7));
  EXPECT_EQ(play.GetShadowOffset().x, 1);
  EXPECT_EQ(play.GetShadowOffset().y, 2);
  EXPECT_EQ(play.GetTextMargins(), (RECT{1, 2, 3, 4}));
  EXPECT_EQ(play.GetTextColor(CBitmapBtn::kNormalText), RGB(10, 20, 30));
  EXPECT_EQ(play.GetTextColor(CBitmapBtn::kHoverText), RGB(40, 50, 60));
  EXPECT_EQ(play.GetTextColor(CBitmapBtn::kPressedText), RGB(70, 80, 90));
  EXPECT_EQ(play.GetTextColor(CBitmapBtn::kDisabledText), RGB(100, 110, 120));
  EXPECT_EQ(play.GetHoverTextOffsets(), (RECT{5, 6, 7, 8}));
  EXPECT_EQ(play.GetPressedTextOffsets(), (RECT{9, 10, 11, 12}));
  EXPECT_EQ(WindowText(stop), L"");
  // "ButtonAlpha=1": cross-fades.
  EXPECT_TRUE(play.IsFadeEnabled());
  EXPECT_TRUE(stop.IsFadeEnabled());
  // The state images are the dialog's Main, Over, Down and Disabled, each at
  // the button's rectangle.
  const HBITMAP states[] = {dialog.MainImage(), dialog.OverImage(), dialog.DownImage(), dialog.DisabledImage()};
  for (int state = 0; state < 4; ++state) {
    EXPECT_EQ(stop.GetStateImage(state), states[state]) << "state " << state;
    EXPECT_EQ(stop.GetStateRect(state), (RECT{50, 10, 80, 20})) << "state " << state;
  }
  EXPECT_NE(dialog.OverImage(), dialog.MainImage()) << "the skin has its own Over picture";
  // A region from the image-list part: the non-red square.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  ASSERT_EQ(GetWindowRgn(stop, region), SIMPLEREGION);
  RECT box = {};
  GetRgnBox(region, &box);
  DeleteObject(region);
  EXPECT_EQ(box, (RECT{3, 3, 7, 7}));
}

TEST_F(BuildFixture, LabelsAndTextItems) {
  // Keys 1 to N, N the four lines: key 3 is missing, key 4 is read, and the
  // third label's index is its place in the list.
  ASSERT_EQ(dialog.m_labels.size(), 3u);
  const CSkinLabel& title = *dialog.m_labels[0];
  EXPECT_EQ(title.m_name, L"Title");
  EXPECT_EQ(title.GetText(), L"[First\nSecond]");
  EXPECT_EQ(dialog.m_labels[2]->m_name, L"Third");
  EXPECT_EQ(dialog.m_labels[2]->m_index, 2);
  dialog.OnLabelClickedAt(2);
  ASSERT_EQ(dialog.events.size(), 1u);
  EXPECT_EQ(dialog.events[0], L"label Third");
  // Colour, format and font of the line; an empty marquee field turns the
  // marquee on, "0" off.
  for (int colour = 0; colour < CBitmapBtn::kTextColourCount; ++colour) {
    EXPECT_EQ(title.GetTextColor(static_cast<CBitmapBtn::TextColour>(colour)), RGB(255, 255, 0)) << "colour " << colour;
  }
  EXPECT_EQ(title.GetTextFormat(), 0x25u);
  EXPECT_EQ(title.GetLabelFont().faceName, L"Tahoma");
  EXPECT_EQ(title.GetLabelFont().Weight(), 700);
  EXPECT_TRUE(title.GetLabelFont().Italic());
  EXPECT_FALSE(title.GetLabelFont().Underline());
  EXPECT_EQ(title.GetLabelFont().SizePoints(), 9);
  EXPECT_TRUE(title.IsMarqueeOn());
  const CSkinLabel& plain = *dialog.m_labels[1];
  EXPECT_EQ(ChildRect(plain), (RECT{100, 30, 140, 40}));
  EXPECT_EQ(plain.GetLabelFont().Weight(), 400);
  EXPECT_FALSE(plain.GetLabelFont().Italic());
  EXPECT_EQ(plain.GetLabelFont().SizePoints(), 8);
  EXPECT_EQ(plain.GetTextFormat(), 0u);
  EXPECT_EQ(plain.GetTextColor(CBitmapBtn::kNormalText), RGB(0, 0, 0));
  EXPECT_FALSE(plain.IsMarqueeOn());

  ASSERT_EQ(dialog.m_textItems.size(), 1u);
  EXPECT_EQ(dialog.m_textItems[0]->text, L"[Caption]");
  EXPECT_EQ(dialog.m_textItems[0]->sourceText, L"Caption");
  EXPECT_EQ(dialog.m_textItems[0]->format, 36u);
}

TEST_F(BuildFixture, SlidersAndProgressBars) {
  ASSERT_EQ(dialog.m_sliders.size(), 3u);
  const CSkinSlider& volume = *dialog.m_sliders[0];
  EXPECT_EQ(volume.m_name, L"VOLUME");
  EXPECT_EQ(volume.GetRangeMin(), 0);
  EXPECT_EQ(volume.GetRangeMax(), 100);
  EXPECT_EQ(volume.GetPos(), 50);
  EXPECT_EQ(volume.GetStyle() & TBS_VERT, 0u) << "\"H\": horizontal";
  EXPECT_EQ(volume.GetThumbSize().cx, 9) << "thumb copies are one pixel smaller";
  // Any other orientation is vertical; the range runs from the line's minimum.
  const CSkinSlider& pan = *dialog.m_sliders[2];
  EXPECT_NE(pan.GetStyle() & TBS_VERT, 0u);
  EXPECT_EQ(pan.GetRangeMin(), 20);
  EXPECT_EQ(pan.GetRangeMax(), 80);
  EXPECT_EQ(pan.GetPos(), 50);
  // A range maximum of 0 leaves the range as created; a thumb part missing
  // leaves the slider without pictures, listed under its own index.
  const CSkinSlider& balance = *dialog.m_sliders[1];
  EXPECT_EQ(balance.m_index, 1);
  EXPECT_EQ(balance.GetThumbSize().cx, 0);
  EXPECT_EQ(balance.GetRangeMax(), 100);
  dialog.OnSliderChangedAt(1, 4, 3);
  ASSERT_EQ(dialog.events.size(), 1u);
  EXPECT_EQ(dialog.events[0], L"slider BALANCE 4 3");

  // Progress bars: keys 1, 2 and 4 in a section of three lines: key 4 is
  // never read.
  ASSERT_EQ(dialog.m_progressBars.size(), 2u);
  const CSkinProgress& seek = *dialog.m_progressBars[0];
  EXPECT_EQ(seek.m_name, L"Seek");
  EXPECT_TRUE(seek.IsHorizontal());
  EXPECT_TRUE(seek.IsSeekable()) << "field 11 is 0";
  EXPECT_FALSE(seek.NotifiesWhileDragging()) << "field 10 begins with 0";
  EXPECT_EQ(ToolText(dialog.m_toolTip, seek), L"[Position]");
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(seek, region), SIMPLEREGION);
  DeleteObject(region);
  // Without an enumeration: background Main, limit bar Over, fill Down, no thumb.
  const HBITMAP slots[] = {dialog.MainImage(), dialog.OverImage(), dialog.DownImage(), nullptr};
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(seek.GetStateImage(slot), slots[slot]) << "slot " << slot;
  EXPECT_EQ(seek.GetStateRect(2), (RECT{10, 90, 110, 96}));

  const CSkinProgress& level = *dialog.m_progressBars[1];
  EXPECT_EQ(level.m_name, L"Level");
  EXPECT_FALSE(level.IsHorizontal()) << "only an upper-case \"H\" is horizontal";
  EXPECT_FALSE(level.IsSeekable()) << "field 11 is 1";
  EXPECT_TRUE(level.NotifiesWhileDragging());
  EXPECT_EQ(ToolText(dialog.m_toolTip, level), L"[Level]");
}

TEST_F(BuildFixture, SliderTracksFromTheDialogOrAnEnumeration) {
  const struct {
    const char* what;
    int slider;
    int packedMarks;       // marks A and B set with the position
    POINT filled, beyond;  // a point left and one right of the position
    COLORREF filledColour, trackColour, rangeColour;
  } cases[] = {
      // Track Main, filled track Down, range Over, at the slider's rectangle.
      {"the dialog's pictures",
       0,
       (60 << 24) | (90 << 16),
       {20, 5},
       {80, 5},
       DownColour(30, 65),
       MainColour(90, 65),
       OverColour(90, 65)},
      // The enumeration's parts for values 0, 1 and 2, from their top-left.
      {"the enumeration's parts",
       2,
       (30 << 24) | (60 << 16),
       {2, 5},
       {8, 5},
       PartsColour(12, 25),
       PartsColour(8, 25),
       PartsColour(28, 25)},
  };
  for (const auto& c : cases) {
    CSkinSlider& slider = *dialog.m_sliders[c.slider];
    RECT client = {};
    GetClientRect(slider, &client);
    CPixelCanvas canvas(client.right, client.bottom, RGB(1, 1, 1));
    slider.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    EXPECT_EQ(DescribeColour(canvas.Pixel(c.filled.x, c.filled.y)), DescribeColour(c.filledColour)) << c.what;
    EXPECT_EQ(DescribeColour(canvas.Pixel(c.beyond.x, c.beyond.y)), DescribeColour(c.trackColour)) << c.what;
    slider.SetPosition(c.packedMarks | 50);
    ASSERT_EQ(slider.GetPos(), 50) << c.what;
    slider.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
    EXPECT_EQ(DescribeColour(canvas.Pixel(c.beyond.x, c.beyond.y)), DescribeColour(c.rangeColour))
        << c.what << ": the marked range";
  }
}

// The enumeration names the bar's parts for suffixes 0 to 3: background,
// fill, limit bar and thumb, all from the image-list picture.
TEST_F(BuildFixture, ProgressImagesFromAnEnumeration) {
  const CSkinProgress& level = *dialog.m_progressBars[1];
  RECT part = {};
  const HBITMAP picture = SkinImageList().GetImagePart(L"BAR0", &part);
  ASSERT_NE(picture, nullptr);
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(level.GetStateImage(slot), picture) << "slot " << slot;
  EXPECT_EQ(level.GetStateRect(CBitmapProgress::kBackgroundSlot), (RECT{30, 20, 40, 70})) << "BAR0";
  EXPECT_EQ(level.GetStateRect(CBitmapProgress::kThumbSlot), (RECT{60, 20, 70, 70})) << "BAR3";
  EXPECT_EQ(level.GetStateRect(CBitmapProgress::kFillSlot), (RECT{40, 20, 50, 70})) << "BAR1";
  EXPECT_EQ(level.GetStateRect(CBitmapProgress::kLimitSlot), (RECT{50, 20, 60, 70})) << "BAR2";
}

TEST_F(BuildFixture, EditListAndComboBoxes) {
  ASSERT_EQ(dialog.m_edits.size(), 2u);
  const CSkinEdit& search = *dialog.m_edits[0];
  EXPECT_EQ(search.m_name, L"SEARCH");
  EXPECT_EQ(search.GetWindowText(), L"hello");
  EXPECT_EQ(search.m_skinOption, 1) << "an empty field is 1";
  EXPECT_EQ(search.GetEditTextColor(), RGB(0, 0, 255));
  // Field 12 empty and field 13 is 1: a password edit box.
  EXPECT_NE(search.GetStyle() & ES_PASSWORD, 0u);
  EXPECT_EQ(search.GetStyle() & ES_NUMBER, 0u);
  EXPECT_EQ(search.GetStyle() & ES_READONLY, 0u);
  EXPECT_NE(search.GetStyle() & ES_AUTOHSCROLL, 0u);
  EXPECT_EQ(search.GetStyle() & ES_UPPERCASE, 0u);
  const CSkinEdit& digits = *dialog.m_edits[1];
  EXPECT_NE(digits.GetStyle() & ES_READONLY, 0u);
  EXPECT_NE(digits.GetStyle() & ES_NUMBER, 0u);
  EXPECT_EQ(digits.GetStyle() & ES_PASSWORD, 0u);
  EXPECT_NE(digits.GetStyle() & ES_UPPERCASE, 0u) << "field 14: further style bits";
  EXPECT_EQ(digits.m_skinOption, 7);

  ASSERT_EQ(dialog.m_listBoxes.size(), 1u);
  EXPECT_EQ(dialog.m_listBoxes[0]->m_name, L"SONGS");
  EXPECT_EQ(dialog.m_listBoxes[0]->GetListTextColor(), RGB(10, 20, 30));
  EXPECT_NE(dialog.m_listBoxes[0]->GetStyle() & LBS_SORT, 0u);

  ASSERT_EQ(dialog.m_comboBoxes.size(), 2u);
  const CSkinComboBox& genre = *dialog.m_comboBoxes[0];
  EXPECT_EQ(genre.m_name, L"Genre");
  EXPECT_EQ(genre.GetItems(), std::vector<std::wstring>{L"[Jazz]"}) << "the items end at the first empty field";
  EXPECT_EQ(genre.GetEdit(), nullptr) << "without the group prefix: a plain list";
  EXPECT_FALSE(genre.IsListTranslucent());
  EXPECT_EQ(ToolText(dialog.m_toolTip, genre), L"[Genre]");
  // The six colours: the caption's, then the list's text, background,
  // highlighted text, highlight background and border.
  for (int state = CBitmapBtn::kNormalText; state <= CBitmapBtn::kPressedText; ++state) {
    EXPECT_EQ(genre.GetTextColor(static_cast<CBitmapBtn::TextColour>(state)), RGB(1, 2, 3)) << "caption " << state;
  }
  const CSkinListPopup::Colours& list = genre.GetListColours();
  EXPECT_EQ(list.text, RGB(4, 5, 6));
  EXPECT_EQ(list.background, RGB(7, 8, 9));
  EXPECT_EQ(list.highlightText, RGB(10, 11, 12));
  EXPECT_EQ(list.highlightBackground, RGB(13, 14, 15));
  EXPECT_EQ(list.border, RGB(16, 17, 18));
  // Without the group prefix, the dialog's four state pictures in order.
  const HBITMAP states[] = {dialog.MainImage(), dialog.OverImage(), dialog.DownImage(), dialog.DisabledImage()};
  for (int state = 0; state < 4; ++state) EXPECT_EQ(genre.GetStateImage(state), states[state]) << "state " << state;
  // The dialog's font: the caption's font and the window's.
  const HFONT dialogFont = dialog.GetFont();
  ASSERT_NE(dialogFont, nullptr);
  LOGFONTW font = {};
  GetObjectW(dialogFont, sizeof(font), &font);
  EXPECT_EQ(genre.GetFontKey().faceName, font.lfFaceName);
  EXPECT_EQ(genre.GetFontKey().attributes, SkinFontKeyFromLogFont(font).attributes);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(genre, WM_GETFONT, 0, 0)), dialogFont);

  const CSkinComboBox& find = *dialog.m_comboBoxes[1];
  ASSERT_NE(find.GetEdit(), nullptr) << "the group prefix makes an editable combo box";
  EXPECT_TRUE(find.IsListTranslucent());
  EXPECT_EQ(ToolText(dialog.m_toolTip, find), L"[Find]");
  EXPECT_EQ(find.GetStateRect(0).left, 50) << "images from the enumeration's image-list parts";
  // The edit takes the rectangle of fields 27-30 and the dialog's font.
  EXPECT_EQ(ChildRect(*find.GetEdit()), (RECT{2, 2, 52, 12}));
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(*find.GetEdit(), WM_GETFONT, 0, 0)), dialogFont);
}

TEST_F(BuildFixture, CapturedDialogShowsTheSkinnedControls) {
  const CBitmap picture = CaptureWindow(dialog);
  ASSERT_FALSE(picture.IsNull());
  // The button shows Main at its rectangle, inside its region only.
  EXPECT_EQ(BitmapPixel(picture, 54, 14), MainColour(54, 14)) << DescribeColour(BitmapPixel(picture, 54, 14));
  EXPECT_NE(BitmapPixel(picture, 51, 11), MainColour(51, 11)) << "outside the button's region";
  // The slider's thumb at position 50 of 0-100 is the skin's red thumb.
  const CSkinSlider& volume = *dialog.m_sliders[0];
  const RECT thumb = volume.GetThumbRect();
  const POINT middle = {10 + (thumb.left + thumb.right) / 2, 60 + (thumb.top + thumb.bottom) / 2};
  EXPECT_EQ(BitmapPixel(picture, middle.x, middle.y), RGB(200, 0, 0))
      << "thumb at " << middle.x << "," << middle.y << ": " << DescribeColour(BitmapPixel(picture, middle.x, middle.y));
  // The label "Plain" draws from the image-list part named by its enumeration.
  EXPECT_EQ(BitmapPixel(picture, 139, 39), RGB(0, 0, 189)) << DescribeColour(BitmapPixel(picture, 139, 39));
}

TEST_F(BuildFixture, ApplyingAgainReplacesControlsAndTheirTooltips) {
  const int tools = dialog.m_toolTip.GetToolCount();
  EXPECT_EQ(tools, 2 + 3 + 2 + 2)
      << "buttons, sliders, progress bars, combo boxes (labels, edit and list boxes get theirs on refresh)";
  dialog.ApplySkin();
  EXPECT_EQ(dialog.m_toolTip.GetToolCount(), tools);
  EXPECT_EQ(dialog.m_buttons.size(), 2u);
}

TEST_F(BuildFixture, RefreshMovesAndRetranslatesWithoutRebuilding) {
  CSkinButton& play = *dialog.m_buttons[0];
  const HWND button = play;
  const HWND label = *dialog.m_labels[0];
  std::wstring ini = kSkin;
  const auto replace = [&ini](const std::wstring& from, const std::wstring& to) {
    ini.replace(ini.find(from), from.size(), to);
  };
  replace(L"1=play, 10, 10, 30, 10, groupPlay", L"1=play, 12, 14, 30, 10, groupPlay again");
  replace(L"First\\nSecond, Tip", L"Changed, New tip");
  replace(L"1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 10, 60", L"1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 20, 62");
  replace(L"1=Seek, Position,", L"1=Seek, Place,");
  replace(L"0, 0, 255, hello,", L"0, 0, 255, Find a song,");
  replace(L"10, 20, 30, Songs", L"10, 20, 30, Tunes");
  replace(L"2=Search, 80, 130, 60, 14, groupFind,", L"2=Search, 80, 130, 60, 14, GroupLook up,");
  WriteTextFile(skin.file, ini);
  dialog.m_textItems[0]->text = L"stale";

  dialog.RefreshSkin(L"Main");
  ASSERT_EQ(dialog.m_buttons.size(), 2u);
  EXPECT_EQ(static_cast<HWND>(*dialog.m_buttons[0]), button) << "the same window";
  EXPECT_EQ(ChildRect(button), (RECT{12, 14, 42, 24}));
  EXPECT_TRUE(play.GetChecked()) << "the button keeps its state";
  EXPECT_EQ(ToolText(dialog.m_toolTip, button), L"[Play again] (PLAY)") << "with the suffix creation gives it";
  EXPECT_EQ(static_cast<HWND>(*dialog.m_labels[0]), label);
  EXPECT_EQ(dialog.m_labels[0]->GetText(), L"[Changed]");
  EXPECT_EQ(ToolText(dialog.m_toolTip, label), L"[New tip]");
  EXPECT_EQ(ChildRect(*dialog.m_sliders[0]), (RECT{20, 62, 120, 72}));
  EXPECT_EQ(dialog.m_textItems[0]->text, L"[Caption]");
  // Progress bars, edit, list and combo boxes take only a new tooltip; edit
  // and list boxes from field 9, combo boxes without the "group" prefix.
  EXPECT_EQ(ToolText(dialog.m_toolTip, *dialog.m_progressBars[0]), L"[Place]");
  EXPECT_EQ(ToolText(dialog.m_toolTip, *dialog.m_edits[0]), L"[Find a song]");
  EXPECT_EQ(dialog.m_edits[0]->GetWindowText(), L"hello") << "the text stays";
  EXPECT_EQ(ToolText(dialog.m_toolTip, *dialog.m_listBoxes[0]), L"[Tunes]");
  EXPECT_EQ(ToolText(dialog.m_toolTip, *dialog.m_comboBoxes[1]), L"[Look up]");
  EXPECT_EQ(ToolText(dialog.m_toolTip, *dialog.m_comboBoxes[0]), L"[Genre]");
}

TEST(SkinControlBuild, LinesWithTooFewFieldsGiveDefaults) {
  SkinFixture skin(kSkin);
  skin.Picture(L"main.bmp", 200, 120, MainColour);
  BuiltDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Short"));
  ASSERT_EQ(dialog.m_buttons.size(), 2u);
  EXPECT_EQ(dialog.m_buttons[0]->m_name, L"B");
  EXPECT_EQ(ChildRect(*dialog.m_buttons[0]), (RECT{0, 0, 0, 0}));
  EXPECT_FALSE(dialog.m_buttons[0]->GetChecked());
  EXPECT_FALSE(dialog.m_buttons[0]->IsFadeEnabled()) << "no \"ButtonAlpha\"";
  // A font name that is not in the font table leaves the caption's attributes
  // at the button's defaults.
  const CSkinButton& captioned = *dialog.m_buttons[1];
  EXPECT_EQ(WindowText(captioned), L"[Cap]");
  EXPECT_EQ(captioned.GetTextColor(CBitmapBtn::kNormalText), GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(captioned.GetTextColor(CBitmapBtn::kDisabledText), GetSysColor(COLOR_GRAYTEXT));
  EXPECT_EQ(captioned.GetTextFormat(), CBitmapBtn::kDefaultTextFormat);
  EXPECT_EQ(captioned.GetFontKey().SizePoints(), 0);
  EXPECT_FALSE(captioned.HasShadow());
  ASSERT_EQ(dialog.m_labels.size(), 1u);
  EXPECT_EQ(dialog.m_labels[0]->GetText(), L"");
  ASSERT_EQ(dialog.m_sliders.size(), 1u);
  ASSERT_EQ(dialog.m_progressBars.size(), 1u);
  EXPECT_FALSE(dialog.m_progressBars[0]->IsHorizontal());
  ASSERT_EQ(dialog.m_textItems.size(), 1u);
  EXPECT_EQ(dialog.m_textItems[0]->text, L"[t]");
  // No edit, list or combo box section: none of those controls.
  EXPECT_TRUE(dialog.m_edits.empty());
  EXPECT_TRUE(dialog.m_listBoxes.empty());
  EXPECT_TRUE(dialog.m_comboBoxes.empty());
}

// A box to type in ("group") whose line names no picture enumeration is
// drawn from the dialog's pictures at its rectangle, as a plain one is.
TEST(SkinControlBuild, AnEditableComboBoxWithoutPictureEnumerationTakesTheDialogsPictures) {
  SkinFixture skin(
      L"[Main]\r\nWindowtype=0\r\nMain=main.bmp\r\nOver=over.bmp\r\nDown=down.bmp\r\nDisabled=disabled.bmp\r\n"
      L"[Main/COMBOBOXINFO]\r\n1=Find, 80, 30, 60, 14, groupFind, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, "
      L"16,17,18, 0, , 2, 2, 40, 10, One\r\n");
  skin.Picture(L"main.bmp", 200, 120, MainColour);
  skin.Picture(L"over.bmp", 200, 120, OverColour);
  skin.Picture(L"down.bmp", 200, 120, DownColour);
  skin.Picture(L"disabled.bmp", 200, 120, DisabledColour);
  CurrentSkinFile().clear();
  BuiltDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Main"));
  ASSERT_EQ(dialog.m_comboBoxes.size(), 1u);
  const CSkinComboBox& find = *dialog.m_comboBoxes[0];
  ASSERT_NE(find.GetEdit(), nullptr);
  const HBITMAP states[] = {dialog.MainImage(), dialog.OverImage(), dialog.DownImage(), dialog.DisabledImage()};
  for (int state = 0; state < 4; ++state) {
    EXPECT_EQ(find.GetStateImage(state), states[state]) << "state " << state;
    EXPECT_EQ(find.GetStateRect(state), (RECT{80, 30, 140, 44})) << "state " << state;
  }
  EXPECT_EQ(ChildRect(*find.GetEdit()), (RECT{2, 2, 42, 12})) << "the typing field where the line puts it";
  // Its picture beside the typing field: Main at the box's place.
  CPixelCanvas canvas(60, 14);
  SendMessageW(find, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.DC()), PRF_CLIENT);
  EXPECT_EQ(DescribeColour(canvas.Pixel(55, 7)), DescribeColour(MainColour(80 + 55, 30 + 7)));
}
