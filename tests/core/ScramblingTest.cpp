/*
 * Checks a text encoding of 510 hex digits, two for each of 255 bytes, where every byte is XORed
 * with its index times a multiplier. Most tests pass a text through Scramble and back; one builds
 * its input by hand to fix the byte formula. Malformed input decodes to an empty text, the same
 * result as a scrambled empty text.
 */
#include <gtest/gtest.h>

#include "ScrambleKey.h"
#include "Scrambling.h"

using core::Scramble;
using core::Unscramble;

namespace {
const std::uint16_t kM = core::kScrambleMultiplier;
}

TEST(Scrambling, RoundTripsPlainTexts) {
  // The 254 letters fill all but one of the 255 bytes.
  const std::wstring texts[] = {L"", L"TorvaVersion", L"Software\\Torva Soft\\Torva Player", L"42",
                                std::wstring(254, L'x')};
  for (const std::wstring& text : texts) {
    const std::wstring scrambled = Scramble(text, kM);
    ASSERT_EQ(scrambled.size(), 510u) << "text of " << text.size();
    EXPECT_EQ(Unscramble(scrambled, kM), text) << "text of " << text.size();
  }
}

TEST(Scrambling, DecodesByteIAsIndexTimesMultiplierXorByte) {
  // With M = 3, byte 1 of "A" padded: the text "AB" encodes 'A' ^ 0, 'B' ^ 3.
  std::wstring scrambled = L"4141";  // bytes 0x41, 0x41 -> 'A', 0x41 ^ 3 = 'B'
  for (int i = 2; i < 255; ++i) {
    wchar_t pair[3];
    // Zero XOR a value is that value, so writing the mask itself yields NUL. For i = 100, 300 &
    // 0xFF gives 2C.
    swprintf(pair, 3, L"%02X", (i * 3) & 0xFF);  // decodes to NUL
    scrambled += pair;
  }
  EXPECT_EQ(Unscramble(scrambled, 3), L"AB");
}

TEST(Scrambling, RejectsWrongLengthsAndNonHexDigits) {
  const std::wstring good = Scramble(L"value", kM);
  struct Case {
    const char* what;
    std::wstring input;
  } cases[] = {
      {"509 characters", good.substr(0, 509)},
      {"511 characters", good + L"0"},
      {"empty", L""},
      {"non-hex digit pair", L"G1" + good.substr(2)},
      {"non-hex second digit", good.substr(0, 100) + L"0x" + good.substr(102)},
  };
  for (const Case& c : cases) EXPECT_EQ(Unscramble(c.input, kM), L"") << c.what;
}

TEST(Scrambling, StopsAtNulAndTrimsTrailingWhiteSpace) {
  EXPECT_EQ(Unscramble(Scramble(L"name \t\r\n", kM), kM), L"name");
  // The explicit length keeps the embedded NUL, at which a plain literal would end.
  EXPECT_EQ(Unscramble(Scramble(std::wstring(L"ab\0cd", 5), kM), kM), L"ab");
  EXPECT_EQ(Unscramble(Scramble(L"  lead", kM), kM), L"  lead");
}

TEST(Scrambling, AcceptsLowerCaseHexDigits) {
  std::wstring scrambled = Scramble(L"Case", kM);
  for (wchar_t& c : scrambled) c = static_cast<wchar_t>(towlower(c));
  EXPECT_EQ(Unscramble(scrambled, kM), L"Case");
}
