#include "ComboItems.h"

#include "TextCase.h"

namespace core {

int FindComboItem(const std::vector<std::wstring>& items, const std::wstring& text,
                  CaseInsensitiveEquals ignoringCase) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (ignoringCase != nullptr ? EqualsIgnoringCase(items[i], text, ignoringCase) : items[i] == text)
      return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::wstring> AutoCompleteMatches(const std::vector<std::wstring>& items, const std::wstring& typed,
                                              CaseInsensitiveEquals equals) {
  std::vector<std::wstring> matches;
  if (typed.empty()) return matches;
  for (const std::wstring& item : items) {
    // The length test comes first so that equals is not asked to read past the item; an item equal
    // to the typed text is not offered.
    if (item.size() > typed.size() && equals(item.data(), typed.data(), typed.size())) matches.push_back(item);
  }
  return matches;
}

}  // namespace core
