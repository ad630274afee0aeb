// A skin section as the lines "key=value" that a whole-section read delivers,
// and the lookups made on it: single keys and numbered lists.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace core {

// The lines of a section-read buffer: strings ended by NUL, the list ended by
// an empty string. Never reads beyond `count` characters, so a buffer the
// platform cut mid-line yields the lines up to the cut.
std::vector<std::wstring> SplitSectionBuffer(const wchar_t* buffer, std::size_t count);

// The lines the skin reader keeps of a section read into a buffer of
// `capacity` characters that returned `count`: a count of capacity - 2 means
// the platform cut the section, possibly inside its last line, and a cut value
// would name another file or number, so that line goes.
std::vector<std::wstring> SectionReadLines(const wchar_t* buffer, std::size_t count, std::size_t capacity);

// The position of the first line that starts with exactly "key=" (no spaces
// before "=", same case); the line count when none does.
std::size_t FindValueLine(const std::vector<std::wstring>& lines, const std::wstring& key);

// The text after "key=" of the first line that starts with exactly that
// (case-sensitive, no spaces before "="), untrimmed; otherwise the default.
std::wstring FindValue(const std::vector<std::wstring>& lines, const std::wstring& key,
                       const std::wstring& defaultText = std::wstring());

// The values of the keys "1", "2", ... read through `readKey`, up to the first
// key whose value is missing or empty; later keys are never read.
std::vector<std::wstring> ReadNumberedList(const std::function<std::wstring(const std::wstring& key)>& readKey);

// The numbered list held in a section's lines.
std::vector<std::wstring> ReadNumberedList(const std::vector<std::wstring>& lines);

}  // namespace core
