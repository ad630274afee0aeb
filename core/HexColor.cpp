#include "HexColor.h"

namespace core {

namespace {

std::uint32_t DigitValue(wchar_t c) {
  return c > L'9' ? (static_cast<std::uint32_t>(c) & 0xF) + 9 : static_cast<std::uint32_t>(c) - L'0';
}

}  // namespace

std::uint32_t ParseHexColor(const std::wstring& text) {
  std::size_t at = 0;
  if (text.size() >= 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) at = 2;
  std::uint32_t colour = 0;
  for (int byte = 0; byte < 4 && at < text.size(); ++byte) {
    const std::uint32_t high = DigitValue(text[at++]);
    const std::uint32_t low = at < text.size() ? DigitValue(text[at++]) : 0;
    colour |= ((high * 16 + low) & 0xFF) << (8 * byte);
  }
  return colour;
}

}  // namespace core
