#include "ClosestName.h"

#include <algorithm>

#include "TextCase.h"

namespace core {

std::size_t NameDistance(const std::wstring& a, const std::wstring& b) {
  // Optimal string alignment: Levenshtein with swaps of neighbours.
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = FoldAscii(a[i - 1]) == FoldAscii(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && FoldAscii(a[i - 1]) == FoldAscii(b[j - 2]) && FoldAscii(a[i - 2]) == FoldAscii(b[j - 1])) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

std::wstring ClosestName(const std::wstring& name, const std::vector<std::wstring>& candidates,
                         std::size_t* tableCells) {
  std::wstring best;
  std::size_t bestDistance = 3;
  if (tableCells != nullptr) *tableCells = 0;
  for (const std::wstring& candidate : candidates) {
    // Names are at least as many edits apart as their lengths differ: a far
    // longer or shorter name is never measured (a skin may hold a name of a
    // million characters).
    const std::size_t lengthDifference =
        name.size() > candidate.size() ? name.size() - candidate.size() : candidate.size() - name.size();
    if (lengthDifference >= bestDistance) continue;
    if (tableCells != nullptr) *tableCells += (name.size() + 1) * (candidate.size() + 1);
    const std::size_t distance = NameDistance(name, candidate);
    if (distance < bestDistance && distance * 3 <= candidate.size()) {
      best = candidate;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace core
