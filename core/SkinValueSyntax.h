// The value syntaxes that all skin sections share: integers, rectangles,
// colours, prefixed numbers and flags. Malformed input never fails; every
// function answers a defined value for any text. Given a findings record, a
// reader notes there the fields it took and what it had to bend
// (SkinValueFindings.h); the value it answers is the same either way.
#pragma once

#include <cstdint>
#include <string>

namespace core {

class SkinValueFindings;

struct SkinRect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

inline bool operator==(const SkinRect& a, const SkinRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator!=(const SkinRect& a, const SkinRect& b) { return !(a == b); }

// The C library's text-to-int rule: leading white space, an optional sign,
// then decimal digits up to the first other character; 0 without digits.
// Values beyond 32 bits saturate at the int32 limits.
std::int32_t ParseInteger(const std::wstring& field, SkinValueFindings* findings = nullptr);

// Takes the next field off the text and reads it with the integer rule.
std::int32_t NextInteger(std::wstring& text, SkinValueFindings* findings = nullptr);

// No window can be wider or taller: window messages carry sizes and
// positions in 16 signed bits.
inline constexpr std::int32_t kMaxWindowExtent = 32767;

// Four fields x, y, width, height: (x, y, x + width, y + height). A missing
// field reads as 0; sums beyond 32 bits saturate at the int32 limits. A width
// or height beyond kMaxWindowExtent is noted (and read as it is).
SkinRect ParseRect(std::wstring& text, SkinValueFindings* findings = nullptr);

// Four fields left, top, right, bottom, taken as they are.
SkinRect ParseEdgeRect(std::wstring& text, SkinValueFindings* findings = nullptr);

// Three integer fields red, green, blue in COLORREF layout (red in bits 0-7),
// each component reduced to its low 8 bits.
std::uint32_t ParseColor(std::wstring& text, SkinValueFindings* findings = nullptr);

// An optional "-", then "0x"/"0X" and hexadecimal digits, "0" and octal
// digits, or decimal digits. No character is rejected: in base 16 anything
// but 0-9 counts as its lower-case letter minus 'a' plus 10, in bases 8 and 10
// as itself minus '0'. The value wraps modulo 2^32, as the 32-bit accumulator
// that skins were written for does.
std::int32_t ParseNumber(const std::wstring& text, SkinValueFindings* findings = nullptr);

// True when the field starts with an upper-case "T".
bool ParseFlag(const std::wstring& field);

}  // namespace core
