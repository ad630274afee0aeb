// Skins are drawn for 96 pixels per inch. A window at another DPI gets every
// length of its skin scaled by dpi / 96, and each picture from a
// high-resolution variant the skin ships beside it, else resampled.
//
// Variants are named after the factor they are drawn for: "main.bmp" at twice
// the size is "main@2x.bmp", at 150 % "main@1.5x.bmp". A variant has exactly
// the scaled size of its picture (ScaledPictureSize).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "SkinValueSyntax.h"

namespace core {

inline constexpr int kDefaultDpi = 96;
// DPIs taken as they come; outside this range a DPI is clamped (no window is
// laid out at 1/4 or 8 times its size on purpose).
inline constexpr int kMinDpi = 48;
inline constexpr int kMaxDpi = 768;

int ClampDpi(int dpi);

// A skin length, position or offset at dpi: value * dpi / 96, rounded half
// away from zero, kept within int32. Edges of rectangles are scaled one by
// one, so rectangles that touch at 96 DPI still touch, and a rectangle inside
// a picture stays inside its scaled picture.
std::int32_t ScaleLength(std::int32_t value, int dpi);
SkinRect ScaleRect(const SkinRect& rect, int dpi);

// A picture's size at dpi: each side scaled as a length, never below 1.
struct PictureSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};
inline bool operator==(const PictureSize& a, const PictureSize& b) {
  return a.width == b.width && a.height == b.height;
}
PictureSize ScaledPictureSize(PictureSize size, int dpi);

// The factors a skin may ship variants for, as DPIs: 125 %, 150 %, 175 %,
// 200 %, 250 %, 300 %, 400 %.
inline constexpr std::array<int, 7> kVariantDpis = {120, 144, 168, 192, 240, 288, 384};

// "name.ext" -> "name@<factor>x.ext" for one of kVariantDpis ("@1.25x",
// "@1.5x", "@2x"); the factor goes before the last extension of the file
// name, or at the end when there is none. Folders in name stay.
std::wstring VariantFileName(const std::wstring& name, int variantDpi);

// The variant's picture name and DPI when name is one ("main@2x.bmp" ->
// "main.bmp", 192); none otherwise.
struct VariantOf {
  std::wstring picture;
  int dpi = 0;
};
std::optional<VariantOf> ParseVariantFileName(const std::wstring& name);

// The variants to try at dpi, best first: the one drawn for dpi, then the
// larger ones from the nearest up (scaled down, they stay sharp), then the
// smaller ones from the nearest down. None at 96 DPI or below: the picture
// itself is best there.
std::vector<int> VariantPreference(int dpi);

// A scale factor as written on a command line ("1.5", "2", "150%") as a DPI;
// none for anything else or a factor outside kMinDpi..kMaxDpi.
std::optional<int> DpiFromScaleText(const std::wstring& text);

}  // namespace core
