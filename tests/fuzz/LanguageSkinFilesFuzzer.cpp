// "LanguangeAssociatedFiles.ini" of any content: the file name found is part
// of one line and never holds a line break.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "LanguageSkinFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const unsigned long language =
      data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<unsigned long>(data[3]) << 24);
  const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
  const std::string name = core::FindLanguageSkinFile(text, language);
  FUZZ_CHECK(name.size() <= text.size());
  FUZZ_CHECK(name.find('\n') == std::string::npos);
  if (!name.empty()) FUZZ_CHECK(text.find(name) != std::string::npos);
  return 0;
}
