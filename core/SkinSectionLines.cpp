/*
 * Cuts the character buffer of a section read into separate lines and answers lookups by scanning
 * them from the front. SectionReadLines builds on SplitSectionBuffer, and the line form of
 * ReadNumberedList reaches FindValueLine through FindValue once per number. There is no index, so
 * every lookup is a linear scan and the first of several equal keys wins.
 */
#include "SkinSectionLines.h"

#include <algorithm>
#include <utility>

namespace core {

std::vector<std::wstring> SplitSectionBuffer(const wchar_t* buffer, std::size_t count) {
  std::vector<std::wstring> lines;
  if (buffer == nullptr) return lines;
  std::size_t start = 0;
  while (start < count && buffer[start] != L'\0') {
    std::size_t end = start;
    while (end < count && buffer[end] != L'\0') ++end;
    lines.emplace_back(buffer + start, end - start);
    // Steps over the NUL. If `count` ended the line instead, start becomes count + 1 and the loop
    // stops.
    start = end + 1;
  }
  return lines;
}

std::vector<std::wstring> SectionReadLines(const wchar_t* buffer, std::size_t count, std::size_t capacity) {
  std::vector<std::wstring> lines = SplitSectionBuffer(buffer, std::min(count, capacity));
  // Testing capacity >= 2 first keeps the unsigned capacity - 2 from wrapping to a huge number.
  if (capacity >= 2 && count >= capacity - 2 && !lines.empty()) lines.pop_back();
  return lines;
}

std::size_t FindValueLine(const std::vector<std::wstring>& lines, const std::wstring& key) {
  const std::wstring prefix = key + L"=";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].compare(0, prefix.size(), prefix) == 0) return i;
  }
  return lines.size();
}

std::wstring FindValue(const std::vector<std::wstring>& lines, const std::wstring& key,
                       const std::wstring& defaultText) {
  const std::size_t found = FindValueLine(lines, key);
  // A line "key=" with nothing after it gives an empty text, not the default.
  return found < lines.size() ? lines[found].substr(key.size() + 1) : defaultText;
}

std::vector<std::wstring> ReadNumberedList(const std::function<std::wstring(const std::wstring& key)>& readKey) {
  std::vector<std::wstring> values;
  for (unsigned long long number = 1;; ++number) {
    std::wstring value = readKey(std::to_wstring(number));
    if (value.empty()) break;
    values.push_back(std::move(value));
  }
  return values;
}

std::vector<std::wstring> ReadNumberedList(const std::vector<std::wstring>& lines) {
  return ReadNumberedList([&lines](const std::wstring& key) { return FindValue(lines, key); });
}

}  // namespace core
