// The skin catalogue against skins folders made in a scratch folder. The
// platform's scan order is not fixed, so no expectation depends on it.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <initializer_list>
#include <set>
#include <string>

#include "SkinManager.h"
#include "TestPaths.h"

using nsSkin::CSkinManager;
using nsSkin::SkinCatalogEntry;

namespace {

// Drops the high part of each character, so only ASCII text comes through unchanged; used for
// failure messages alone.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Marks a field that was not written. An empty text could not do that, because an absent key is
// expected to give an empty field.
const wchar_t kUntouched[] = L"untouched";

// A complete "SkinInfo" section apart from the lines given.
std::wstring Info(const std::wstring& lines) { return L"[SkinInfo]\r\nSpecVersion=2.00\r\n" + lines; }

// The text ends in a line break, so a test can append another key, such as IsDefaultSkin, to the
// same section.
const std::wstring kCompleteInfo = Info(
    L"Name=Blue\r\nPreviewBmpFileName=preview.bmp\r\nCopyright=(c) Torva\r\n"
    L"LogoBmpFileName=logo.bmp\r\nAboutBmpFileName=about.jpg\r\n");

// Fills the six text fields before a call, so that a test can tell "left alone" from "written as
// empty". The copy has no length check: each field must hold at least 10 characters, nine letters
// and the terminating null.
SkinCatalogEntry UntouchedEntry() {
  SkinCatalogEntry entry;
  for (wchar_t* field : {entry.folder, entry.name, entry.copyright, entry.preview, entry.logo, entry.aboutPicture}) {
    wcscpy(field, kUntouched);
  }
  return entry;
}

class SkinCatalogTest : public ::testing::Test {
 protected:
  // A new folder below the scratch folder, without a trailing backslash.
  std::wstring Folder(const std::wstring& relative) {
    // CreateDirectoryW makes only the last level of a path, so a parent has to be made first:
    // Folder(L"Skins") before Folder(L"Skins\\B").
    const std::wstring path = m_scratch.Path() + relative;
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
  }
  // A skin folder holding a definition file and (empty) picture files.
  std::wstring Skin(const std::wstring& root, const std::wstring& name, const std::wstring& definition,
                    std::initializer_list<const wchar_t*> pictures = {L"preview.bmp", L"logo.bmp", L"about.jpg"},
                    const wchar_t* definitionName = L"skin.ini") {
    // The root must exist and carry no trailing backslash, as the separator is added here. The
    // returned path has the form the tests expect in the entry's folder field.
    const std::wstring folder = root + L"\\" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    WriteTextFile(folder + L"\\" + definitionName, definition);
    // The tests need these files to be present, not to be readable images.
    for (const wchar_t* picture : pictures) WriteTextFile(folder + L"\\" + picture, L"picture");
    return folder;
  }
  // The folders of the catalogue, in any order.
  static std::set<std::wstring> Folders(const CSkinManager& manager) {
    // A set makes the comparison independent of scan order, but it also merges duplicates.
    std::set<std::wstring> folders;
    for (int i = 0; i < manager.SkinCount(); ++i) {
      SkinCatalogEntry entry = UntouchedEntry();
      // The result is ignored on purpose: a skin without its logo file gives false, yet its folder
      // field is filled. If the folder were not written, kUntouched would enter the set and the
      // comparison would fail.
      manager.GetSkinInfo(i, &entry);
      folders.insert(entry.folder);
    }
    return folders;
  }

  // GoogleTest builds a new fixture object for each test, so every test gets a ScratchFolder
  // member of its own.
  ScratchFolder m_scratch;
};

}  // namespace

