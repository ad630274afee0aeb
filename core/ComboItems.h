// Rules on the item list of a skinned combo box: finding a typed text among
// the items, and the items offered while the user types. Case is ignored
// through the comparison the caller passes (the history list's).
#pragma once

#include <string>
#include <vector>

#include "TextCase.h"

namespace core {

// Position of text in items, or -1; exact comparison without ignoringCase.
int FindComboItem(const std::vector<std::wstring>& items, const std::wstring& text,
                  CaseInsensitiveEquals ignoringCase = nullptr);

// The items longer than typed that begin with it (ignoring case), in item
// order. Nothing for an empty text.
std::vector<std::wstring> AutoCompleteMatches(const std::vector<std::wstring>& items, const std::wstring& typed,
                                              CaseInsensitiveEquals equals);

}  // namespace core
