// A section-read buffer of any content and count: splitting stays inside the
// count, every line's key finds a value, numbered lists end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "SkinSectionLines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::wstring buffer = FuzzText(data + 2, size - 2);
  // The first two bytes choose a count up to the buffer's length.
  const std::size_t count = (data[0] | (data[1] << 8)) % (buffer.size() + 1);
  // A copy of exactly `count` characters, so reading past it is caught.
  const std::wstring exact = buffer.substr(0, count);
  const std::vector<std::wstring> lines = core::SplitSectionBuffer(exact.data(), exact.size());

  std::size_t characters = 0;
  for (const std::wstring& line : lines) {
    FUZZ_CHECK(!line.empty() && line.find(L'\0') == std::wstring::npos);
    characters += line.size() + 1;
    const std::size_t equals = line.find(L'=');
    if (equals != std::wstring::npos) {
      // This line or an earlier one with the same key answers; no line holds a NUL.
      const std::wstring missing(1, L'\0');
      FUZZ_CHECK(core::FindValue(lines, line.substr(0, equals), missing) != missing);
    }
  }
  FUZZ_CHECK(characters <= count + 1);

  const std::vector<std::wstring> list = core::ReadNumberedList(lines);
  FUZZ_CHECK(list.size() <= lines.size());
  for (const std::wstring& value : list) FUZZ_CHECK(!value.empty());
  return 0;
}
