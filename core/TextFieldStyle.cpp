#include "TextFieldStyle.h"

#include <algorithm>

#include "SkinSectionKeys.h"
#include "SkinSectionLines.h"
#include "SkinValueSyntax.h"

namespace core {

namespace {

std::optional<std::uint32_t> ColourOf(const std::vector<std::wstring>& lines, SkinKey key) {
  std::wstring value = FindValue(lines, SkinKeyName(key));
  if (value.empty()) return std::nullopt;
  return ParseColor(value);
}

// Padding that leaves `length` at least one pixel between its two sides.
std::int32_t Fitting(std::int32_t padding, std::int32_t length) {
  return std::clamp(padding, 0, std::max(0, (length - 1) / 2));
}

std::uint32_t Channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }

}  // namespace

TextFieldStyle TextFieldStyleOf(const std::vector<std::wstring>& lines) {
  TextFieldStyle style;
  style.drawn = ParseInteger(FindValue(lines, SkinKeyName(SkinKey::TextFields))) != 0;
  style.fill = ColourOf(lines, SkinKey::TextFieldColor);
  style.selection = ColourOf(lines, SkinKey::SelectionColor);
  style.selectedText = ColourOf(lines, SkinKey::SelectionTextColor);
  const std::wstring padding = FindValue(lines, SkinKeyName(SkinKey::TextPadding));
  if (!padding.empty()) style.padding = std::max(0, ParseInteger(padding));
  return style;
}

TextFieldInsets SingleLineInsets(std::int32_t width, std::int32_t height, std::int32_t lineHeight,
                                 std::int32_t padding) {
  const std::int32_t side = Fitting(padding, width);
  const std::int32_t spare = std::max(0, height - std::max(1, lineHeight));
  const std::int32_t top = spare / 2;
  return {side, top, side, spare - top};
}

TextFieldInsets BoxInsets(std::int32_t width, std::int32_t height, std::int32_t padding) {
  const std::int32_t side = Fitting(padding, width), end = Fitting(padding, height);
  return {side, end, side, end};
}

std::uint32_t MutedTextColour(std::uint32_t text, std::uint32_t field) {
  std::uint32_t mixed = 0;
  for (int shift : {0, 8, 16}) mixed |= ((Channel(text, shift) + Channel(field, shift) + 1) / 2) << shift;
  return mixed;
}

std::uint32_t CaretColour(std::uint32_t text, std::uint32_t field) { return (text ^ field) & 0xFFFFFF; }

}  // namespace core