TEST_F(SkinCatalogTest, AcceptsOnlyFoldersWhoseDefinitionDeclaresVersion200) {
  const std::wstring root = Folder(L"Skins");
  const std::wstring a = Skin(root, L"A", kCompleteInfo);
  const std::wstring upper = Skin(root, L"Upper", kCompleteInfo, {}, L"SKIN.INI");
  WriteTextFile(Folder(L"Skins\\B") + L"\\other.ini", kCompleteInfo);
  Skin(root, L"C", L"[SkinInfo]\r\nSpecVersion=2.0\r\nIsDefaultSkin=True\r\n");
  Skin(root, L"Beta", L"[SkinInfo]\r\nSpecVersion=2.00 beta\r\n");
  Skin(root, L"NoInfo", L"[Window]\r\nSpecVersion=2.00\r\n");
  Folder(L"Skins\\Nested");
  Skin(root + L"\\Nested", L"Deeper", kCompleteInfo);  // only direct subfolders count
  Folder(L"Skins\\FolderNamedSkinIni");
  Folder(L"Skins\\FolderNamedSkinIni\\skin.ini");
  WriteTextFile(root + L"\\skin.ini", kCompleteInfo);  // files in the root are not skins

  for (const std::wstring& given : {root, root + L"\\"}) {
    CSkinManager manager;
    EXPECT_TRUE(manager.EnumerateSkins(given.c_str())) << Narrow(given);
    EXPECT_EQ(Folders(manager), (std::set<std::wstring>{a, upper})) << Narrow(given);
    EXPECT_EQ(manager.GetDefaultSkinIndex(), 0) << "a rejected folder's default flag counts for nothing";
  }
}

// Rejected folders take up no index, so A is at 0 whether it is scanned before or after B and C.
TEST_F(SkinCatalogTest, OneAcceptedFolderIsIndexZero) {
  const std::wstring root = Folder(L"Skins");
  const std::wstring a = Skin(root, L"A", kCompleteInfo);
  Folder(L"Skins\\B");
  Skin(root, L"C", L"[SkinInfo]\r\nSpecVersion=2.0\r\n");
  CSkinManager manager;
  ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
  ASSERT_EQ(manager.SkinCount(), 1);
  SkinCatalogEntry entry = UntouchedEntry();
  EXPECT_TRUE(manager.GetSkinInfo(0, &entry));
  EXPECT_EQ(std::wstring(entry.folder), a);
}

TEST_F(SkinCatalogTest, DefaultIndexMovesOnlyToASkinMarkedTrue) {
  // Three skins all marked default leave the index at 2, whatever the scan
  // order; a rescan of a root with one skin then moves it to 0 or keeps 2.
  const std::wstring three = Folder(L"Three");
  for (const wchar_t* name : {L"X", L"Y", L"Z"}) Skin(three, name, kCompleteInfo + L"IsDefaultSkin=True\r\n");
  const struct {
    const wchar_t* line;
    int defaultIndex;
  } cases[] = {
      {L"IsDefaultSkin=True\r\n", 0}, {L"IsDefaultSkin=true\r\n", 0}, {L"IsDefaultSkin=T\r\n", 0},
      {L"IsDefaultSkin=tRUE\r\n", 0}, {L"IsDefaultSkin=Yes\r\n", 2},  {L"IsDefaultSkin=1\r\n", 2},
      {L"IsDefaultSkin=F\r\n", 2},    {L"IsDefaultSkin=\r\n", 2},     {L"", 2},
  };
  int row = 0;
  for (const auto& c : cases) {
    const std::wstring root = Folder(L"Row" + std::to_wstring(++row));
    Skin(root, L"Only", kCompleteInfo + c.line);
    CSkinManager manager;
    EXPECT_EQ(manager.GetDefaultSkinIndex(), 0);
    ASSERT_TRUE(manager.EnumerateSkins(three.c_str()));
    ASSERT_EQ(manager.GetDefaultSkinIndex(), 2) << "two marked default: the later one wins";
    ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
    EXPECT_EQ(manager.SkinCount(), 1);
    EXPECT_EQ(manager.GetDefaultSkinIndex(), c.defaultIndex) << Narrow(c.line);
  }
}

