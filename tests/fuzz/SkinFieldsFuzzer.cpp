// Both field splitters on any text: each step shortens the text, fields never
// hold more than the text did, and the text ends up empty.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "SkinFields.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring input = FuzzText(data, size);

  std::wstring text = input;
  while (!text.empty()) {
    const std::size_t before = text.size();
    const std::wstring field = core::NextField(text);
    FUZZ_CHECK(text.size() < before);
    FUZZ_CHECK(field.size() + text.size() <= before);
    // White space at a field's end survives only inside the quotes that went.
    FUZZ_CHECK(field.empty() || !core::IsSkinWhiteSpace(field.front()) || field.size() + 2 + text.size() <= before);
  }
  FUZZ_CHECK(core::NextField(text).empty());

  text = input;
  while (!text.empty()) {
    const std::size_t before = text.size();
    const std::wstring field = core::NextSimpleField(text);
    FUZZ_CHECK(text.size() < before);
    FUZZ_CHECK(field.size() + text.size() <= before);
    FUZZ_CHECK(field.find(L',') == std::wstring::npos);
  }
  return 0;
}
