// "LanguangeAssociatedFiles.ini" of a skin folder: lines such as
// "2052=skin_cn.ini" naming the skin definition file of a language.
#pragma once

#include <string>

namespace core {

// The file name of the first line whose number (the text before its first
// "=", leading blanks skipped, read up to the first other character) equals
// language: the text after the "=", untrimmed. Empty when no line matches.
// Lines end with a line feed, a carriage return before it is not part of the name.
std::string FindLanguageSkinFile(const std::string& listText, unsigned long language);

}  // namespace core
