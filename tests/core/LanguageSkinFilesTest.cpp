#include <gtest/gtest.h>

#include "LanguageSkinFiles.h"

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
