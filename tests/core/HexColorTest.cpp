#include <gtest/gtest.h>

#include <cwchar>

#include "HexColor.h"

TEST(HexColor, BytesFromTheLowestUpwards) {
  const struct {
    const wchar_t* text;
    std::uint32_t colour;
  } cases[] = {
      {L"FF8000", 0x0080FF},  // red 255, green 128, blue 0
      {L"0xFF8000", 0x0080FF},
      {L"0Xff8000", 0x0080FF},
      {L"12345678", 0x78563412},
      {L"1234567890", 0x78563412},  // four pairs at most
      {L"ABC", 0x0C0AB},            // a pair cut short: its low digit is 0
      {L"", 0},
      {L"0x", 0},
      {L"x1", (17 * 16 + 1) & 0xFF},  // 'x' is above '9': its low four bits 8, plus 9
      {L"GG", (16 * 16 + 16) & 0xFF},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::ParseHexColor(c.text), c.colour) << std::string(c.text, c.text + wcslen(c.text));
  }
}
