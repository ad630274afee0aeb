// The lines of the shared skin tables ("FONTSINFO", "IMAGELISTINFO", "ENUMS")
// on any text: bounded names and enumerations, every value answerable.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "SkinTableLines.h"

// Turns the input into one line, hands that line to three independent table parsers and traps when
// a result breaks its bound. The enumeration is also asked for texts at its limits, next to them
// and at the ends of the 32-bit range.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring line = FuzzText(data, size);

  const core::SkinFontLine font = core::ParseFontLine(line);
  FUZZ_CHECK(font.name.size() <= core::kMaxFontEntryName);
  FUZZ_CHECK(font.name.size() + font.face.size() <= line.size());

  const core::ImagePartLine part = core::ParseImagePartLine(line);
  FUZZ_CHECK(part.name.size() <= line.size());
  for (wchar_t c : part.name) FUZZ_CHECK(c < L'a' || c > L'z');

  const core::SkinEnumeration enumeration = core::SkinEnumeration::FromLine(line);
  FUZZ_CHECK(enumeration.Name().size() <= line.size());
  // Adding the step in 64 bits avoids signed overflow, and the clamp brings the result back into
  // range: INT32_MIN with step -1 stays INT32_MIN.
  const auto beside = [](std::int32_t value, int step) {
    const std::int64_t next = static_cast<std::int64_t>(value) + step;
    return static_cast<std::int32_t>(next < INT32_MIN ? INT32_MIN : next > INT32_MAX ? INT32_MAX : next);
  };
  for (std::int32_t value : {enumeration.First(), enumeration.Last(), beside(enumeration.First(), -1),
                             beside(enumeration.Last(), 1), INT32_MIN, INT32_MAX, 0}) {
    FUZZ_CHECK(enumeration.GetText(value).size() <= line.size());
  }
  return 0;
}
