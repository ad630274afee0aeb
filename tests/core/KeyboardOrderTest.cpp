// The keyboard's rules that need no window: the order Tab walks the controls
// in (the skin's names first, then reading order) and where a key moves a
// slider's or a seek bar's value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SteppedValue.h"
#include "TabOrder.h"

using namespace core;

namespace {

// Rectangles hold edges, so the table's position and size are converted: right and bottom lie just
// outside the control.
SkinRect At(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

}  // namespace

// The topmost control opens a row, and others join it if their top lies above its middle. With an
// opener from 44 to 84 the middle is 64, so tops at 48 join. With one from 0 to 20 a top at 10
// does not. Where two tops are equal the left one opens: at 94 that is the control 18 high, whose
// middle is 103, so the one at 120 starts a new row.
TEST(TabOrder, ReadingOrderGoesRowByRowEachLeftToRight) {
  struct Case {
    const char* what;
    std::vector<SkinRect> rects;
    // Indices into rects, not rectangles.
    std::vector<std::size_t> expected;
  } cases[] = {
      {"a row made in reverse", {At(100, 10, 20, 20), At(50, 10, 20, 20), At(0, 10, 20, 20)}, {2, 1, 0}},
      // The player's button row: a taller button starts higher than its neighbours.
      {"tops within the opener's upper half share its row",
       {At(20, 48, 32, 32), At(60, 44, 40, 40), At(108, 48, 32, 32)},
       {0, 1, 2}},
      {"a top below the opener's middle starts the next row", {At(50, 0, 20, 20), At(0, 10, 20, 20)}, {0, 1}},
      {"rows from the top down", {At(0, 100, 10, 10), At(0, 0, 10, 10), At(0, 50, 10, 10)}, {1, 2, 0}},
      {"a tall control opens a row that a short one below its middle does not join",
       {At(440, 94, 16, 80), At(20, 94, 300, 18), At(20, 120, 380, 16)},
       {1, 0, 2}},
      {"equal rectangles keep their order", {At(5, 5, 10, 10), At(5, 5, 10, 10)}, {0, 1}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadingOrder(c.rects), c.expected) << c.what;
}

TEST(TabOrder, TheSkinsNamesComeFirstThenReadingOrder) {
  // The same index in rects and names means the same control. A, B and C form the top row and D
  // the next, so reading order is 0, 1, 2, 3. The list d, b takes 3 and 1 out first, and 0 and 2
  // follow in reading order.
  const std::vector<SkinRect> rects = {At(0, 0, 10, 10), At(20, 0, 10, 10), At(40, 0, 10, 10), At(0, 20, 10, 10)};
  const std::vector<std::wstring> names = {L"A", L"B", L"C", L"D"};
  struct Case {
    const char* what;
    const wchar_t* list;
    std::vector<std::size_t> expected;
  } cases[] = {
      {"no list: reading order", L"", {0, 1, 2, 3}},
      {"named ones first, in the list's order, ignoring case", L"d, b", {3, 1, 0, 2}},
      {"names that are no control are passed by", L"x, c", {2, 0, 1, 3}},
      {"a name given twice counts once", L"b,b", {1, 0, 2, 3}},
      {"empty fields are passed by", L", ,a", {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TabOrder(rects, names, ControlNameList(c.list)), c.expected) << c.what;
  }
}

TEST(SteppedValue, KeysMoveALineAPageOrToAnEnd) {
  struct Case {
    const char* what;
    ValueStep step;
    std::int64_t value, minimum, maximum, line, page, expected;
  } cases[] = {
      {"a line up", ValueStep::kLineUp, 50, 0, 100, 1, 20, 51},
      {"a line down", ValueStep::kLineDown, 50, 0, 100, 1, 20, 49},
      {"a page up", ValueStep::kPageUp, 50, 0, 100, 1, 20, 70},
      {"a page down", ValueStep::kPageDown, 50, 0, 100, 1, 20, 30},
      {"to the minimum", ValueStep::kMinimum, 50, 10, 100, 1, 20, 10},
      {"to the maximum", ValueStep::kMaximum, 50, 10, 100, 1, 20, 100},
      {"no further than the maximum", ValueStep::kPageUp, 95, 0, 100, 1, 20, 100},
      {"no further than the minimum", ValueStep::kLineDown, 0, 0, 100, 1, 20, 0},
      {"a line of 0 is 1", ValueStep::kLineUp, 5, 0, 100, 0, 0, 6},
      {"a page of 0 is 1", ValueStep::kPageDown, 5, 0, 100, 0, 0, 4},
      {"a value outside the range comes inside", ValueStep::kLineUp, 500, 0, 100, 1, 20, 100},
      {"a range given the wrong way round", ValueStep::kMaximum, 5, 100, 0, 1, 20, 100},
  };
  // The step is applied first and the result then brought into the range, so 500 + 1 becomes 100
  // and 95 + 20 becomes 100. A line or page of 0 counts as 1, otherwise the key would do nothing.
  // Swapped limits are put in order, so the maximum of 100 to 0 is 100.
  for (const Case& c : cases) {
    EXPECT_EQ(SteppedValue(c.step, c.value, c.minimum, c.maximum, c.line, c.page), c.expected) << c.what;
  }
}
