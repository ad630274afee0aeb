#include "TabOrder.h"

#include <algorithm>
#include <cstdint>

#include "SkinFields.h"
#include "TextCase.h"

namespace core {

std::vector<std::size_t> ReadingOrder(const std::vector<SkinRect>& rects) {
  std::vector<std::size_t> byTop(rects.size());
  for (std::size_t i = 0; i < byTop.size(); ++i) byTop[i] = i;
  std::stable_sort(byTop.begin(), byTop.end(), [&rects](std::size_t a, std::size_t b) {
    if (rects[a].top != rects[b].top) return rects[a].top < rects[b].top;
    return rects[a].left < rects[b].left;
  });
  std::vector<std::size_t> order;
  order.reserve(rects.size());
  for (std::size_t at = 0; at < byTop.size();) {
    const SkinRect& opener = rects[byTop[at]];
    const std::int64_t middle = (std::int64_t{opener.top} + opener.bottom) / 2;
    std::size_t end = at + 1;
    while (end < byTop.size() && rects[byTop[end]].top < middle) ++end;
    std::stable_sort(byTop.begin() + static_cast<std::ptrdiff_t>(at), byTop.begin() + static_cast<std::ptrdiff_t>(end),
                     [&rects](std::size_t a, std::size_t b) { return rects[a].left < rects[b].left; });
    order.insert(order.end(), byTop.begin() + static_cast<std::ptrdiff_t>(at),
                 byTop.begin() + static_cast<std::ptrdiff_t>(end));
    at = end;
  }
  return order;
}

std::vector<std::wstring> ControlNameList(std::wstring list) {
  std::vector<std::wstring> names;
  while (!list.empty()) {
    std::wstring name = NextField(list);
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::vector<std::size_t> TabOrder(const std::vector<SkinRect>& rects, const std::vector<std::wstring>& names,
                                  const std::vector<std::wstring>& first) {
  std::vector<std::size_t> order;
  std::vector<bool> taken(rects.size(), false);
  for (const std::wstring& wanted : first) {
    for (std::size_t i = 0; i < names.size() && i < rects.size(); ++i) {
      if (!taken[i] && EqualsIgnoringCase(names[i], wanted)) {
        taken[i] = true;
        order.push_back(i);
        break;
      }
    }
  }
  for (const std::size_t i : ReadingOrder(rects)) {
    if (!taken[i]) order.push_back(i);
  }
  return order;
}

}  // namespace core
