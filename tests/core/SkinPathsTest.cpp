/*
 * Checks where a skin's path leads and how image paths and folder names are joined.
 * PlaceOfSkinPath tells whether a path stays in the folder, while IsPlainRelativePath is stricter
 * and refuses some paths that do stay inside. ExtensionImagePath answers a refusal with an empty
 * string.
 */
#include <gtest/gtest.h>

#include <string>

#include "ExtensionLines.h"
#include "NarrowText.h"
#include "SkinPaths.h"

using core::SkinPathPlace;

TEST(SkinPaths, PlacesRelativeNames) {
  const struct {
    std::wstring path;
    SkinPathPlace place;
    bool plain;  // accepted for extension images
  } cases[] = {
      {L"main.bmp", SkinPathPlace::Inside, true},          {L"pictures\\main.bmp", SkinPathPlace::Inside, true},
      {L"pictures/main.bmp", SkinPathPlace::Inside, true}, {L".\\main.bmp", SkinPathPlace::Inside, true},
      {L"a\\..\\main.bmp", SkinPathPlace::Inside, false},  {L"\\main.bmp", SkinPathPlace::Inside, false},
      {L"..\\main.bmp", SkinPathPlace::Outside, false},    {L"a/../../main.bmp", SkinPathPlace::Outside, false},
      {L"C:\\main.bmp", SkinPathPlace::Rooted, false},     {L"", SkinPathPlace::Inside, false},
  };
  for (const auto& c : cases) {
    // The net depth decides: a\..\main.bmp goes down one level and up one and is Inside, while
    // a/../../main.bmp ends one level above the start and is Outside.
    EXPECT_EQ(core::PlaceOfSkinPath(c.path), c.place) << Narrow(c.path);
    EXPECT_EQ(core::IsPlainRelativePath(c.path), c.plain) << Narrow(c.path);
  }
}

TEST(SkinPaths, ExtensionImagesStayInTheirFolder) {
  EXPECT_EQ(core::ExtensionImagePath(L"a.bmp", L""), L"a.bmp");
  EXPECT_EQ(core::ExtensionImagePath(L"a.bmp", L"buttons"), L"buttons\\a.bmp");
  EXPECT_EQ(core::ExtensionImagePath(L"..\\a.bmp", L""), L"");
  // The folder is checked as well as the name: a.bmp alone is accepted, but not below a folder
  // that leads out.
  EXPECT_EQ(core::ExtensionImagePath(L"a.bmp", L".."), L"");
  EXPECT_EQ(core::ExtensionImagePath(L"a.bmp", L"c:"), L"");
}

TEST(SkinPaths, FolderGetsTheSeparatorItAlreadyUses) {
  const struct {
    std::wstring folder, joined;
  } cases[] = {
      {L"Default", L"Default\\"},
      {L"assets/Skins/Default", L"assets/Skins/Default/"},
      {L"C:\\Skins\\Default", L"C:\\Skins\\Default\\"},
      {L"Z:\\work/Skins", L"Z:\\work/Skins\\"},  // mixed: the platform's own separator
      {L"Skins/", L"Skins/"},
      {L"Skins\\", L"Skins\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::WithTrailingSeparator(c.folder), c.joined) << Narrow(c.folder);
}
