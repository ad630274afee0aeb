// The likely intended name of a misspelt one, for "did you mean" hints.
#pragma once

#include <string>
#include <vector>

namespace core {

// Edits (insertions, deletions, substitutions, swaps of neighbours) between
// two names, letters compared without regard to ASCII case.
std::size_t NameDistance(const std::wstring& a, const std::wstring& b);

// The candidate nearest to name when it is close enough to be a slip of the
// keyboard (at most two edits, and no more than a third of its length);
// empty when none is. tableCells, when given, receives the cells of the
// distance tables the search built: names far longer or shorter than a
// candidate are never measured against it.
std::wstring ClosestName(const std::wstring& name, const std::vector<std::wstring>& candidates,
                         std::size_t* tableCells = nullptr);

}  // namespace core
