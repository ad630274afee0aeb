// History files of any content: at most ten distinct, non-empty entries, and
// what is saved reads back unchanged; the text part of raw bytes never grows.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "HistoryList.h"
#include "TextCase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The same bytes as a file's raw content: its text part only ever shrinks.
  const std::string raw(reinterpret_cast<const char*>(data), size);
  for (const bool cut : {false, true}) {
    const std::string text = core::HistoryFileText(raw, cut);
    FUZZ_CHECK(text.size() <= raw.size());
    FUZZ_CHECK(text.find('\0') == std::string::npos && text.find('\x1A') == std::string::npos);
  }
  const std::vector<std::wstring> entries =
      core::ParseHistoryText(FuzzText(data, size), core::AsciiCaseInsensitiveEquals);
  FUZZ_CHECK(entries.size() <= core::kMaxHistoryEntries);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(!entries[i].empty());
    FUZZ_CHECK(entries[i].find(L'\n') == std::wstring::npos);
    for (std::size_t j = 0; j < i; ++j) FUZZ_CHECK(!core::EqualsIgnoringCase(entries[i], entries[j]));
  }
  // A lone carriage return at an entry's end would be taken for the line break's.
  bool savable = true;
  for (const std::wstring& entry : entries) savable = savable && entry.back() != L'\r';
  if (savable)
    FUZZ_CHECK(core::ParseHistoryText(core::HistoryText(entries), core::AsciiCaseInsensitiveEquals) == entries);
  return 0;
}
