// The value parsers on any text, with the C library as the reference for the
// integer rule.
#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "FuzzInput.h"
#include "SkinValueSyntax.h"

namespace {

std::int32_t ReferenceInteger(const std::wstring& text) {
  const long long value = std::wcstoll(text.c_str(), nullptr, 10);
  if (value < INT32_MIN) return INT32_MIN;
  if (value > INT32_MAX) return INT32_MAX;
  return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring input = FuzzText(data, size);

  FUZZ_CHECK(core::ParseInteger(input) == ReferenceInteger(input));
  core::ParseNumber(input);
  core::ParseFlag(input);

  std::wstring text = input;
  core::ParseRect(text);
  FUZZ_CHECK(text.size() <= input.size());
  text = input;
  const core::SkinRect edges = core::ParseEdgeRect(text);
  (void)edges;
  text = input;
  FUZZ_CHECK(core::ParseColor(text) <= 0xFFFFFFu);
  return 0;
}
