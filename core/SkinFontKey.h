// The compact description of a skin font and its ordering in the font cache.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// Attributes, low 16 bits: bits 8-15 size in points (0: no font), bits 4-7
// weight / 100, bit 1 underline, bit 0 italic. Higher bits are kept but do not
// count.
struct SkinFontKey {
  std::wstring faceName;  // empty: keep the base font's face
  std::uint32_t attributes = 0;
  int dpi = 0;  // of the window the font is for; 0: the screen's

  int SizePoints() const { return static_cast<int>((attributes >> 8) & 0xFF); }
  int Weight() const { return static_cast<int>((attributes >> 4) & 0x0F) * 100; }
  bool Underline() const { return (attributes & 0x2) != 0; }
  bool Italic() const { return (attributes & 0x1) != 0; }
};

SkinFontKey MakeSkinFontKey(int weight, bool underline, bool italic, int sizePoints, const std::wstring& faceName);

// The key at another size and face, keeping weight, italic, underline and
// DPI; a key without a weight takes the normal weight (400).
SkinFontKey ResizedSkinFontKey(const SkinFontKey& key, int sizePoints, const std::wstring& faceName);

// Attributes as unsigned 16-bit numbers first, then the DPIs, then the face
// names compared without regard to ASCII case.
bool operator<(const SkinFontKey& a, const SkinFontKey& b);

// Every field the same, the face name as written: for pictures drawn with the
// key, which are made anew when it changes.
inline bool operator==(const SkinFontKey& a, const SkinFontKey& b) {
  return a.attributes == b.attributes && a.dpi == b.dpi && a.faceName == b.faceName;
}

}  // namespace core
