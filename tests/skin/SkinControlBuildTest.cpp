// A skinned dialog builds its controls from the control sections of its skin
// and refreshes them from the same lines: one fixture skin with every kind.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <ostream>
#include <string>
#include <vector>

#include <oleacc.h>

#include "DialogTemplate.h"
#include "PixelCanvas.h"
#include "SkinDialogPartNames.h"
#include "SkinFixture.h"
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
  BuiltDialog() : CSkinDialog(PopupTemplate()), SkinDialogPartNames(Parts()) {}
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

COLORREF MainColour(int x, int y) { return RGB(x, y, 7); }

// The image-list picture: named parts in colours of their own.
COLORREF PartsColour(int x, int y) {
  if (y >= 10) return RGB(1, 2, 3);
  if (x < 10) return RGB(200, 0, 0);      // THUMBN
  if (x < 20) return RGB(0, 200, 0);      // THUMBP
  if (x < 30) return RGB(200, 200, 0);    // THUMBH
  if (x < 40) return RGB(90, 90, 90);     // THUMBD
  if (x < 50) {                           // ROUND: red outside a 4 x 4 square
    return (x >= 43 && x < 47 && y >= 3 && y < 7) ? RGB(0, 0, 0) : RGB(255, 0, 0);
  }
  return RGB(0, 0, 150 + (x - 50));       // BACKPART for label backgrounds
}

const wchar_t kSkin[] =
    L"[SKININFO]\r\nImageList=parts.bmp\r\n"
    L"[IMAGELISTINFO]\r\n1=THUMBN,0,0,10,10\r\n2=THUMBP,10,0,10,10\r\n3=ThumbH,20,0,10,10\r\n4=THUMBD,30,0,10,10\r\n"
    L"5=ROUND,40,0,10,10\r\n6=BACKPART,50,0,40,10\r\n"
    L"[ENUMS]\r\n1=Backs,0,0,1,backpart\r\n"
    L"[FONTSINFO]\r\n1=Caption,9,700,Tahoma,0,0,37,0,0,0,0,0,0,1,2,3,4,10,20,30,40,50,60,70,80,90,100,110,120\r\n"
    L"[Main]\r\nWindowtype=0\r\nMain=main.bmp\r\nButtonAlpha=1\r\n"
    L"[Main/BUTTONS]\r\n"
    L"1=play, 10, 10, 30, 10, groupPlay, True, , PlayLooks, PlayTips, Go, Caption, PlayCaps\r\n"
    L"2=stop, 50, 10, 30, 10, GROUPStop, true, ROUND\r\n"
    L"4=never, 90, 10, 30, 10, Never\r\n"
    L"[Main/TEXTINFO]\r\n"
    L"1=Title, Tahoma, 1, 0, 9, 0x25, 255, 255, 0, 10, 30, 80, 20, First\\nSecond, Tip, , \r\n"
    L"2=Plain, Tahoma, 0, 0, 8, 0, 0, 0, 0, 100, 30, 40, 10, Short, , Backs, 0\r\n"
    L"4=Third, Tahoma, 0, 0, 8, 0, 0, 0, 0, 150, 30, 40, 10, Third\r\n"
    L"x=not a key\r\n"
    L"[Main/TRACKBARINFO]\r\n"
    L"1=volume, THUMBN, THUMBP, THUMBH, THUMBD, 10, 60, 100, 10, H, 50, Volume, 0, 100\r\n"
    L"2=balance, THUMBN, MISSING, THUMBH, THUMBD, 10, 75, 100, 10, h, 3, Balance, 0, 0\r\n"
    L"[Main/PROGRESSINFO]\r\n"
    L"1=Seek, Position, 10, 90, 100, 6, H, ROUND, , 0, 0\r\n"
    L"3=Never, Never, 10, 100, 100, 6, H\r\n"
    L"[Main/STRINGSINFO]\r\n1=Caption, 120, 90, 60, 14, 10, 700, 36, 30, 60, 110\r\n"
    L"[Main/EDITS]\r\n1=search, 10, 110, 80, 14, 0, 0, 255, hello, 0, , , 1\r\n"
    L"2=digits, 100, 110, 40, 14, 0, 0, 0, 42, 1, 7, 1\r\n"
    L"[Main/LISTBOXS]\r\n1=songs, 150, 100, 40, 18, 10, 20, 30, Songs\r\n"
    L"[Main/COMBOBOXINFO]\r\n"
    L"1=Genre, 10, 130, 60, 14, Genre, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18, 0, Jazz, , Rock\r\n"
    L"2=Search, 80, 130, 60, 14, groupFind, 1,2,3, 4,5,6, 7,8,9, 10,11,12, 13,14,15, 16,17,18, 1, Backs, 2, 2, 50, 10, One\r\n"
    L"[Short]\r\nWindowtype=0\r\nMain=main.bmp\r\n[Short/BUTTONS]\r\n1=b\r\n[Short/TEXTINFO]\r\n1=l\r\n"
    L"[Short/TRACKBARINFO]\r\n1=s\r\n[Short/PROGRESSINFO]\r\n1=p\r\n[Short/STRINGSINFO]\r\n1=t\r\n";

