/*
 * Reads text made of "number=file" lines that map a language number to a skin file.
 * FindLanguageSkinFile returns the file of the first matching line, while ListLanguageSkinFiles
 * returns each line that has an "=", with its position in the text.
 */
#include <gtest/gtest.h>

#include "LanguageSkinFiles.h"

// A missing language and an empty value both give an empty string, so the result cannot tell them
// apart. Only the line break is stripped from a value; trailing blanks remain part of the file
// name.
TEST(LanguageSkinFiles, FirstLineOfTheLanguageNamesTheFile) {
  const struct {
    const char* what;
    const char* text;
    unsigned long language;
    const char* file;
  } cases[] = {
      {"a matching line", "1033=en.ini\r\n2052=skin_cn.ini\r\n", 2052, "skin_cn.ini"},
      {"the first of two", "2052=first.ini\n2052=second.ini\n", 2052, "first.ini"},
      {"blanks before the number", " 1033=en.ini", 1033, "en.ini"},
      {"trailing blanks stay", "1033=en.ini  \r\n", 1033, "en.ini  "},
      {"no line for the language", "1033=en.ini\r\n", 1031, ""},
      {"a line without '='", "1031 de.ini\r\n1031=de.ini", 1031, "de.ini"},
      {"digits end at the first other character", "1031x=de.ini", 1031, "de.ini"},
      {"an empty value", "1031=\r\n", 1031, ""},
      {"no number reads as 0", "=zero.ini", 0, "zero.ini"},
      {"the file name keeps further '='", "7=a=b.ini", 7, "a=b.ini"},
      {"empty text", "", 1033, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FindLanguageSkinFile(c.text, c.language), c.file) << c.what;
}

TEST(LanguageSkinFiles, ListsEveryLineWithItsNumber) {
  const std::vector<core::LanguageSkinFileLine> lines =
      core::ListLanguageSkinFiles("2052=skin_cn.ini\r\nno equals\n 1033=en.ini \nabc=x.ini\n=empty.ini\n");
  // Must stop the test on a mismatch, because the loop below indexes the four expected rows by the
  // size of the result.
  ASSERT_EQ(lines.size(), 4u);
  const struct {
    int line;
    std::uint32_t language;
    bool hasDigits;
    std::string file;
  } expected[] = {
      {1, 2052, true, "skin_cn.ini"}, {3, 1033, true, "en.ini "}, {4, 0, false, "x.ini"}, {5, 0, false, "empty.ini"}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].line, expected[i].line) << i;
    EXPECT_EQ(lines[i].language, expected[i].language) << i;
    EXPECT_EQ(lines[i].hasDigits, expected[i].hasDigits) << i;
    EXPECT_EQ(lines[i].file, expected[i].file) << i;
  }
}
