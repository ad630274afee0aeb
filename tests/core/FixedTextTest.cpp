/*
 * Checks the storing of texts in wchar_t fields of fixed size and the cutting and joining of
 * folder paths. CopyWholeText refuses a text that is too long and leaves the field empty, while
 * CopyCutText keeps as much as fits. Both count the terminator as part of the field. The path
 * functions share one convention, a folder that ends in a single backslash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "FixedText.h"
#include "SkinFolderPath.h"

// A field of 10 holds 9 characters and the terminator, so 9 is the longest length that fits and 10
// is the first refused.
TEST(CopyWholeText, CopiesOnlyTextsThatFitWithTheirTerminator) {
  const struct {
    std::size_t length;
    bool fits;
  } cases[] = {{0, true}, {8, true}, {9, true}, {10, false}, {400, false}};
  for (const auto& c : cases) {
    // The extra element lies outside the size passed to CopyWholeText; its '#' must survive even a
    // text of 400 characters.
    wchar_t field[10 + 1];
    std::fill(std::begin(field), std::end(field), L'#');
    EXPECT_EQ(core::CopyWholeText(field, 10, std::wstring(c.length, L'a')), c.fits) << "length " << c.length;
    EXPECT_EQ(std::wstring(field), c.fits ? std::wstring(c.length, L'a') : L"") << "length " << c.length;
    EXPECT_EQ(field[10], L'#') << "length " << c.length;  // nothing beyond the field
  }
}

TEST(CopyCutText, CutsToTheFieldWithoutSplittingASurrogatePair) {
  // A character outside the basic plane takes two UTF-16 units. After eight digits the cut at nine
  // units would keep its first half alone, so the whole pair is dropped.
  const std::wstring pair = {wchar_t(0xD83D), wchar_t(0xDE00)};
  const struct {
    const char* what;
    std::wstring text, stored;
  } cases[] = {
      {"fits", L"short", L"short"},
      {"exactly full", L"123456789", L"123456789"},
      {"cut", L"1234567890abc", L"123456789"},
      {"pair across the cut", L"12345678" + pair, L"12345678"},
      {"pair before the cut", L"1234567" + pair + L"x", L"1234567" + pair},
  };
  for (const auto& c : cases) {
    wchar_t field[10];
    core::CopyCutText(field, c.text);
    EXPECT_EQ(std::wstring(field), c.stored) << c.what;
  }
}

// A doubled backslash before the file name is reduced to one, but the two that start a UNC path
// stay. A name without a backslash has no folder.
TEST(FolderOfAbsolutePath, EndsInExactlyOneBackslash) {
  const struct {
    std::wstring path, folder;
  } cases[] = {
      {L"D:\\Skins\\Blue\\skin.ini", L"D:\\Skins\\Blue\\"},
      {L"D:\\Skins\\Blue\\", L"D:\\Skins\\Blue\\"},
      {L"D:\\Skins\\Blue\\\\skin.ini", L"D:\\Skins\\Blue\\"},
      {L"C:\\skin.ini", L"C:\\"},
      {L"C:\\", L"C:\\"},
      {L"\\\\server\\share\\skin.ini", L"\\\\server\\share\\"},
      {L"skin.ini", L""},
      {L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::FolderOfAbsolutePath(c.path), c.folder) << std::string(c.path.begin(), c.path.end());
  }
}

TEST(JoinFolderAndName, PutsOneBackslashBetween) {
  EXPECT_EQ(core::JoinFolderAndName(L"C:\\Skins\\Blue", L"logo.bmp"), L"C:\\Skins\\Blue\\logo.bmp");
  EXPECT_EQ(core::JoinFolderAndName(L"C:\\", L"logo.bmp"), L"C:\\logo.bmp");
  // An empty name still leaves the closing backslash, so the result can serve as a folder.
  EXPECT_EQ(core::JoinFolderAndName(L"C:\\Skins", L""), L"C:\\Skins\\");
}
