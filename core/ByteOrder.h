// Reading and writing little- and big-endian numbers in byte buffers, the
// same on every processor.
#pragma once

#include <cstdint>

namespace core {

// Builds numbers from single bytes by shifting and takes them apart the same way, so neither the
// processor's byte order nor the alignment of the pointer matters. The caller must provide as many
// bytes as the width needs.
inline std::uint16_t ReadLittle16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t ReadLittle32(const std::uint8_t* p) {
  // Widened before the shift: a byte of 0x80 or more shifted left by 24 would not fit a signed
  // int.
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::uint16_t ReadBig16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }
inline std::uint32_t ReadBig32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}
inline void WriteLittle16(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}
inline void WriteLittle32(std::uint8_t* p, std::uint32_t value) {
  // The lowest byte goes first: 0x12345678 is written as 78 56 34 12.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace core
