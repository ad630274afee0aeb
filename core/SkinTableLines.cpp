/*
 * Reads single lines of the skin tables into typed values: a text style, a named picture part or a
 * list of texts. Each parser owns its copy of the line and takes fields off its front, so the
 * order of the calls is the field order of the format. Number conversion is left to the shared
 * value readers, and the optional findings record is only passed on to them.
 */
#include "SkinTableLines.h"

#include "SkinFields.h"
#include "TextCase.h"

namespace core {
namespace {

// The signed result is reinterpreted modulo 2^32, so "-1" becomes 0xFFFFFFFF, while a value above
// 2147483647 has already been held at that limit.
std::uint32_t NextUnsigned(std::wstring& text, SkinValueFindings* findings) {
  return static_cast<std::uint32_t>(NextInteger(text, findings));
}

}  // namespace

SkinFontLine ParseFontLine(std::wstring line, SkinValueFindings* findings) {
  SkinFontLine font;
  // Only the stored name is cut; the whole field has left the line, so the size is still the next
  // field.
  font.name = NextField(line, findings).substr(0, kMaxFontEntryName);
  font.sizePoints = NextInteger(line, findings);
  font.weight = NextInteger(line, findings);
  font.face = NextField(line, findings);
  font.underline = NextInteger(line, findings);
  font.italic = NextInteger(line, findings);
  font.format = NextUnsigned(line, findings);
  font.shadow = NextInteger(line, findings);
  font.shadowColor = ParseColor(line, findings);
  font.shadowX = NextInteger(line, findings);
  font.shadowY = NextInteger(line, findings);
  font.margins = ParseEdgeRect(line, findings);
  // Four colours of three fields each, fields 18 to 29 of the line.
  for (std::uint32_t& color : font.textColors) color = ParseColor(line, findings);
  font.hoverOffsets = ParseEdgeRect(line, findings);
  font.pressedOffsets = ParseEdgeRect(line, findings);
  return font;
}

ImagePartLine ParseImagePartLine(std::wstring line, SkinValueFindings* findings) {
  ImagePartLine part;
  part.name = UpperAscii(NextSimpleField(line, findings));
  // Kept in locals because the right and bottom edges need x and y again: 10, 20, 30, 40 gives the
  // rectangle (10, 20, 40, 60).
  const std::int32_t x = ParseInteger(NextSimpleField(line, findings), findings);
  const std::int32_t y = ParseInteger(NextSimpleField(line, findings), findings);
  const std::int32_t width = ParseInteger(NextSimpleField(line, findings), findings);
  const std::int32_t height = ParseInteger(NextSimpleField(line, findings), findings);
  // Sums wrap like the 32-bit arithmetic skins were written for, without
  // signed overflow.
  part.rect = {x, y, static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(width)),
               static_cast<std::int32_t>(static_cast<std::uint32_t>(y) + static_cast<std::uint32_t>(height))};
  return part;
}

SkinEnumeration SkinEnumeration::FromLine(std::wstring line, SkinValueFindings* findings) {
  SkinEnumeration enumeration;
  enumeration.m_name = NextSimpleField(line, findings);
  enumeration.m_first = ParseInteger(NextSimpleField(line, findings), findings);
  enumeration.m_last = ParseInteger(NextSimpleField(line, findings), findings);
  enumeration.m_repeat = ParseInteger(NextSimpleField(line, findings), findings);
  // Name and bounds stay set here, but without texts GetText answers empty for every value.
  if (enumeration.m_repeat <= 0 || enumeration.m_last < enumeration.m_first) return enumeration;
  // Needs 64 bits: the full 32-bit range holds 2^32 values.
  const std::int64_t values = static_cast<std::int64_t>(enumeration.m_last) - enumeration.m_first + 1;
  for (std::int64_t v = 0; v < values; ++v) {
    const std::wstring text = NextSimpleField(line, findings);
    // With first 0, last 1 and repeat 2, the texts A and B are stored as A, A, B, B.
    for (std::int32_t r = 0; r < enumeration.m_repeat; ++r) {
      if (enumeration.m_texts.size() >= kMaxTexts) return enumeration;
      enumeration.m_texts.push_back(text);
    }
  }
  return enumeration;
}

std::wstring SkinEnumeration::GetText(std::int32_t value) const {
  if (m_texts.empty() || value < m_first || value > m_last) return std::wstring();
  // The difference can exceed 32 bits, and the list can be shorter than the declared range because
  // of the cap, hence the size check below.
  const std::int64_t position = static_cast<std::int64_t>(value) - m_first;
  return position < static_cast<std::int64_t>(m_texts.size()) ? m_texts[static_cast<std::size_t>(position)]
                                                              : std::wstring();
}

}  // namespace core
