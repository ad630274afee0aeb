// The skinned combo box's rules: finding typed text among the items, what
// auto-complete offers, and the pop-up list's size, place, rows and scrolling.
#include <gtest/gtest.h>

#include "ComboItems.h"
#include "ControlGeometryPrinting.h"
#include "ListPopupGeometry.h"

using namespace core;

using Items = std::vector<std::wstring>;

// The comparison is passed in, so the caller decides whether case counts. An item is offered only
// when it is strictly longer than the typed text: "music" drops the item it equals and keeps
// "Music video". Empty text is the start of any string, yet it must offer nothing, so it needs its
// own rule.
TEST(ComboItems, TypedTextOffersLongerItemsThatBeginWithIt) {
  const Items items = {L"music", L"movie", L"Music video"};
  const struct {
    const char* what;
    std::wstring typed;
    Items offered;
  } cases[] = {
      {"mu: both, in item order, case ignored", L"mu", {L"music", L"Music video"}},
      {"a whole item offers only longer ones", L"music", {L"Music video"}},
      {"upper case typed", L"MO", {L"movie"}},
      {"nothing begins with it", L"x", {}},
      {"empty text offers nothing", L"", {}},
      {"longer than every item", L"music videos", {}},
  };
  // The vectors are compared whole, so the order of the offers counts too: they keep item order
  // and are not sorted.
  for (const auto& c : cases)
    EXPECT_EQ(AutoCompleteMatches(items, c.typed, AsciiCaseInsensitiveEquals), c.offered) << c.what;
}

// The search compares whole items, unlike auto-complete, and the result is an index or -1.
TEST(ComboItems, FindsItemsExactlyOrIgnoringCase) {
  const Items items = {L"music", L"Movie", L"movie"};
  // Without a comparison argument the match is exact, so "Movie" at 1 is passed over and the
  // answer is 2.
  EXPECT_EQ(FindComboItem(items, L"movie"), 2);
  // The first match wins even when a later item fits exactly: "Movie" at 1 comes before "movie" at
  // 2.
  EXPECT_EQ(FindComboItem(items, L"movie", AsciiCaseInsensitiveEquals), 1);
  EXPECT_EQ(FindComboItem(items, L"MUSIC"), -1);
  EXPECT_EQ(FindComboItem(items, L"MUSIC", AsciiCaseInsensitiveEquals), 0);
  // Empty text would match here if the search looked for beginnings instead of whole items.
  EXPECT_EQ(FindComboItem(items, L"", AsciiCaseInsensitiveEquals), -1);
  EXPECT_EQ(FindComboItem({}, L"music", AsciiCaseInsensitiveEquals), -1);
}

// The table pins three rules: at most ten rows are shown, the list is never narrower than its
// anchor, and it moves above only when its bottom would pass the screen's.
TEST(ListPopupGeometry, ListOpensBelowItsAnchorOrAboveNearTheScreenBottom) {
  const SkinRect anchor = {100, 200, 220, 220};  // 120 wide
  const struct {
    const char* what;
    SkinRect anchor;
    int count, widestText;
    SkinRect expected;
  } cases[] = {
      {"3 items: 3 rows below", anchor, 3, 50, {100, 220, 220, 277}},
      {"25 items: 10 rows", anchor, 25, 50, {100, 220, 220, 410}},
      {"a wide text widens the list by the padding on both sides", anchor, 3, 150, {100, 220, 260, 277}},
      {"no items: no rows", anchor, 0, 0, {100, 220, 220, 220}},
      {"bottom past the screen: above the anchor", {100, 900, 220, 920}, 25, 50, {100, 710, 220, 900}},
      {"bottom exactly at the screen's: still below", {100, 800, 220, 820}, 10, 50, {100, 820, 220, 1010}},
  };
  // The last three arguments are a padding of 5, a row height of 19 and a screen bottom of 1010.
  // For 25 items the height is 10 * 19 = 190: under an anchor ending at 920 the list would reach
  // 1110, so it ends at the anchor's top, 900, and starts at 710. Under one ending at 820 it
  // reaches exactly 1010 and stays below. A text 150 wide needs 150 + 2 * 5 = 160, more than the
  // anchor's 120.
  for (const auto& c : cases)
    EXPECT_EQ(ListPopupRect(c.anchor, c.count, c.widestText, 5, 19, 1010), c.expected) << c.what;
}

// A list counts as attached while its left edge is near the anchor's and either its top is near
// the anchor's bottom or its bottom near the anchor's top. Near means up to five pixels, so 105
// against 100 still holds and 106 does not.
TEST(ListPopupGeometry, ListStaysOnlyWhileAtItsAnchor) {
  const SkinRect anchor = {100, 200, 220, 220};
  const struct {
    const char* what;
    SkinRect list;
    bool attached;
  } cases[] = {
      {"below", {100, 220, 220, 277}, true},
      {"above", {100, 143, 220, 200}, true},
      {"five pixels off", {105, 225, 225, 282}, true},
      {"six pixels to the side", {106, 220, 226, 277}, false},
      {"moved down", {100, 226, 220, 283}, false},
      {"moved up, no longer touching the top", {100, 130, 220, 187}, false},
  };
  // In the last case the list's bottom is 187, 13 pixels short of the anchor's top at 200, and its
  // top at 130 is far from 220, so neither side holds.
  for (const auto& c : cases) EXPECT_EQ(ListPopupAtAnchor(anchor, c.list), c.attached) << c.what;
}

