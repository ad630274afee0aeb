// "LanguangeAssociatedFiles.ini" of a skin folder: lines such as
// "2052=skin_cn.ini" naming the skin definition file of a language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace core {

// One line that holds an "=": the number before it (leading blanks skipped,
// read up to the first other character, wrapping at 32 bits; 0 without
// digits) and the file name after it, untrimmed.
struct LanguageSkinFileLine {
  int line = 0;  // from 1
  std::uint32_t language = 0;
  bool hasDigits = false;
  std::string file;
};

// Lines end with a line feed; a carriage return before it is not part of the
// name. Lines without "=" are left out.
std::vector<LanguageSkinFileLine> ListLanguageSkinFiles(const std::string& listText);

// The file name of the first line whose number equals language; empty when
// no line matches.
std::string FindLanguageSkinFile(const std::string& listText, unsigned long language);

}  // namespace core