TEST_F(SkinCatalogTest, RootThatIsNoFolderKeepsThePreviousList) {
  const std::wstring root = Folder(L"Skins");
  // The elements of a braced list are evaluated in order, so both skins are on disk before the
  // first scan.
  const std::set<std::wstring> skins = {Skin(root, L"A", kCompleteInfo),
                                        Skin(root, L"B", kCompleteInfo + L"IsDefaultSkin=True\r\n")};
  WriteTextFile(m_scratch.Path() + L"file.txt", L"x");
  const struct {
    const char* what;
    std::wstring root;
  } cases[] = {
      {"missing root", m_scratch.Path() + L"Absent"},
      {"root is a file", m_scratch.Path() + L"file.txt"},
      {"empty root name", L""},
  };
  for (const auto& c : cases) {
    CSkinManager manager;
    ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
    // B may be found first or second, which makes the index 0 or 1. Comparing with the value read
    // here avoids relying on the order.
    const int defaultIndex = manager.GetDefaultSkinIndex();
    EXPECT_FALSE(manager.EnumerateSkins(c.root.c_str())) << c.what;
    EXPECT_EQ(Folders(manager), skins) << c.what;
    EXPECT_EQ(manager.GetDefaultSkinIndex(), defaultIndex) << c.what;
  }
  // Null is tested apart from the table, whose std::wstring field cannot be built from a null
  // pointer.
  CSkinManager manager;
  ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
  EXPECT_FALSE(manager.EnumerateSkins(nullptr));
  EXPECT_EQ(manager.SkinCount(), 2);
}

// False has two meanings for the list: a root that cannot be scanned keeps the old entries, while
// an existing folder without skins clears them. SkinCount tells the two apart.
TEST_F(SkinCatalogTest, RootWithoutSkinsEmptiesTheListButKeepsTheDefault) {
  const std::wstring root = Folder(L"Skins");
  Skin(root, L"A", kCompleteInfo);
  Skin(root, L"B", kCompleteInfo + L"IsDefaultSkin=True\r\n");
  const std::wstring empty = Folder(L"Empty");
  // Gives the scan a subfolder to reject, so the root is not simply empty.
  Folder(L"Empty\\NotASkin");
  CSkinManager manager;
  ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
  const int defaultIndex = manager.GetDefaultSkinIndex();
  EXPECT_FALSE(manager.EnumerateSkins(empty.c_str()));
  EXPECT_EQ(manager.SkinCount(), 0);
  EXPECT_EQ(manager.GetDefaultSkinIndex(), defaultIndex);
}

