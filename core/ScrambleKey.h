// The scrambling multiplier shared by this module and the version-information
// module. It is a key: set it at build time (TORVA_SCRAMBLE_MULTIPLIER).
#pragma once

#include <cstdint>

#ifndef TORVA_SCRAMBLE_MULTIPLIER
#error "TORVA_SCRAMBLE_MULTIPLIER must be set by the build"
#endif

namespace core {
inline constexpr std::uint16_t kScrambleMultiplier = TORVA_SCRAMBLE_MULTIPLIER;
}
