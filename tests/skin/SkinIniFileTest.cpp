// The definition reader against real files through the platform's profile reads.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "SkinIniFile.h"
#include "TestPaths.h"

using nsSkin::CSkinIniFile;
using Lines = std::vector<std::wstring>;

namespace {

// Copies wide characters one by one into chars, so only ASCII text survives; the tests use it for
// failure messages and never for a compared value.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

class SkinIniFileTest : public ::testing::Test {
 protected:
  // Appends the name straight to the folder path, so Path() has to end in a separator. The default
  // name means that repeated calls within one test target the same file.
  std::wstring Write(const std::wstring& text, const wchar_t* name = L"skin.ini") {
    const std::wstring path = m_scratch.Path() + name;
    WriteTextFile(path, text);
    return path;
  }
  // GoogleTest builds a new fixture object for each test, so this member is constructed and
  // destroyed once per test.
  ScratchFolder m_scratch;
};

}  // namespace

TEST_F(SkinIniFileTest, SectionKeysAreCaseSensitiveButSingleReadsAreNot) {
  using core::SkinKey;
  const struct {
    const wchar_t* lines;
    SkinKey key;
    std::wstring found, read;
  } cases[] = {
      {L"Main=a.bmp\r\nmain=b.bmp\r\n", SkinKey::Main, L"a.bmp", L"a.bmp"},
      // the single read takes the first key in any case
      {L"main=b.bmp\r\nMain=a.bmp\r\n", SkinKey::Main, L"a.bmp", L"b.bmp"},
      {L"MAIN=a.bmp\r\n", SkinKey::Main, L"none", L"a.bmp"},
      {L"OVER=c.bmp\r\n", SkinKey::Over, L"none", L"c.bmp"},
      {L"Main = a.bmp\r\n", SkinKey::Main, L"a.bmp", L"a.bmp"},        // the section read trims around "="
      {L"Main=\"a.bmp\"\r\n", SkinKey::Main, L"\"a.bmp\"", L"a.bmp"},  // only the single read drops quotes
      {L"Over=c.bmp\r\n", SkinKey::Down, L"none", L"none"},
  };
  for (const auto& c : cases) {
    const CSkinIniFile file(Write(std::wstring(L"[Window]\r\n") + c.lines));
    Lines lines;
    ASSERT_TRUE(file.ReadSection(L"Window", lines));
    EXPECT_EQ(CSkinIniFile::FindValue(lines, c.key, L"none"), c.found) << Narrow(c.lines);
    EXPECT_EQ(file.ReadString(L"Window", c.key, L"none"), c.read) << Narrow(c.lines);
  }
}

TEST_F(SkinIniFileTest, SectionReadKeepsFileOrderAndSectionNamesIgnoreCase) {
  const CSkinIniFile file(Write(L"[Other]\r\nx=0\r\n[Window]\r\nb=2\r\na=1\r\nc=\r\n"));
  Lines lines;
  ASSERT_TRUE(file.ReadSection(L"WINDOW", lines));
  // A key with nothing after "=" still counts as a line, hence "c=" at the end.
  EXPECT_EQ(lines, (Lines{L"b=2", L"a=1", L"c="}));
}

TEST_F(SkinIniFileTest, MissingFileOrSectionReadsAsEmpty) {
  const std::wstring existing = Write(L"[Window]\r\nMain=a.bmp\r\n[Empty]\r\n");
  const struct {
    const char* what;
    std::wstring path;
    const wchar_t* section;
  } cases[] = {
      {"missing file", m_scratch.Path() + L"absent.ini", L"Window"},
      {"missing folder", m_scratch.Path() + L"absent\\skin.ini", L"Window"},
      {"missing section", existing, L"Buttons"},
      {"section without lines", existing, L"Empty"},
      {"empty path", L"", L"Window"},
      {"null section", existing, nullptr},
  };
  for (const auto& c : cases) {
    const CSkinIniFile file(c.path);
    // The stale entry proves that a failed read empties the caller's vector instead of leaving it
    // untouched.
    Lines lines = {L"stale=1"};
    EXPECT_FALSE(file.ReadSection(c.section, lines)) << c.what;
    EXPECT_TRUE(lines.empty()) << c.what;
    // The profile API answers a null section with the list of section names, so the null row
    // expects the fallback instead.
    EXPECT_EQ(file.ReadString(c.section, core::SkinKey::Main, L"fallback"), L"fallback") << c.what;
    EXPECT_EQ(file.ReadListEntry(c.section, 1), L"") << c.what;
    EXPECT_TRUE(file.ReadNumberedList(c.section).empty()) << c.what;
  }
  // [Window] has no Over key, so the null default itself is used and must come back as an empty
  // string.
  EXPECT_EQ(CSkinIniFile(existing).ReadString(L"Window", core::SkinKey::Over, nullptr), L"");
}