TEST_F(SkinCatalogTest, GetSkinInfoFillsFieldsInOrderUntilAStepFails) {
  const std::wstring longName(300, L'n');
  const std::wstring cutName(259, L'n');
  const struct {
    const char* what;
    std::wstring info;
    std::initializer_list<const wchar_t*> pictures;
    bool complete;
    // Expected fields; folder-relative ones start with "\", kUntouched means unchanged.
    std::wstring name, copyright, preview, logo, about;
  } cases[] = {
      {"complete",
       kCompleteInfo,
       {L"preview.bmp", L"logo.bmp", L"about.jpg"},
       true,
       L"Blue",
       L"(c) Torva",
       L"\\preview.bmp",
       L"\\logo.bmp",
       L"\\about.jpg"},
      {"about picture may be missing",
       kCompleteInfo,
       {L"preview.bmp", L"logo.bmp"},
       true,
       L"Blue",
       L"(c) Torva",
       L"\\preview.bmp",
       L"\\logo.bmp",
       L"\\about.jpg"},
      {"preview picture may be missing",
       kCompleteInfo,
       {L"logo.bmp"},
       true,
       L"Blue",
       L"(c) Torva",
       L"\\preview.bmp",
       L"\\logo.bmp",
       L"\\about.jpg"},
      {"no copyright",
       Info(L"Name=Blue\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=logo.bmp\r\n"),
       {L"logo.bmp"},
       true,
       L"Blue",
       L"",
       L"\\p.bmp",
       L"\\logo.bmp",
       L"\\"},
      {"no name",
       Info(L"PreviewBmpFileName=p.bmp\r\nCopyright=c\r\nLogoBmpFileName=logo.bmp\r\n"),
       {L"logo.bmp"},
       false,
       L"",
       kUntouched,
       kUntouched,
       kUntouched,
       kUntouched},
      {"no preview",
       Info(L"Name=Blue\r\nCopyright=c\r\nLogoBmpFileName=logo.bmp\r\n"),
       {L"logo.bmp"},
       false,
       L"Blue",
       kUntouched,
       kUntouched,
       kUntouched,
       kUntouched},
      {"logo file missing",
       kCompleteInfo,
       {L"preview.bmp", L"about.jpg"},
       false,
       L"Blue",
       L"(c) Torva",
       L"\\preview.bmp",
       L"\\logo.bmp",
       kUntouched},
      {"no logo name",
       Info(L"Name=Blue\r\nPreviewBmpFileName=p.bmp\r\n"),
       {},
       false,
       L"Blue",
       L"",
       L"\\p.bmp",
       L"\\",
       kUntouched},
      {"long name is cut",
       Info(L"Name=" + longName + L"\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=l.bmp\r\n"),
       {L"l.bmp"},
       true,
       cutName,
       L"",
       L"\\p.bmp",
       L"\\l.bmp",
       L"\\"},
      {"preview path too long",
       Info(L"Name=Blue\r\nPreviewBmpFileName=" + longName + L"\r\n"),
       {},
       false,
       L"Blue",
       kUntouched,
       L"",
       kUntouched,
       kUntouched},
      {"logo path too long",
       Info(L"Name=Blue\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=" + longName + L"\r\n"),
       {},
       false,
       L"Blue",
       L"",
       L"\\p.bmp",
       L"",
       kUntouched},
      {"about path too long",
       Info(L"Name=Blue\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=l.bmp\r\nAboutBmpFileName=" + longName +
            L"\r\n"),
       {L"l.bmp"},
       false,
       L"Blue",
       L"",
       L"\\p.bmp",
       L"\\l.bmp",
       L""},
      // Names that climb out of the skin folder (here only to come back) open nothing.
      {"preview outside the skin folder",
       Info(L"Name=Blue\r\nPreviewBmpFileName=..\\Skin\\preview.bmp\r\nLogoBmpFileName=logo.bmp\r\n"),
       {L"preview.bmp", L"logo.bmp"},
       false,
       L"Blue",
       kUntouched,
       kUntouched,
       kUntouched,
       kUntouched},
      {"logo outside the skin folder",
       Info(L"Name=Blue\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=a\\..\\..\\Skin\\logo.bmp\r\n"),
       {L"logo.bmp"},
       false,
       L"Blue",
       L"",
       L"\\p.bmp",
       L"",
       kUntouched},
      {"about picture outside the skin folder",
       Info(L"Name=Blue\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=logo.bmp\r\nAboutBmpFileName=../Skin/"
            L"about.jpg\r\n"),
       {L"logo.bmp", L"about.jpg"},
       true,
       L"Blue",
       L"",
       L"\\p.bmp",
       L"\\logo.bmp",
       L""},
  };
  int row = 0;
  for (const auto& c : cases) {
    const std::wstring root = Folder(L"Row" + std::to_wstring(++row));
    const std::wstring folder = Skin(root, L"Skin", c.info, c.pictures);
    CSkinManager manager;
    ASSERT_TRUE(manager.EnumerateSkins(root.c_str())) << c.what;
    SkinCatalogEntry entry = UntouchedEntry();
    EXPECT_EQ(manager.GetSkinInfo(0, &entry), c.complete) << c.what;
    const auto inFolder = [&folder](const std::wstring& expected) {
      return expected.empty() || expected[0] != L'\\' ? expected : folder + expected;
    };
    EXPECT_EQ(std::wstring(entry.folder), folder) << c.what;
    EXPECT_EQ(std::wstring(entry.name), c.name) << c.what;
    EXPECT_EQ(std::wstring(entry.copyright), c.copyright) << c.what;
    EXPECT_EQ(std::wstring(entry.preview), inFolder(c.preview)) << c.what;
    EXPECT_EQ(std::wstring(entry.logo), inFolder(c.logo)) << c.what;
    EXPECT_EQ(std::wstring(entry.aboutPicture), inFolder(c.about)) << c.what;
  }
}