struct BuildFixture : ::testing::Test {
  SkinFixture skin{kSkin};
  BuiltDialog dialog;
  void SetUp() override {
    skin.Picture(L"main.bmp", 200, 120, MainColour);
    skin.Picture(L"parts.bmp", 100, 20, PartsColour);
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
  // Caption translated, with the font entry's format and colours.
  EXPECT_EQ(WindowText(play), L"[Go]");
  EXPECT_EQ(play.GetFontKey().SizePoints(), 9);
  EXPECT_EQ(WindowText(stop), L"");
  // The state images are the dialog's, at the button's rectangle.
  EXPECT_EQ(play.GetStateImage(0), dialog.MainImage());
  EXPECT_EQ(play.GetStateImage(1), dialog.MainImage()) << "no Over image: Main";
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
  // An empty marquee field turns the marquee on; "0" off.
  const CSkinLabel& plain = *dialog.m_labels[1];
  EXPECT_EQ(ChildRect(plain), (RECT{100, 30, 140, 40}));

  ASSERT_EQ(dialog.m_textItems.size(), 1u);
  EXPECT_EQ(dialog.m_textItems[0]->text, L"[Caption]");
  EXPECT_EQ(dialog.m_textItems[0]->sourceText, L"Caption");
  EXPECT_EQ(dialog.m_textItems[0]->format, 36u);
}

TEST_F(BuildFixture, SlidersAndProgressBars) {
  ASSERT_EQ(dialog.m_sliders.size(), 2u);
  const CSkinSlider& volume = *dialog.m_sliders[0];
  EXPECT_EQ(volume.m_name, L"VOLUME");
  EXPECT_EQ(volume.GetRangeMax(), 100);
  EXPECT_EQ(volume.GetPos(), 50);
  EXPECT_EQ(volume.GetThumbSize().cx, 9) << "thumb copies are one pixel smaller";
  // A range maximum of 0 leaves the range as created; a thumb part missing
  // leaves the slider without pictures, listed under its own index.
  const CSkinSlider& balance = *dialog.m_sliders[1];
  EXPECT_EQ(balance.m_index, 1);
  EXPECT_EQ(balance.GetThumbSize().cx, 0);
  EXPECT_EQ(balance.GetRangeMax(), 100);
  dialog.OnSliderChangedAt(1, 4, 3);
  ASSERT_EQ(dialog.events.size(), 1u);
  EXPECT_EQ(dialog.events[0], L"slider BALANCE 4 3");

  // Progress bars: keys 1 and 3 in a section of two lines: only key 1.
  ASSERT_EQ(dialog.m_progressBars.size(), 1u);
  const CSkinProgress& seek = *dialog.m_progressBars[0];
  EXPECT_EQ(seek.m_name, L"Seek");
  EXPECT_TRUE(seek.IsHorizontal());
  EXPECT_EQ(ToolText(dialog.m_toolTip, seek), L"[Position]");
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(seek, region), SIMPLEREGION);
  DeleteObject(region);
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
  const CSkinEdit& digits = *dialog.m_edits[1];
  EXPECT_NE(digits.GetStyle() & ES_READONLY, 0u);
  EXPECT_NE(digits.GetStyle() & ES_NUMBER, 0u);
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
  const CSkinComboBox& find = *dialog.m_comboBoxes[1];
  EXPECT_NE(find.GetEdit(), nullptr) << "the group prefix makes an editable combo box";
  EXPECT_TRUE(find.IsListTranslucent());
  EXPECT_EQ(ToolText(dialog.m_toolTip, find), L"[Find]");
  EXPECT_EQ(find.GetStateRect(0).left, 50) << "images from the enumeration's image-list parts";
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
  EXPECT_EQ(tools, 2 + 2 + 1 + 2) << "buttons, sliders, progress bar, combo boxes (labels, edit and list boxes get theirs on refresh)";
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
  WriteTextFile(skin.file, ini);
  dialog.m_textItems[0]->text = L"stale";

