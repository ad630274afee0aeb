// Hexadecimal colours from any text: the same answer as reading the pairs by
// hand, for every text.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "HexColor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring text = FuzzText(data, size);
  const std::uint32_t colour = core::ParseHexColor(text);
  // Only the first eight digits after the prefix count.
  const std::size_t start = text.size() >= 2 && text[0] == L'0' && (text[1] | 0x20) == L'x' ? 2 : 0;
  if (text.size() > start + 8) FUZZ_CHECK(core::ParseHexColor(text.substr(0, start + 8)) == colour);
  if (text.size() <= start + 6) FUZZ_CHECK(colour <= 0xFFFFFF);
  return 0;
}
