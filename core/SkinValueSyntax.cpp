/*
 * Converts skin text into integers, rectangles, colours and flags, giving a value for any input
 * instead of failing. The group readers take their fields off the front of the text, convert each
 * with ParseInteger, and combine them in 64 bits before narrowing. ParseNumber works on a whole
 * text instead and wraps where ParseInteger saturates. A findings record never changes a result,
 * but its count of taken fields supplies the reported positions, so a field must be taken before
 * it is converted.
 */
#include "SkinValueSyntax.h"

#include <array>
#include <limits>

#include "SkinFields.h"
#include "SkinValueFindings.h"

namespace core {
namespace {

// Held in 64 bits so that values beyond the range can be compared and the minimum can be negated
// without overflow.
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
  // Inverting first keeps the value in range: 0xFFFFFFFF inverts to 0 and gives -1, 0x80000000
  // gives -2147483648.
  return static_cast<std::int32_t>(-static_cast<std::int64_t>(~bits) - 1);
}

// Windows' wchar_t is unsigned, Linux' is signed: go through the code unit.
std::uint32_t CodeUnit(wchar_t c) { return static_cast<std::uint32_t>(c); }

// Changes only A to Z, so the result doesn't depend on the locale.
std::uint32_t LowerAscii(std::uint32_t unit) { return (unit >= 'A' && unit <= 'Z') ? unit - 'A' + 'a' : unit; }

// Notes what the integer rule had to bend: no digits at all, text after
// them (white space there is harmless), or a value beyond 32 bits.
void CheckInteger(SkinValueFindings& findings, const std::wstring& field, std::size_t digitsEnd, bool digits,
                  bool saturated) {
  // The field being converted was the last one taken, so the count is its 1-based number.
  const std::size_t at = findings.FieldsTaken();
  if (!digits) {
    // A blank field is not a finding; it simply reads as 0.
    if (!TrimSkinWhiteSpace(field).empty()) findings.Report(SkinValueProblem::NotANumber, at, at, field);
  } else if (!TrimSkinWhiteSpace(field.substr(digitsEnd)).empty()) {
    // Checked before the range, so an oversized number with text after it gets this one finding
    // only.
    findings.Report(SkinValueProblem::TextAfterNumber, at, at, field);
  } else if (saturated) {
    findings.Report(SkinValueProblem::NumberOutOfRange, at, at, field);
  }
}

// Notes a prefixed number whose digits are not all digits of its base, or
// that has none after its sign or "0x".
void CheckNumberDigits(SkinValueFindings& findings, const std::wstring& text, std::size_t digitsAt,
                       std::uint32_t base) {
  const std::size_t at = findings.FieldsTaken();
  // The caller has stepped over the leading "0" as the octal prefix, so nothing left is a valid
  // zero here, whereas "0x" or "-" alone has no digits.
  const bool octalZeroOnly = base == 8 && digitsAt == text.size();  // "0" itself
  if (digitsAt == text.size() && !octalZeroOnly && !text.empty()) {
    findings.Report(SkinValueProblem::NotANumber, at, at, text);
    return;
  }
  // Stops at the first bad character, so a value yields at most one finding.
  for (std::size_t i = digitsAt; i < text.size(); ++i) {
    const std::uint32_t unit = LowerAscii(CodeUnit(text[i]));
    const bool digit = base == 16 ? ((unit >= '0' && unit <= '9') || (unit >= 'a' && unit <= 'f'))
                                  : (unit >= '0' && unit < '0' + base);
    if (!digit) {
      findings.Report(SkinValueProblem::NotADigit, at, at, text);
      return;
    }
  }
}

// The number of the next field a reader takes; 0 without findings.
std::size_t NextFieldNumber(const SkinValueFindings* findings) {
  // One past the count, because callers ask before they take the field.
  return findings != nullptr ? findings->FieldsTaken() + 1 : 0;
}

// Takes N integer fields off the text. A group given only in part is noted as
// `incomplete`, naming its fields.
template <std::size_t N>
std::array<std::int64_t, N> TakeIntegers(std::wstring& text, SkinValueProblem incomplete, SkinValueFindings* findings) {
  // Must be read before the loop, since taking fields moves the count on.
  const std::size_t first = NextFieldNumber(findings);
  std::array<std::int64_t, N> values{};
  std::size_t given = 0;
  std::wstring fields;
  for (std::size_t i = 0; i < N; ++i) {
    const std::wstring field = NextField(text, findings);
    values[i] = ParseInteger(field, findings);
    if (!field.empty()) ++given;
    fields += (i == 0 ? L"" : L", ") + field;
  }
  // A group left out entirely is accepted as zeros; only a mix such as three filled fields out of
  // four is reported.
  if (findings != nullptr && given != 0 && given != N)
    findings->Report(incomplete, first, first + N - 1, fields, given);
  return values;
}

}  // namespace

