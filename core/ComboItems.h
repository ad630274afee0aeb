// Rules on the item list of a skinned combo box: finding a typed text among
// the items, and the items offered while the user types. Case is ignored the
// way the history list ignores it (ASCII letters only).
#pragma once

#include <string>
#include <vector>

namespace core {

// Position of text in items, or -1; exact comparison, or ignoring case.
int FindComboItem(const std::vector<std::wstring>& items, const std::wstring& text, bool ignoreCase);

// The items longer than typed that begin with it (ignoring case), in item
// order. Nothing for an empty text.
std::vector<std::wstring> AutoCompleteMatches(const std::vector<std::wstring>& items, const std::wstring& typed);

}  // namespace core