TEST_F(SkinCatalogTest, GetSkinInfoRefusesIndexesOutsideTheList) {
  const std::wstring root = Folder(L"Skins");
  Skin(root, L"A", kCompleteInfo);
  Skin(root, L"B", kCompleteInfo);
  CSkinManager manager;
  ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
  ASSERT_EQ(manager.SkinCount(), 2);
  // With two skins the valid indexes are 0 and 1. -1 and 2 are their nearest neighbours, and the
  // extremes would expose a range check that overflows.
  for (int index : {-1, 2, INT_MIN, INT_MAX}) {
    SkinCatalogEntry entry = UntouchedEntry();
    EXPECT_FALSE(manager.GetSkinInfo(index, &entry)) << "index " << index;
    // The folder is the first field filled, so finding it untouched shows that the index is
    // refused before anything is written.
    EXPECT_EQ(std::wstring(entry.folder), kUntouched) << "index " << index;
  }
  // Index 0 is valid here, so only the null pointer can be the reason for the refusal.
  EXPECT_FALSE(manager.GetSkinInfo(0, nullptr));
  // A manager that has not scanned has an empty list, which puts even index 0 outside it.
  EXPECT_EQ(CSkinManager().SkinCount(), 0);
  SkinCatalogEntry entry = UntouchedEntry();
  EXPECT_FALSE(CSkinManager().GetSkinInfo(0, &entry));
}

TEST_F(SkinCatalogTest, SkinFolderRemovedAfterTheScanIsIncomplete) {
  const std::wstring root = Folder(L"Skins");
  const std::wstring folder = Skin(root, L"A", kCompleteInfo);
  CSkinManager manager;
  ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
  // RemoveDirectoryW removes only empty folders, so the four files have to go first.
  for (const wchar_t* file : {L"skin.ini", L"preview.bmp", L"logo.bmp", L"about.jpg"}) {
    DeleteFileW((folder + L"\\" + file).c_str());
  }
  ASSERT_TRUE(RemoveDirectoryW(folder.c_str()));
  SkinCatalogEntry entry = UntouchedEntry();
  EXPECT_FALSE(manager.GetSkinInfo(0, &entry));
  // Unlike a skin without a name, whose folder field is filled, a vanished folder is noticed
  // before the first field is written.
  EXPECT_EQ(std::wstring(entry.folder), kUntouched);
}

TEST_F(SkinCatalogTest, EditsAfterTheScanShowInGetSkinInfo) {
  const std::wstring root = Folder(L"Skins");
  const std::wstring folder = Skin(root, L"A", kCompleteInfo);
  CSkinManager manager;
  ASSERT_TRUE(manager.EnumerateSkins(root.c_str()));
  WriteTextFile(folder + L"\\skin.ini",
                Info(L"Name=Edited\r\nPreviewBmpFileName=p.bmp\r\nLogoBmpFileName=logo.bmp\r\n"));
  SkinCatalogEntry entry = UntouchedEntry();
  EXPECT_TRUE(manager.GetSkinInfo(0, &entry));
  EXPECT_EQ(std::wstring(entry.name), L"Edited");
}