  dialog.RefreshSkin(L"Main");
  ASSERT_EQ(dialog.m_buttons.size(), 2u);
  EXPECT_EQ(static_cast<HWND>(*dialog.m_buttons[0]), button) << "the same window";
  EXPECT_EQ(ChildRect(button), (RECT{12, 14, 42, 24}));
  EXPECT_TRUE(play.GetChecked()) << "the button keeps its state";
  EXPECT_EQ(ToolText(dialog.m_toolTip, button), L"[Play again]");
  EXPECT_EQ(static_cast<HWND>(*dialog.m_labels[0]), label);
  EXPECT_EQ(dialog.m_labels[0]->GetText(), L"[Changed]");
  EXPECT_EQ(ToolText(dialog.m_toolTip, label), L"[New tip]");
  EXPECT_EQ(ChildRect(*dialog.m_sliders[0]), (RECT{20, 62, 120, 72}));
  EXPECT_EQ(dialog.m_textItems[0]->text, L"[Caption]");
}

TEST(SkinControlBuild, LinesWithTooFewFieldsGiveDefaults) {
  SkinFixture skin(kSkin);
  skin.Picture(L"main.bmp", 200, 120, MainColour);
  BuiltDialog dialog;
  ASSERT_TRUE(dialog.Open(skin.file, L"Short"));
  ASSERT_EQ(dialog.m_buttons.size(), 1u);
  EXPECT_EQ(dialog.m_buttons[0]->m_name, L"B");
  EXPECT_EQ(ChildRect(*dialog.m_buttons[0]), (RECT{0, 0, 0, 0}));
  EXPECT_FALSE(dialog.m_buttons[0]->GetChecked());
  ASSERT_EQ(dialog.m_labels.size(), 1u);
  EXPECT_EQ(dialog.m_labels[0]->GetText(), L"");
  ASSERT_EQ(dialog.m_sliders.size(), 1u);
  ASSERT_EQ(dialog.m_progressBars.size(), 1u);
  EXPECT_FALSE(dialog.m_progressBars[0]->IsHorizontal());
  ASSERT_EQ(dialog.m_textItems.size(), 1u);
  EXPECT_EQ(dialog.m_textItems[0]->text, L"[t]");
}

namespace {

std::wstring AccessibleName(HWND window) {
  IAccessible* accessible = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&accessible))) ||
      accessible == nullptr) {
    return L"<none>";
  }
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::wstring result = SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr ? name : L"<no name>";
  SysFreeString(name);
  accessible->Release();
  return result;
}

}  // namespace

TEST_F(BuildFixture, ScreenReadersNameEveryControl) {
  CoInitialize(nullptr);
  const struct {
    const char* what;
    HWND window;
    const wchar_t* name;
  } cases[] = {
      {"a button by its caption", *dialog.m_buttons[0], L"[Go]"},
      {"a button without caption by its tooltip", *dialog.m_buttons[1], L"[Stop] (STOP)"},
      {"a slider by its tooltip", *dialog.m_sliders[0], L"[Volume]"},
      {"a label by its text", *dialog.m_labels[1], L"[Short]"},
      {"a progress bar by its tooltip", *dialog.m_progressBars[0], L"[Position]"},
  };
  for (const auto& c : cases) EXPECT_EQ(AccessibleName(c.window), c.name) << c.what;

  // Without caption or tooltip: the control's name.
  SkinFixture shortSkin(kSkin);
  BuiltDialog bare;
  ASSERT_TRUE(bare.Open(shortSkin.file, L"Short"));
  EXPECT_EQ(AccessibleName(*bare.m_sliders[0]), L"S");
  EXPECT_EQ(AccessibleName(*bare.m_labels[0]), L"l");
  CoUninitialize();
}