// Skips leading white space, accepts one sign and stops at the first non-digit: " -12px" gives
// -12, "1.5" gives 1 and an empty field 0.
std::int32_t ParseInteger(const std::wstring& field, SkinValueFindings* findings) {
  std::size_t i = 0;
  while (i < field.size() && IsSkinWhiteSpace(field[i])) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == L'+' || field[i] == L'-')) {
    negative = field[i] == L'-';
    ++i;
  }
  // The negative side reaches one further, so "-2147483648" is read exactly and not marked as
  // saturated.
  const std::int64_t limit = negative ? -kIntMin : kIntMax;
  std::int64_t magnitude = 0;
  const std::size_t digitsStart = i;
  bool saturated = false;
  for (; i < field.size() && field[i] >= L'0' && field[i] <= L'9'; ++i) {
    magnitude = magnitude * 10 + (field[i] - L'0');
    if (magnitude > limit) {
      // Clamping at every step also keeps the next multiplication by ten well inside 64 bits,
      // however long the digit run.
      magnitude = limit;  // keep reading the digits, as wcstol does
      saturated = true;
    }
  }
  if (findings != nullptr) CheckInteger(*findings, field, i, i > digitsStart, saturated);
  return Saturate(negative ? -magnitude : magnitude);
}

std::int32_t NextInteger(std::wstring& text, SkinValueFindings* findings) {
  const std::wstring field = NextField(text, findings);
  return ParseInteger(field, findings);
}

SkinRect ParseRect(std::wstring& text, SkinValueFindings* findings) {
  const std::size_t first = NextFieldNumber(findings);
  const auto v = TakeIntegers<4>(text, SkinValueProblem::IncompleteRect, findings);
  // Only noted; the rectangle is still built from the sizes as given.
  if (findings != nullptr && (v[2] > kMaxWindowExtent || v[3] > kMaxWindowExtent)) {
    findings->Report(SkinValueProblem::RectLargerThanAnyWindow, first, first + 3,
                     std::to_wstring(v[2]) + L" x " + std::to_wstring(v[3]));
  }
  // Turns sizes into edges. The sums are made in 64 bits, so x 2147483647 with width 10 keeps its
  // right edge at 2147483647 instead of wrapping negative.
  return SkinRect{Saturate(v[0]), Saturate(v[1]), Saturate(v[0] + v[2]), Saturate(v[1] + v[3])};
}

// The fields are already edges, so nothing is added and no size is checked.
SkinRect ParseEdgeRect(std::wstring& text, SkinValueFindings* findings) {
  const auto v = TakeIntegers<4>(text, SkinValueProblem::IncompleteRect, findings);
  return SkinRect{Saturate(v[0]), Saturate(v[1]), Saturate(v[2]), Saturate(v[3])};
}

std::uint32_t ParseColor(std::wstring& text, SkinValueFindings* findings) {
  const std::size_t first = NextFieldNumber(findings);
  const auto v = TakeIntegers<3>(text, SkinValueProblem::IncompleteColour, findings);
  std::uint32_t colour = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (findings != nullptr && (v[i] < 0 || v[i] > 255)) {
      findings->Report(SkinValueProblem::ColourOutOfRange, first + i, first + i, std::to_wstring(v[i]));
    }
    // Red lands in the lowest byte: 255, 128, 0 gives 0x000080FF. Out-of-range components keep
    // their low eight bits, so 256 becomes 0 and -1 becomes 255.
    colour |= (static_cast<std::uint32_t>(v[i]) & 0xFFu) << (8 * i);
  }
  return colour;
}

// Unlike ParseInteger, it skips no white space and knows no plus sign; a minus may stand before
// the prefix.
std::int32_t ParseNumber(const std::wstring& text, SkinValueFindings* findings) {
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
    // "010" therefore reads as 8, and "0" alone leaves no digits and stays 0.
    ++i;
  }
  if (findings != nullptr) CheckNumberDigits(*findings, text, i, base);
  std::uint32_t value = 0;  // unsigned: long digit runs wrap instead of overflowing
  for (; i < text.size(); ++i) {
    const std::uint32_t unit = CodeUnit(text[i]);
    const bool decimalDigit = unit >= '0' && unit <= '9';
    // Every remaining character goes through this arithmetic, digit of the base or not: "0x1G"
    // gives 1 * 16 + 16 = 32.
    const std::uint32_t digit = (base == 16 && !decimalDigit) ? LowerAscii(unit) - 'a' + 10 : unit - '0';
    value = value * base + digit;
  }
  // Negating while unsigned is well defined for every pattern; "-1" and "0xFFFFFFFF" both come out
  // as -1.
  return FromBits(negative ? 0u - value : value);
}

// Looks at the first character only and minds case: "True" is on, while "t", "1" and an empty
// field are off.
bool ParseFlag(const std::wstring& field) { return !field.empty() && field[0] == L'T'; }

}  // namespace core
