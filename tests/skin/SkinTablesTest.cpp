// The shared skin tables loaded from a skin folder made by the test.
#include <gtest/gtest.h>

#include "PixelCanvas.h"
#include "SkinEnumManager.h"
#include "SkinFontManager.h"
#include "SkinImageListManager.h"
#include "SkinFixture.h"
#include "TestPaths.h"
#include "WindowCapture.h"

using namespace nsSkin;

namespace {

// A skin whose "SKININFO" holds skinInfo, followed by the given sections, with a
// 100 x 80 picture "list.bmp" coloured by quadrant, so a copied part shows where
// it came from.
struct SkinFolder : SkinFixture {
  explicit SkinFolder(const std::wstring& skinInfo, const std::wstring& sections = L"")
      : SkinFixture(L"[SKININFO]\r\n" + skinInfo + sections) {
    Picture(L"list.bmp", 100, 80,
            [](int x, int y) { return x < 50 ? (y < 40 ? RGB(255, 0, 0) : RGB(0, 255, 0)) : RGB(0, 0, 255); });
  }
};

// Numbering stops at the first gap: with no entry 3, "never" and "Unreached" are not loaded and
// both lists count 2.
const wchar_t kSections[] =
    L"[IMAGELISTINFO]\r\n1=play,10,20,30,40\r\n2=stop,60,0,20,20\r\n4=never,0,0,1,1\r\n"
    L"[ENUMS]\r\n1=Volume,0,2,1,Low,Mid,High\r\n2=State,0,3,2,A,B,C,D\r\n"
    L"[FONTSINFO]\r\n1=Title,12,700,Tahoma,0,0,37,0,0,0,0,0,0,0,0,0,0,255,0,0\r\n2=Small,8,400,,0,1\r\n"
    L"4=Unreached,9\r\n";

}  // namespace

TEST(SkinImageList, PartsByNameWithoutRegardToCase) {
  SkinFolder skin(L"ImageList=list.bmp\r\n", kSections);
  CSkinImageListManager list;
  EXPECT_TRUE(list.LoadImageList(skin.file));
  EXPECT_EQ(list.Folder(), skin.folder);
  EXPECT_EQ(list.Count(), 2u);
  for (const wchar_t* name : {L"PLAY", L"Play", L"play"}) {
    RECT part = {};
    EXPECT_NE(list.GetImagePart(name, &part), nullptr);
    EXPECT_EQ(part.left, 10) << name;
    EXPECT_EQ(part.top, 20) << name;
    // The definition gives a size, not a corner: right is 10 + 30 = 40 and bottom is 20 + 40 = 60.
    EXPECT_EQ(part.right, 40) << name;
    EXPECT_EQ(part.bottom, 60) << name;
  }
  // Starts with ones so that the expected 0 proves an unknown name clears the rectangle. The
  // picture is returned all the same, so a non-null result does not mean the part was found.
  RECT none = {1, 1, 1, 1};
  EXPECT_NE(list.GetImagePart(L"never", &none), nullptr);
  EXPECT_EQ(none.right, 0);

  CBitmap stop = list.CopyImagePart(L"Stop");
  ASSERT_FALSE(stop.IsNull());
  EXPECT_EQ(stop.GetSize().cx, 20);
  // The part starts at x = 60, in the right half of the picture, which is blue from top to bottom.
  EXPECT_EQ(BitmapPixel(stop, 5, 5), RGB(0, 0, 255));
  EXPECT_TRUE(list.CopyImagePart(L"missing").IsNull());
  // The skin folder works as well as its definition file.
  EXPECT_TRUE(list.LoadImageList(skin.folder));
  // Still 2 and not 4: loading again replaces the list.
  EXPECT_EQ(list.Count(), 2u);
}

TEST(SkinImageList, WithoutPictureThereAreNoParts) {
  // A picture outside the skin folder is none.
  for (const wchar_t* skinInfo : {L"", L"ImageList=missing.bmp\r\n", L"ImageList=..\\outside\\list.bmp\r\n",
                                  L"ImageList=a\\..\\..\\outside\\list.bmp\r\n"}) {
    SkinFolder skin(skinInfo, kSections);
    CreateDirectoryW((skin.scratch.Path() + L"outside").c_str(), nullptr);
    CopyFileW((skin.folder + L"\\list.bmp").c_str(), (skin.scratch.Path() + L"outside\\list.bmp").c_str(), FALSE);
    CSkinImageListManager list;
    EXPECT_TRUE(list.LoadImageList(skin.file));
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(list.CopyImagePart(L"play").IsNull());
  }
}

TEST(SkinEnums, TextsByNameWithoutRegardToCase) {
  SkinFolder skin(L"", kSections);
  CSkinEnumManager enums;
  EXPECT_TRUE(enums.LoadEnums(skin.file));
  EXPECT_EQ(enums.Count(), 2u);
  EXPECT_EQ(enums.GetEnumText(L"VOLUME", 2), L"High");
  // The results fit a division by the third number of the entry, counting texts from 0: for Volume
  // 2 / 1 = 2 gives High, for State 3 / 2 = 1 gives B.
  EXPECT_EQ(enums.GetEnumText(L"state", 3), L"B");
  EXPECT_EQ(enums.GetEnumText(L"Unknown", 0), L"");
  // A missing file keeps the list.
  EXPECT_FALSE(enums.LoadEnums(skin.folder + L"\\nothing.ini"));
  EXPECT_EQ(enums.Count(), 2u);
}

TEST(SkinFonts, EntriesFoundCaseSensitivelyWithTheirFonts) {
  SkinFolder skin(L"", kSections);
  CSkinFontManager fonts;
  EXPECT_TRUE(fonts.LoadFonts(skin.file, nullptr));
  // Small counts although its face name is empty.
  EXPECT_EQ(fonts.Count(), 2u);
  SkinFontEntry* title = fonts.FindFont(L"Title");
  ASSERT_NE(title, nullptr);
  EXPECT_NE(title->font, nullptr);
  EXPECT_EQ(title->style.format, 37u);
  EXPECT_EQ(title->style.textColors[0], RGB(255, 0, 0));
  EXPECT_EQ(title->style.textColors[1], RGB(0, 0, 0));
  LOGFONTW font = {};
  // Reads the description back from the GDI font itself. It holds the face name asked for, so the
  // check does not need Tahoma to be installed.
  GetObjectW(*title->font, sizeof(font), &font);
  EXPECT_EQ(font.lfWeight, 700);
  EXPECT_STREQ(font.lfFaceName, L"Tahoma");
  // Unlike image parts and enum texts, font names must match in case.
  EXPECT_EQ(fonts.FindFont(L"title"), nullptr);
  EXPECT_FALSE(fonts.LoadFonts(skin.folder + L"\\nothing.ini", nullptr));
  EXPECT_EQ(fonts.Count(), 2u);
}
