/*
 * Converts skin lengths to a window's DPI, and maps DPIs to and from variant file names and typed
 * scale factors. Rectangles and picture sizes go through ScaleLength side by side, so one rounding
 * rule serves them all. Writing and parsing a variant name both take the suffix from FactorText,
 * which keeps the two spellings in agreement. Nothing is kept between calls, and text that cannot
 * be read comes back as an empty optional.
 */
#include "DisplayScale.h"

#include <algorithm>
#include <limits>

namespace core {

namespace {

std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The factor of a variant DPI as its name writes it: 192 -> "2", 144 -> "1.5".
std::wstring FactorText(int dpi) {
  std::wstring text = std::to_wstring(dpi / kDefaultDpi);
  int rest = dpi % kDefaultDpi;
  if (rest == 0) return text;
  text += L'.';
  // Every variant factor ends within two decimals.
  for (int digits = 0; rest != 0 && digits < 2; ++digits) {
    // Long division, one decimal per pass: 120 leaves a rest of 24, then 240 / 96 gives 2 and 480
    // / 96 gives 5, so the text is "1.25".
    rest *= 10;
    text += static_cast<wchar_t>(L'0' + rest / kDefaultDpi);
    rest %= kDefaultDpi;
  }
  return text;
}

// The position of a file name's extension dot in name; npos when it has none.
std::size_t ExtensionDot(const std::wstring& name) {
  const std::size_t slash = name.find_last_of(L"\\/");
  const std::size_t dot = name.rfind(L'.');
  // A dot before the last slash belongs to a folder, as in "a.b\main".
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) return std::wstring::npos;
  // A name that is all extension (".bmp") has none.
  if (dot == (slash == std::wstring::npos ? 0 : slash + 1)) return std::wstring::npos;
  return dot;
}

}  // namespace

int ClampDpi(int dpi) { return std::clamp(dpi, kMinDpi, kMaxDpi); }

std::int32_t ScaleLength(std::int32_t value, int dpi) {
  if (dpi == kDefaultDpi) return value;
  const std::int64_t product = static_cast<std::int64_t>(value) * ClampDpi(dpi);
  const std::int64_t half = kDefaultDpi / 2;
  // Integer division truncates toward zero, so a negative product is negated, rounded and negated
  // back: at 144 DPI 5 becomes 8 (768 / 96) and -5 becomes -8.
  const std::int64_t scaled = product >= 0 ? (product + half) / kDefaultDpi : -((-product + half) / kDefaultDpi);
  return Saturated(scaled);
}

SkinRect ScaleRect(const SkinRect& rect, int dpi) {
  return {ScaleLength(rect.left, dpi), ScaleLength(rect.top, dpi), ScaleLength(rect.right, dpi),
          ScaleLength(rect.bottom, dpi)};
}

PictureSize ScaledPictureSize(PictureSize size, int dpi) {
  return {std::max(1, ScaleLength(size.width, dpi)), std::max(1, ScaleLength(size.height, dpi))};
}

std::wstring VariantFileName(const std::wstring& name, int variantDpi) {
  const std::wstring suffix = L"@" + FactorText(variantDpi) + L"x";
  const std::size_t dot = ExtensionDot(name);
  if (dot == std::wstring::npos) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

std::optional<VariantOf> ParseVariantFileName(const std::wstring& name) {
  // The factor stands before the extension, or at the end of a name without
  // one (where its own point looks like an extension).
  const std::size_t dot = ExtensionDot(name);
  for (const std::size_t end : {dot == std::wstring::npos ? name.size() : dot, name.size()}) {
    const std::size_t at = name.rfind(L'@', end);
    if (at == std::wstring::npos || at == 0 || name[at - 1] == L'\\' || name[at - 1] == L'/') continue;
    for (const int dpi : kVariantDpis) {
      const std::wstring suffix = L"@" + FactorText(dpi) + L"x";
      // Equal lengths also keep the index at + i below inside the name.
      if (end - at != suffix.size()) continue;
      // The factor's "x" in either case.
      bool same = true;
      for (std::size_t i = 0; i < suffix.size() && same; ++i) {
        const wchar_t c = name[at + i];
        same = (c == L'X' ? L'x' : c) == suffix[i];
      }
      if (same) return VariantOf{name.substr(0, at) + name.substr(end), dpi};
    }
  }
  return std::nullopt;
}

std::vector<int> VariantPreference(int dpi) {
  std::vector<int> order;
  if (dpi <= kDefaultDpi) return order;
  // Both loops rely on kVariantDpis being in ascending order. For 150 the result is 168, 192, 240,
  // 288, 384, then 144, 120.
  for (const int variant : kVariantDpis) {
    if (variant >= dpi) order.push_back(variant);
  }
  for (auto variant = kVariantDpis.rbegin(); variant != kVariantDpis.rend(); ++variant) {
    if (*variant < dpi) order.push_back(*variant);
  }
  return order;
}

std::optional<int> DpiFromScaleText(const std::wstring& text) {
  // Digits with at most one point, or a whole percentage.
  std::int64_t whole = 0, fraction = 0, fractionScale = 1;
  bool point = false, digits = false, percent = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c >= L'0' && c <= L'9') {
      if (percent) return std::nullopt;
      digits = true;
      if (!point) {
        whole = whole * 10 + (c - L'0');
      } else if (fractionScale < 10000) {
        fraction = fraction * 10 + (c - L'0');
        fractionScale *= 10;
      }
      // Checked after each digit, so a long run of digits is refused before whole can overflow.
      if (whole > kMaxDpi * 100) return std::nullopt;
    } else if (c == L'.' && !point && !percent) {
      point = true;
    } else if (c == L'%' && i + 1 == text.size() && !point) {
      percent = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  std::int64_t dpi = 0;
  if (percent) {
    dpi = (whole * kDefaultDpi + 50) / 100;
  } else {
    const std::int64_t numerator = (whole * fractionScale + fraction) * kDefaultDpi;
    // Adds half a unit before dividing, to round to the nearest DPI: "1.5" has numerator 15 * 96 =
    // 1440 and scale 10, so 2890 / 20 gives 144. Decimals after the fourth are accepted but do not
    // count.
    dpi = (numerator * 2 + fractionScale) / (2 * fractionScale);
  }
  if (dpi < kMinDpi || dpi > kMaxDpi) return std::nullopt;
  return static_cast<int>(dpi);
}

}  // namespace core
