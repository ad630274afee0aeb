#include "ComboItems.h"

#include "TextCase.h"

namespace core {

namespace {

bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (FoldAscii(text[i]) != FoldAscii(prefix[i])) return false;
  }
  return true;
}

}  // namespace

int FindComboItem(const std::vector<std::wstring>& items, const std::wstring& text, bool ignoreCase) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (ignoreCase ? EqualsIgnoringCase(items[i], text) : items[i] == text) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::wstring> AutoCompleteMatches(const std::vector<std::wstring>& items, const std::wstring& typed) {
  std::vector<std::wstring> matches;
  if (typed.empty()) return matches;
  for (const std::wstring& item : items) {
    if (item.size() > typed.size() && StartsWithIgnoringCase(item, typed)) matches.push_back(item);
  }
  return matches;
}

}  // namespace core
