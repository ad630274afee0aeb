/*
 * Turns a text into 510 hexadecimal digits and back, XORing each byte with a mask both directions
 * derive from its position and the multiplier, so scrambling and unscrambling need the same
 * multiplier.
 */
#include "Scrambling.h"

namespace core {
namespace {

int HexDigitValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool IsTrailingSpace(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

// Only the low byte of the product counts: index 3 with multiplier 100 gives 300, so the mask is
// 44.
std::uint8_t MaskAt(std::size_t index, std::uint16_t multiplier) {
  return static_cast<std::uint8_t>((index * multiplier) & 0xFFu);
}

}  // namespace

std::wstring Unscramble(const std::wstring& scrambled, std::uint16_t multiplier) {
  if (scrambled.size() != kScrambledLength) return std::wstring();
  std::wstring plain;
  bool ended = false;
  for (std::size_t i = 0; i < kScrambledLength / 2; ++i) {
    const int high = HexDigitValue(scrambled[2 * i]);
    const int low = HexDigitValue(scrambled[2 * i + 1]);
    if (high < 0 || low < 0) return std::wstring();
    const auto byte = static_cast<std::uint8_t>(high * 16 + low);
    const wchar_t c = static_cast<wchar_t>(MaskAt(i, multiplier) ^ byte);
    // Stays set after the first NUL while the loop runs on, so a bad digit in the padding still
    // rejects the value.
    ended = ended || c == L'\0';
    if (!ended) plain.push_back(c);
  }
  while (!plain.empty() && IsTrailingSpace(plain.back())) plain.pop_back();
  return plain;
}

std::wstring Scramble(const std::wstring& plain, std::uint16_t multiplier) {
  static const wchar_t kDigits[] = L"0123456789ABCDEF";
  std::wstring scrambled;
  scrambled.reserve(kScrambledLength);
  for (std::size_t i = 0; i < kScrambledLength / 2; ++i) {
    // Positions past the text encode NUL, which is where Unscramble stops collecting.
    const std::uint8_t c = i < plain.size() ? static_cast<std::uint8_t>(plain[i]) : 0;
    const std::uint8_t byte = MaskAt(i, multiplier) ^ c;
    scrambled.push_back(kDigits[byte >> 4]);
    scrambled.push_back(kDigits[byte & 0xF]);
  }
  return scrambled;
}

}  // namespace core
