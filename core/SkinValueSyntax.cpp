#include "SkinValueSyntax.h"

#include <limits>

#include "SkinFields.h"

namespace core {
namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::int32_t Saturate(std::int64_t value) {
  if (value < kIntMin) return static_cast<std::int32_t>(kIntMin);
  if (value > kIntMax) return static_cast<std::int32_t>(kIntMax);
  return static_cast<std::int32_t>(value);
}

// Two's complement reading of a 32-bit pattern, without relying on
// implementation-defined narrowing.
std::int32_t FromBits(std::uint32_t bits) {
  if (bits <= static_cast<std::uint32_t>(kIntMax)) return static_cast<std::int32_t>(bits);
  return static_cast<std::int32_t>(-static_cast<std::int64_t>(~bits) - 1);
}

// Windows' wchar_t is unsigned, Linux' is signed: go through the code unit.
std::uint32_t CodeUnit(wchar_t c) { return static_cast<std::uint32_t>(c); }

std::uint32_t LowerAscii(std::uint32_t unit) { return (unit >= 'A' && unit <= 'Z') ? unit - 'A' + 'a' : unit; }

}  // namespace

std::int32_t ParseInteger(const std::wstring& field) {
  std::size_t i = 0;
  while (i < field.size() && IsSkinWhiteSpace(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == L'+' || field[i] == L'-')) {
    negative = field[i] == L'-';
    ++i;
  }
  const std::int64_t limit = negative ? -kIntMin : kIntMax;
  std::int64_t magnitude = 0;
  for (; i < field.size() && field[i] >= L'0' && field[i] <= L'9'; ++i) {
    magnitude = magnitude * 10 + (field[i] - L'0');
    if (magnitude > limit) magnitude = limit;  // keep reading the digits, as wcstol does
  }
  return Saturate(negative ? -magnitude : magnitude);
}

std::int32_t NextInteger(std::wstring& text) { return ParseInteger(NextField(text)); }

SkinRect ParseRect(std::wstring& text) {
  const std::int64_t x = NextInteger(text);
  const std::int64_t y = NextInteger(text);
  const std::int64_t width = NextInteger(text);
  const std::int64_t height = NextInteger(text);
  return SkinRect{Saturate(x), Saturate(y), Saturate(x + width), Saturate(y + height)};
}

SkinRect ParseEdgeRect(std::wstring& text) {
  SkinRect rect;
  rect.left = NextInteger(text);
  rect.top = NextInteger(text);
  rect.right = NextInteger(text);
  rect.bottom = NextInteger(text);
  return rect;
}

std::uint32_t ParseColor(std::wstring& text) {
  const std::uint32_t red = static_cast<std::uint32_t>(NextInteger(text)) & 0xFFu;
  const std::uint32_t green = static_cast<std::uint32_t>(NextInteger(text)) & 0xFFu;
  const std::uint32_t blue = static_cast<std::uint32_t>(NextInteger(text)) & 0xFFu;
  return red | (green << 8) | (blue << 16);
}

std::int32_t ParseNumber(const std::wstring& text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == L'-') {
    negative = true;
    ++i;
  }
  std::uint32_t base = 10;
  if (i + 1 < text.size() && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X')) {
    base = 16;
    i += 2;
  } else if (i < text.size() && text[i] == L'0') {
    base = 8;
    ++i;
  }
  std::uint32_t value = 0;  // unsigned: long digit runs wrap instead of overflowing
  for (; i < text.size(); ++i) {
    const std::uint32_t unit = CodeUnit(text[i]);
    const bool decimalDigit = unit >= '0' && unit <= '9';
    const std::uint32_t digit = (base == 16 && !decimalDigit) ? LowerAscii(unit) - 'a' + 10 : unit - '0';
    value = value * base + digit;
  }
  return FromBits(negative ? 0u - value : value);
}

bool ParseFlag(const std::wstring& field) { return !field.empty() && field[0] == L'T'; }

}  // namespace core
