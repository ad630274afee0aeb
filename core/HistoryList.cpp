/*
 * Converts between a history file's content and the list shown, reversing the order in both
 * directions. HistoryFileText works on raw bytes, before they are decoded into the text
 * ParseHistoryText takes; HistoryText produces text that ParseHistoryText can read back.
 */
#include "HistoryList.h"

#include <algorithm>

#include "NameList.h"
#include "TextCase.h"

namespace core {

std::vector<std::wstring> ParseHistoryText(const std::wstring& text, CaseInsensitiveEquals equals) {
  std::vector<std::wstring> lines = SplitNonEmpty(text, L'\n');
  std::vector<std::wstring> distinct;
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    std::wstring& entry = *line;
    // SplitNonEmpty leaves no empty line, so back() is valid; a line of just a carriage return
    // becomes empty here and is skipped.
    if (entry.back() == L'\r') entry.pop_back();
    if (entry.empty()) continue;
    const bool seen = std::any_of(distinct.begin(), distinct.end(),
                                  [&](const std::wstring& kept) { return EqualsIgnoringCase(kept, entry, equals); });
    // The newest spelling wins: lines "a", "b", "A" give "A", "b" when equals ignores case.
    if (!seen) distinct.push_back(std::move(entry));
    if (distinct.size() == kMaxHistoryEntries) break;
  }
  return distinct;
}

std::string HistoryFileText(std::string bytes, bool cutAtFront) {
  const std::size_t end = bytes.find('\x1A');
  if (end != std::string::npos) bytes.erase(end);
  if (cutAtFront) {
    const std::size_t lineFeed = bytes.find('\n');
    // Without a line feed the bytes are one partial line, so nothing is kept.
    bytes.erase(0, lineFeed == std::string::npos ? bytes.size() : lineFeed + 1);
  }
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  return bytes;
}

std::wstring HistoryText(const std::vector<std::wstring>& entries) {
  const std::size_t count = std::min(entries.size(), kMaxHistoryEntries);
  std::wstring text;
  for (std::size_t i = count; i-- > 0;) {
    text += entries[i];
    text += L"\r\n";
  }
  return text;
}

}  // namespace core
