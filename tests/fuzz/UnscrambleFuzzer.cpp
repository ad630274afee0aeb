// Unscrambling any text, and scrambling any plain text back and forth.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "Scrambling.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint16_t multiplier = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
  const std::wstring text = FuzzText(data + 2, size - 2);

  const std::wstring plain = core::Unscramble(text, multiplier);
  FUZZ_CHECK(plain.empty() || text.size() == core::kScrambledLength);
  FUZZ_CHECK(plain.size() < 256);
  FUZZ_CHECK(plain.find(L'\0') == std::wstring::npos);

  // A plain text the format can hold comes back unchanged: at most 254
  // characters of 1 to 255, without white space at its end.
  std::wstring holdable;
  for (std::size_t i = 2; i < size && holdable.size() < 254; ++i) {
    if (data[i] != 0) holdable.push_back(static_cast<wchar_t>(data[i]));
  }
  while (!holdable.empty() && (holdable.back() == L' ' || (holdable.back() >= L'\t' && holdable.back() <= L'\r'))) {
    holdable.pop_back();
  }
  const std::wstring scrambled = core::Scramble(holdable, multiplier);
  FUZZ_CHECK(scrambled.size() == core::kScrambledLength);
  FUZZ_CHECK(core::Unscramble(scrambled, multiplier) == holdable);
  return 0;
}
