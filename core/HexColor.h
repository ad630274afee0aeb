// Colours written as hexadecimal bytes in the skin's control settings: "FF8000"
// is red 255, green 128, blue 0.
#pragma once

#include <cstdint>
#include <string>

namespace core {

class SkinValueFindings;

// Skips a leading "0x" or "0X", then reads up to four pairs of digits, each
// one byte, filling the result from its lowest byte upwards. A digit above
// '9' counts its low four bits plus 9 ("A"-"F" and "a"-"f" alike), any other
// its distance from '0'; a byte keeps the low 8 bits of high * 16 + low. A
// pair cut short by the end of the text has 0 as its low digit; missing bytes
// are 0. Anything but hexadecimal digits, or more than four bytes of them,
// is noted in the findings given.
std::uint32_t ParseHexColor(const std::wstring& text, SkinValueFindings* findings = nullptr);

}  // namespace core
