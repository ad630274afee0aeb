/*
 * Packs a font's size, weight and style into one integer, unpacks it for resizing and orders keys
 * by it.
 */
#include "SkinFontKey.h"

#include <algorithm>

#include "TextCase.h"

namespace core {

SkinFontKey MakeSkinFontKey(int weight, bool underline, bool italic, int sizePoints, const std::wstring& faceName) {
  SkinFontKey key;
  key.faceName = faceName;
  // Integer division drops the odd part of the weight: 9 points, 750 and underline give 0x900 +
  // 0x70 + 0x2 = 0x972.
  key.attributes = (static_cast<std::uint32_t>(sizePoints) << 8) |
                   (static_cast<std::uint32_t>(weight / 100 * 16) & 0xFF) | (underline ? 0x2u : 0u) |
                   (italic ? 0x1u : 0u);
  return key;
}

SkinFontKey ResizedSkinFontKey(const SkinFontKey& key, int sizePoints, const std::wstring& faceName) {
  const std::uint32_t lowByte = key.attributes & 0xFF;
  // Under 16 the weight bits are zero, whatever underline and italic hold.
  const int weight = lowByte < 16 ? 400 : static_cast<int>(lowByte / 16) * 100;
  SkinFontKey resized = MakeSkinFontKey(weight, key.Underline(), key.Italic(), sizePoints, faceName);
  resized.dpi = key.dpi;
  return resized;
}

bool operator<(const SkinFontKey& a, const SkinFontKey& b) {
  const std::uint16_t left = static_cast<std::uint16_t>(a.attributes);
  const std::uint16_t right = static_cast<std::uint16_t>(b.attributes);
  if (left != right) return left < right;
  if (a.dpi != b.dpi) return a.dpi < b.dpi;
  // Names differing only in ASCII case rank as equal here, though operator== tells them apart.
  return std::lexicographical_compare(a.faceName.begin(), a.faceName.end(), b.faceName.begin(), b.faceName.end(),
                                      [](wchar_t x, wchar_t y) { return FoldAscii(x) < FoldAscii(y); });
}

}  // namespace core
