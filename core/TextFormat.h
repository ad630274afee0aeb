// DrawText flags that come from a skin. Skins are outside input: only flags
// that draw reach the platform; the one that lets DrawText write into the
// string it draws (and past its end, with an ellipsis) never does.
#pragma once

#include <cstdint>

namespace core {

inline constexpr std::uint32_t kTextFormatModifiesString = 0x10000;  // DT_MODIFYSTRING
inline constexpr std::uint32_t kKnownTextFormats = 0x3FFFFF;         // DT_TOP ... DT_PREFIXONLY
inline constexpr std::uint32_t kDrawingTextFormats = kKnownTextFormats & ~kTextFormatModifiesString;

// The flags of format that only draw.
inline std::uint32_t DrawingTextFormat(std::uint32_t format) { return format & kDrawingTextFormats; }

}  // namespace core