// Two limits must not be confused: the scroll maximum is the last item's index (24 of 25), while
// the last top row is the count less the ten visible rows (15). Both stop at 0 for short or empty
// lists.
TEST(ListPopupGeometry, ScrollingKeepsTheLastItemInTheLastRow) {
  EXPECT_EQ(ListPopupScrollMaximum(25), 24);
  EXPECT_EQ(ListPopupScrollMaximum(0), 0);
  EXPECT_EQ(ListPopupLastTopRow(25), 15);
  EXPECT_EQ(ListPopupLastTopRow(7), 0);
  EXPECT_EQ(ListPopupTopRow(20, 25), 15);
  EXPECT_EQ(ListPopupTopRow(-3, 25), 0);
  const struct {
    const char* what;
    int top;
    ListScroll scroll;
    int count, expected;
  } cases[] = {
      {"line down", 0, ListScroll::kLineDown, 25, 1},
      {"line up at the top is refused", 0, ListScroll::kLineUp, 25, 0},
      {"line down at the last top row stays", 15, ListScroll::kLineDown, 25, 15},
      {"page down", 3, ListScroll::kPageDown, 25, 8},
      {"page down near the end stops at the last top row", 14, ListScroll::kPageDown, 25, 15},
      {"page up past the top is refused", 3, ListScroll::kPageUp, 25, 3},
      {"top", 9, ListScroll::kTop, 25, 0},
      {"bottom", 2, ListScroll::kBottom, 25, 15},
      {"a short list does not scroll", 0, ListScroll::kLineDown, 3, 0},
  };
  // A page is five rows. The two directions differ at the ends: paging down from 14 is cut to 15,
  // but paging up from 3 would give -2 and is dropped, leaving 3 instead of going to 0.
  for (const auto& c : cases) EXPECT_EQ(ListPopupScrolled(c.top, c.scroll, c.count), c.expected) << c.what;
}

TEST(ListPopupGeometry, ClickInTheScrollBarStripGivesAProportionalPosition) {
  // A window of 190 pixels with arrows of 17: the strip between them is 156.
  EXPECT_EQ(ListPopupStripPosition(17, 17, 24, 190), 0);
  // Halfway down the strip: 78 of 156 pixels, times the maximum 24, gives 12.
  EXPECT_EQ(ListPopupStripPosition(17 + 78, 17, 24, 190), 12);
  // The strip ends at 190 - 17 = 173, so a click at 180 is on the lower arrow and is held to the
  // maximum; one at 5, on the upper arrow, is held to 0.
  EXPECT_EQ(ListPopupStripPosition(180, 17, 24, 190), 24);
  EXPECT_EQ(ListPopupStripPosition(5, 17, 24, 190), 0);
  // Arrows that fill the window leave no strip: no division by zero.
  EXPECT_EQ(ListPopupStripPosition(10, 17, 24, 34), std::nullopt);
  // With a window of 20 the strip length would be 20 - 34 = -14, so negative lengths must be
  // refused as well as zero.
  EXPECT_EQ(ListPopupStripPosition(10, 17, 24, 20), std::nullopt);
}

TEST(ListPopupGeometry, PointsNameTheItemsShown) {
  const struct {
    const char* what;
    int y, top, count, item;
  } cases[] = {
      {"first row", 0, 0, 25, 0},
      {"third row", 40, 0, 25, 2},
      {"scrolled by five", 40, 5, 25, 7},
      {"below the last of three", 100, 0, 3, 2},
      {"above the list", -1, 0, 25, -1},
      {"empty list", 5, 0, 0, -1},
      {"scrolled past what a short list holds", 0, 3, 3, -1},
  };
  // The item is y divided by the row height, plus the top row: 40 / 19 is 2, and with top 5 that
  // gives 7. A point below the last item still names the last one (row 5 of 3 gives 2), whereas a
  // point above the list, or a top row beyond the items, gives -1.
  for (const auto& c : cases) EXPECT_EQ(ListPopupItemAt(c.y, 19, c.top, c.count), c.item) << c.what;
  // The row height is a divisor, so zero has to be answered before the division.
  EXPECT_EQ(ListPopupItemAt(5, 0, 0, 3), -1) << "rows of no height";
}

// Item rectangles come in list coordinates as if nothing were scrolled; the function moves them up
// by the top row, insets them and refuses rows outside the ten visible ones.
TEST(ListPopupGeometry, ItemsAreDrawnInsetInTheirRows) {
  // Rows of 19 pixels in a list 120 wide, borders of one pixel.
  const auto row = [](int i) { return SkinRect{0, i * 19, 120, (i + 1) * 19}; };
  // With borders of one pixel the inset is 4 at the sides and 2 above and below, so a row of 19
  // leaves 15 for the item.
  EXPECT_EQ(ListPopupItemRect(row(0), 0, 19, 1, 1), (SkinRect{4, 2, 116, 17}));
  // Row 7 starts at 133; less 5 * 19 = 95 that is 38, and the inset makes it 40.
  EXPECT_EQ(ListPopupItemRect(row(7), 5, 19, 1, 1), (SkinRect{4, 40, 116, 55}));
  EXPECT_EQ(ListPopupItemRect(row(4), 5, 19, 1, 1), std::nullopt) << "scrolled away";
  EXPECT_EQ(ListPopupItemRect(row(14), 5, 19, 1, 1), (SkinRect{4, 173, 116, 188})) << "the tenth row";
  // Row 15 would start at 285 - 95 = 190, exactly where the tenth visible row ends, so it is
  // already out.
  EXPECT_EQ(ListPopupItemRect(row(15), 5, 19, 1, 1), std::nullopt) << "below the tenth row";
}