TEST_F(SkinIniFileTest, NumberedListsEndAtTheFirstGap) {
  const CSkinIniFile file(
      Write(L"[Fonts]\r\n1=first\r\n2=second\r\n4=fourth\r\n"
            L"[EmptyFirst]\r\n1=\r\n2=second\r\n"
            L"[Unordered]\r\n2=b\r\n1=a\r\n3=c\r\n"));
  const struct {
    const wchar_t* section;
    Lines values;
  } cases[] = {
      {L"Fonts", {L"first", L"second"}},
      {L"EmptyFirst", {}},
      {L"Unordered", {L"a", L"b", L"c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(file.ReadNumberedList(c.section), c.values) << Narrow(c.section);
}

TEST_F(SkinIniFileTest, LongValueIsCutTo4095Characters) {
  std::wstring value;
  for (int i = 0; i < 5000; ++i) value.push_back(static_cast<wchar_t>(L'a' + i % 26));
  // Over stands between the two long values to show that cutting one leaves the next key readable.
  const CSkinIniFile file(Write(L"[Window]\r\nMain=" + value + L"\r\nOver=1\r\n2=" + value + L"\r\n"));
  EXPECT_EQ(file.ReadString(L"Window", core::SkinKey::Main), value.substr(0, 4095));
  EXPECT_EQ(file.ReadString(L"Window", core::SkinKey::Over), L"1");
  EXPECT_EQ(file.ReadListEntry(L"Window", 2), value.substr(0, 4095));
}

TEST_F(SkinIniFileTest, LongSectionLosesWholeLinesAtItsTail) {
  Lines written;
  std::wstring text = L"[Big]\r\n";
  for (int i = 1; i <= 2000; ++i) {
    written.push_back(std::to_wstring(i) + L"=value number " + std::to_wstring(i));
    text += written.back() + L"\r\n";
  }
  text += L"[After]\r\nMain=x\r\n";
  const CSkinIniFile file(Write(text));
  Lines lines;
  ASSERT_TRUE(file.ReadSection(L"Big", lines));
  ASSERT_GT(lines.size(), 100u);
  ASSERT_LT(lines.size(), written.size());
  std::size_t characters = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    characters += lines[i].size() + 1;
    EXPECT_EQ(lines[i], written[i]) << "line " << i;  // the platform cuts the last line it delivers
  }
  EXPECT_LE(characters, CSkinIniFile::kSectionBufferChars);
  EXPECT_EQ(CSkinIniFile::FindListEntry(lines, lines.size()),
            written[lines.size() - 1].substr(written[lines.size() - 1].find(L'=') + 1));
  EXPECT_EQ(CSkinIniFile::FindListEntry(lines, lines.size() + 1), L"");
  EXPECT_EQ(file.ReadString(L"After", core::SkinKey::Main), L"x");
}

TEST(GetSkinFolder, IsTheAbsoluteFolderWithOneTrailingBackslash) {
  wchar_t current[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, current);
  std::wstring currentFolder = current;
  // Only a drive root such as "C:\" already ends in a backslash here.
  if (currentFolder.back() != L'\\') currentFolder += L'\\';
  // 3 + 300 + 1 gives 304 characters, above the 260 of MAX_PATH.
  const std::wstring longFolder = L"C:\\" + std::wstring(300, L'd') + L"\\";
  const struct {
    std::wstring file, folder;
  } cases[] = {
      {L"D:\\Skins\\Blue\\skin.ini", L"D:\\Skins\\Blue\\"},
      {L"D:\\Skins\\Blue\\", L"D:\\Skins\\Blue\\"},
      {L"C:\\skin.ini", L"C:\\"},
      {L"D:/Skins/Blue/skin.ini", L"D:\\Skins\\Blue\\"},
      {L"D:\\Skins\\.\\Red\\..\\Blue\\skin.ini", L"D:\\Skins\\Blue\\"},
      {L"Skins\\Blue\\skin.ini", currentFolder + L"Skins\\Blue\\"},
      {longFolder + L"skin.ini", longFolder},  // longer than MAX_PATH, not cut
      {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(nsSkin::GetSkinFolder(c.file), c.folder) << Narrow(c.file);
}

TEST(CurrentSkinFile, IsOneProcessWideText) {
  nsSkin::CurrentSkinFile() = L"C:\\Skins\\Blue\\skin.ini";
  EXPECT_EQ(nsSkin::CurrentSkinFile(), L"C:\\Skins\\Blue\\skin.ini");
  EXPECT_EQ(&nsSkin::CurrentSkinFile(), &nsSkin::CurrentSkinFile());
  // The text outlives this test, so it is emptied for later tests in the same process.
  nsSkin::CurrentSkinFile().clear();
}
