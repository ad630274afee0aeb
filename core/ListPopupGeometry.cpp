#include "ListPopupGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace core {

namespace {
// How far a list may lie from the edge of its anchor and still be attached.
constexpr std::int32_t kAnchorSlack = 5;
}  // namespace

std::int32_t ListPopupRowCount(std::int32_t count) { return std::clamp(count, 0, kListPopupRows); }

SkinRect ListPopupRect(const SkinRect& anchor, std::int32_t count, std::int32_t widestText, std::int32_t textPadding,
                       std::int32_t itemHeight, std::int32_t screenBottom) {
  const std::int32_t width = std::max(anchor.right - anchor.left, widestText + 2 * textPadding);
  // 30 items of 20 pixels give 10 * 20 = 200; a negative item height counts as 0.
  const std::int32_t height = ListPopupRowCount(count) * std::max(itemHeight, 0);
  SkinRect list = {anchor.left, anchor.bottom, anchor.left + width, anchor.bottom + height};
  if (list.bottom > screenBottom) list = {anchor.left, anchor.top - height, anchor.left + width, anchor.top};
  return list;
}

bool ListPopupAtAnchor(const SkinRect& anchor, const SkinRect& list) {
  if (std::abs(anchor.left - list.left) > kAnchorSlack) return false;
  // Either pair of edges may match, because the list can have opened below or above the anchor.
  return std::abs(anchor.bottom - list.top) <= kAnchorSlack || std::abs(anchor.top - list.bottom) <= kAnchorSlack;
}

std::int32_t ListPopupScrollMaximum(std::int32_t count) { return std::max(count - 1, 0); }

std::int32_t ListPopupLastTopRow(std::int32_t count) { return std::max(count - kListPopupRows, 0); }

std::int32_t ListPopupTopRow(std::int32_t position, std::int32_t count) {
  return std::clamp(position, 0, ListPopupLastTopRow(count));
}

std::int32_t ListPopupScrolled(std::int32_t topRow, ListScroll scroll, std::int32_t count) {
  std::int32_t step = 0;
  switch (scroll) {
    case ListScroll::kTop: return 0;
    case ListScroll::kBottom: return ListPopupLastTopRow(count);
    case ListScroll::kLineUp: step = -1; break;
    case ListScroll::kLineDown: step = 1; break;
    case ListScroll::kPageUp: step = -kListPopupPageRows; break;
    case ListScroll::kPageDown: step = kListPopupPageRows; break;
  }
  const std::int32_t target = topRow + step;
  if (target < 0 || target > ListPopupScrollMaximum(count)) return topRow;
  return ListPopupTopRow(target, count);
}

std::optional<std::int32_t> ListPopupStripPosition(std::int32_t clientY, std::int32_t arrowHeight, std::int32_t maximum,
                                                   std::int32_t windowHeight) {
  const std::int64_t strip = static_cast<std::int64_t>(windowHeight) - 2 * static_cast<std::int64_t>(arrowHeight);
  if (strip <= 0) return std::nullopt;
  // With clientY 60, arrows of 20, a window of 220 and maximum 9: (60 - 20) * 9 / 180 = 2.
  const std::int64_t position = (static_cast<std::int64_t>(clientY) - arrowHeight) * maximum / strip;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 0, std::max(maximum, 0)));
}

std::int32_t ListPopupItemAt(std::int32_t clientY, std::int32_t itemHeight, std::int32_t topRow, std::int32_t count) {
  if (clientY < 0 || itemHeight <= 0 || count <= 0) return -1;
  // The row offset is capped before topRow is added, which keeps the sum small. At topRow 2 with
  // 20-pixel rows, clientY 45 names item 2 + 2 = 4.
  const std::int32_t item = topRow + std::min(clientY / itemHeight, count - 1);
  return item < count ? item : -1;
}

std::optional<SkinRect> ListPopupItemRect(const SkinRect& row, std::int32_t topRow, std::int32_t itemHeight,
                                          std::int32_t borderWidth, std::int32_t borderHeight) {
  const std::int64_t shift = static_cast<std::int64_t>(topRow) * itemHeight;
  const std::int64_t top = row.top - shift, bottom = row.bottom - shift;
  // The whole row decides visibility, before the insets. Row 60..80 scrolled by four rows of 20
  // becomes -20..0 and is left out.
  if (bottom <= 0 || top >= static_cast<std::int64_t>(kListPopupRows) * itemHeight) return std::nullopt;
  return SkinRect{row.left + 4 * borderWidth, static_cast<std::int32_t>(top) + 2 * borderHeight,
                  row.right - 4 * borderWidth, static_cast<std::int32_t>(bottom) - 2 * borderHeight};
}

}  // namespace core
