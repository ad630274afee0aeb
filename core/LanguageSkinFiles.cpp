/*
 * Reads the text of a language list into entries and looks up the file name for one language. The
 * lookup parses the whole text again on each call and keeps nothing between calls. It returns the
 * first match, so an earlier line wins over a later duplicate.
 */
#include "LanguageSkinFiles.h"

namespace core {

namespace {

// The C library's text-to-number rule for a language identifier: blanks, an
// optional sign, decimal digits; values past 32 bits wrap as unsigned.
std::uint32_t LineNumber(const std::string& text, bool* digits) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::uint64_t value = 0;
  *digits = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    *digits = true;
    // Masking after each digit keeps value below 2^32, so the next multiplication by ten cannot
    // overflow 64 bits.
    value = (value * 10 + static_cast<std::uint64_t>(text[at] - '0')) & 0xFFFFFFFFu;
  }
  // Negation modulo 2^32: "-1" gives 4294967295, and the mask brings the 2^32 of "-0" back to 0.
  if (negative) value = (0x100000000ull - value) & 0xFFFFFFFFu;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::vector<LanguageSkinFileLine> ListLanguageSkinFiles(const std::string& listText) {
  std::vector<LanguageSkinFileLine> lines;
  std::size_t start = 0;
  int number = 0;
  while (start < listText.size()) {
    std::size_t end = listText.find('\n', start);
    if (end == std::string::npos) end = listText.size();
    std::string line = listText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    // Counted before the test for "=", so skipped lines still advance the number.
    ++number;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    LanguageSkinFileLine entry;
    entry.line = number;
    entry.language = LineNumber(line.substr(0, equals), &entry.hasDigits);
    entry.file = line.substr(equals + 1);
    lines.push_back(std::move(entry));
  }
  return lines;
}

std::string FindLanguageSkinFile(const std::string& listText, unsigned long language) {
  for (const LanguageSkinFileLine& line : ListLanguageSkinFiles(listText)) {
    if (line.language == (language & 0xFFFFFFFFul)) return line.file;
  }
  return std::string();
}

}  // namespace core
