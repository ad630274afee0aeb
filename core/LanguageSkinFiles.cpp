#include "LanguageSkinFiles.h"

#include <cstdint>

namespace core {

namespace {

// The C library's text-to-number rule for a language identifier: blanks, an
// optional sign, decimal digits; values past 32 bits wrap as unsigned.
bool LineNumberEquals(const std::string& text, unsigned long language) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::uint64_t value = 0;
  bool digits = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    digits = true;
    value = (value * 10 + static_cast<std::uint64_t>(text[at] - '0')) & 0xFFFFFFFFu;
  }
  if (!digits) value = 0;
  if (negative) value = (0x100000000ull - value) & 0xFFFFFFFFu;
  return value == (language & 0xFFFFFFFFul);
}

}  // namespace

std::string FindLanguageSkinFile(const std::string& listText, unsigned long language) {
  std::size_t start = 0;
  while (start < listText.size()) {
    std::size_t end = listText.find('\n', start);
    if (end == std::string::npos) end = listText.size();
    std::string line = listText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    if (LineNumberEquals(line.substr(0, equals), language)) return line.substr(equals + 1);
  }
  return std::string();
}

}  // namespace core
