#include "HexColor.h"

#include "SkinValueFindings.h"

namespace core {

namespace {

std::uint32_t DigitValue(wchar_t c) {
  return c > L'9' ? (static_cast<std::uint32_t>(c) & 0xF) + 9 : static_cast<std::uint32_t>(c) - L'0';
}

bool IsHexDigit(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }

void CheckHexColor(SkinValueFindings& findings, const std::wstring& text, std::size_t digitsAt) {
  bool sound = text.size() - digitsAt <= 8;
  for (std::size_t i = digitsAt; sound && i < text.size(); ++i) sound = IsHexDigit(text[i]);
  const std::size_t at = findings.FieldsTaken();
  if (!sound) findings.Report(SkinValueProblem::NotAHexColour, at, at, text);
}

}  // namespace

std::uint32_t ParseHexColor(const std::wstring& text, SkinValueFindings* findings) {
  std::size_t at = 0;
  if (text.size() >= 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) at = 2;
  if (findings != nullptr) CheckHexColor(*findings, text, at);
  std::uint32_t colour = 0;
  for (int byte = 0; byte < 4 && at < text.size(); ++byte) {
    const std::uint32_t high = DigitValue(text[at++]);
    const std::uint32_t low = at < text.size() ? DigitValue(text[at++]) : 0;
    colour |= ((high * 16 + low) & 0xFF) << (8 * byte);
  }
  return colour;
}

}  // namespace core
