// Lines of the shared skin tables: "FONTSINFO" (text styles), "IMAGELISTINFO"
// (named parts of one picture) and "ENUMS" (texts chosen by small integers).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SkinValueSyntax.h"

namespace core {

inline constexpr std::size_t kMaxFontEntryName = 259;

// One "FONTSINFO" line: name, size in points, weight, face, underline, italic,
// text format, shadow on, shadow colour, shadow offset x and y, text margins,
// normal/hover/pressed/disabled text colours, hover and pressed text offsets.
// Flags and the format are integers; the three insets are edge rectangles.
struct SkinFontLine {
  std::wstring name;  // at most kMaxFontEntryName characters
  std::int32_t sizePoints = 0;
  std::int32_t weight = 0;
  std::wstring face;
  std::int32_t underline = 0;
  std::int32_t italic = 0;
  std::uint32_t format = 0;
  std::int32_t shadow = 0;
  std::uint32_t shadowColor = 0;
  std::int32_t shadowX = 0;
  std::int32_t shadowY = 0;
  SkinRect margins;
  std::uint32_t textColors[4] = {};  // normal, hover, pressed, disabled
  SkinRect hoverOffsets;
  SkinRect pressedOffsets;
};
SkinFontLine ParseFontLine(std::wstring line, SkinValueFindings* findings = nullptr);

// One "IMAGELISTINFO" line: name, x, y, width, height, split with the plain
// splitter. The name comes back upper-cased (ASCII letters).
struct ImagePartLine {
  std::wstring name;
  SkinRect rect;  // (x, y, x + width, y + height)
};
ImagePartLine ParseImagePartLine(std::wstring line, SkinValueFindings* findings = nullptr);

// One "ENUMS" line: name, first, last, repeat, then a text for each value from
// first to last, each listed text stored repeat times.
class SkinEnumeration {
 public:
  // The listed texts are capped, so a line claiming a huge range or repeat
  // count cannot allocate without bound.
  static constexpr std::size_t kMaxTexts = 4096;

  static SkinEnumeration FromLine(std::wstring line, SkinValueFindings* findings = nullptr);

  const std::wstring& Name() const { return m_name; }
  std::int32_t First() const { return m_first; }
  std::int32_t Last() const { return m_last; }
  std::int32_t Repeat() const { return m_repeat; }
  // The text at position value - first when first <= value <= last and that
  // position holds one; otherwise empty.
  std::wstring GetText(std::int32_t value) const;

 private:
  std::wstring m_name;
  std::int32_t m_first = 0;
  std::int32_t m_last = 0;
  std::int32_t m_repeat = 0;
  std::vector<std::wstring> m_texts;
};

}  // namespace core
