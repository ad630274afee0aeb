// Scrambled profile values: 510 hexadecimal digits that encode 255 bytes.
// Byte i of the encoding is (i * M) XOR plain character i, keeping the low 8 bits.
#pragma once

#include <cstdint>
#include <string>

namespace core {

inline constexpr std::size_t kScrambledLength = 510;

// The plain text of a scrambled value: up to its first NUL, trailing white space
// removed. Empty when the value is not exactly 510 hexadecimal digits (a digit
// pair that is not hexadecimal makes the whole value invalid, as a wrong length does).
std::wstring Unscramble(const std::wstring& scrambled, std::uint16_t multiplier);

// The scrambled form of a text of at most 254 characters in the range 0..255.
// Used to write installations and test files; this module never writes one.
std::wstring Scramble(const std::wstring& plain, std::uint16_t multiplier);

}  // namespace core
