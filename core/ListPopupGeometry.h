// The pop-up list of a skinned combo box: its size and where it opens, which
// item a point names, where each item is drawn and how far the list scrolls.
// A list shows at most ten rows; one whose bottom would pass the screen's
// usable height opens above its anchor instead of below it.
#pragma once

#include <cstdint>
#include <optional>

#include "SkinValueSyntax.h"

namespace core {

inline constexpr std::int32_t kListPopupRows = 10;     // rows shown at most, and the scroll page
inline constexpr std::int32_t kListPopupPageRows = 5;  // rows a page scroll moves

// Rows shown for count items.
std::int32_t ListPopupRowCount(std::int32_t count);

// The list's screen rectangle: as wide as the anchor, or as the widest item
// text plus the padding on both sides when that is wider; one row of
// itemHeight per item shown; below the anchor, or above it when its bottom
// would pass screenBottom.
SkinRect ListPopupRect(const SkinRect& anchor, std::int32_t count, std::int32_t widestText, std::int32_t textPadding,
                       std::int32_t itemHeight, std::int32_t screenBottom);

// Whether a list is still where it opened at anchor (below it or above it),
// within the few pixels a list may be off its anchor.
bool ListPopupAtAnchor(const SkinRect& anchor, const SkinRect& list);

// The scroll bar's range is 0 .. count - 1 with a page of ten rows, so the
// first row shown goes no further than the one that shows the last item in
// the last row.
std::int32_t ListPopupScrollMaximum(std::int32_t count);
std::int32_t ListPopupLastTopRow(std::int32_t count);
// A scroll position as first row shown, kept within 0 .. the last top row.
std::int32_t ListPopupTopRow(std::int32_t position, std::int32_t count);

enum class ListScroll { kLineUp, kLineDown, kPageUp, kPageDown, kTop, kBottom };

// The first row shown after a scroll request. A line or page move whose
// target leaves the scroll range is refused (the row stays).
std::int32_t ListPopupScrolled(std::int32_t topRow, ListScroll scroll, std::int32_t count);

// The scroll position a click at clientY in the scroll-bar strip stands for
// when it falls between the arrows: proportional to the strip between the
// arrows and kept within 0 .. maximum. None when that strip has no height.
std::optional<std::int32_t> ListPopupStripPosition(std::int32_t clientY, std::int32_t arrowHeight, std::int32_t maximum,
                                                   std::int32_t windowHeight);

// The item under a point clientY pixels below the list's top, or -1.
std::int32_t ListPopupItemAt(std::int32_t clientY, std::int32_t itemHeight, std::int32_t topRow, std::int32_t count);

// Where an item whose unscrolled row is row gets drawn: moved up by the rows
// scrolled away and inset by four border widths on the left and right and two
// border heights at the top and bottom. None for a row outside those shown.
std::optional<SkinRect> ListPopupItemRect(const SkinRect& row, std::int32_t topRow, std::int32_t itemHeight,
                                          std::int32_t borderWidth, std::int32_t borderHeight);

}  // namespace core
