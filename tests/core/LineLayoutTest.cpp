// A line described field by field: the numbers its fields get, and what its
// reader takes, keeps and reports, on a small line of every shape of field.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "LineLayout.h"
#include "SkinValueFindings.h"

using core::LineField;
using core::LineLayout;
using core::SkinFieldRule;
using F = core::SkinFieldKind;
using V = const core::SkinFieldValue&;

namespace {

// Each member is filled by one entry of SampleLayout, so the member that changes tells which entry
// read the value.
struct SampleLine {
  std::wstring name;
  bool boxed = false;
  core::SkinRect box;
  std::array<std::uint32_t, 2> colours = {};
  std::vector<std::wstring> items;
};

// A name, a flag, a rectangle only when the flag is on, two colours, then items.
const LineLayout<SampleLine>& SampleLayout() {
  using Field = LineField<SampleLine>;
  // Built on the first call and shared by the tests after it. The box's condition looks at
  // l.boxed, so the flag must be read before the box.
  static const LineLayout<SampleLine> layout(
      {Field(
           F::Name, [](SampleLine& l, V v) { l.name = v.text; }, L"", L"", L"name"),
       Field(
           F::LetterFlag, [](SampleLine& l, V v) { l.boxed = core::ParseFlag(v.text); }, L"", L"", L"flag"),
       Field(
           F::Rect, [](SampleLine& l, V v) { l.box = v.rect; }, L"", L"", L"box")
           .When([](const SampleLine& l) { return l.boxed; }),
       Field(
           F::Colour, [](SampleLine& l, V v) { l.colours[v.index] = v.colour; }, L"", L"", L"colours")
           .Times(2),
       Field(
           F::Text, [](SampleLine& l, V v) { l.items.push_back(v.text); }, L"", L"", L"items")
           .Repeating()},
      LineLayout<SampleLine>::Tabs::AsSpaces);
  return layout;
}

// "field:meaning" of every value read, in order.
std::string Reads(const std::wstring& text) {
  std::vector<core::SkinFieldRead> reads;
  SampleLayout().Read(text, nullptr, &reads);
  std::string all;
  // The number shown is where the value starts on this line, not the number in its rule: after a
  // box the first colour shows as 7, although its rule starts at 3.
  for (const core::SkinFieldRead& read : reads) {
    all += std::to_string(read.field) + ":" + std::string(read.rule->meaning.begin(), read.rule->meaning.end()) + " ";
  }
  return all;
}

}  // namespace

TEST(LineLayout, NumbersFieldsByTheirWidthsAndConditions) {
  // The box takes 3 to 6, but the colours are numbered as if it were absent: two colours of three
  // parts, 3 to 8. The items then go on from 9.
  const struct {
    std::size_t first, last;
  } expected[] = {{1, 1}, {2, 2}, {3, 6}, {3, 8}, {9, SkinFieldRule::kEveryFurther}};
  const std::vector<SkinFieldRule>& rules = SampleLayout().Rules();
  ASSERT_EQ(rules.size(), std::size(expected));
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_EQ(rules[i].first, expected[i].first) << "field " << i;
    EXPECT_EQ(rules[i].last, expected[i].last) << "field " << i;
  }
  EXPECT_TRUE(SampleLayout().TabsAsSpaces());
}

TEST(LineLayout, ReadsWhatTheLineGivesWhereItStands) {
  // The box is given as left, top, width and height, so its right is 1 + 3 = 4 and its bottom 2 +
  // 4 = 6. The colour 5, 6, 7 has its first part in the lowest byte.
  const SampleLine boxed = SampleLayout().Read(L"a,\tT, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, x, y, , z");
  EXPECT_EQ(boxed.name, L"a");
  EXPECT_TRUE(boxed.boxed) << "a tab counts as a space";
  EXPECT_EQ(boxed.box, (core::SkinRect{1, 2, 4, 6}));
  EXPECT_EQ(boxed.colours[0], 0x070605u);
  EXPECT_EQ(boxed.colours[1], 0x0A0908u);
  EXPECT_EQ(boxed.items, (std::vector<std::wstring>{L"x", L"y"})) << "items end at the first empty field";
  EXPECT_EQ(Reads(L"a, T, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, x, y"),
            "1:name 2:flag 3:box 7:colours 10:colours 13:items 14:items ");

  // With the flag off the box takes no fields, so 5, 6, 7 are fields 3 to 5 and become the first
  // colour.
  const SampleLine plain = SampleLayout().Read(L"b, F, 5, 6, 7");
  EXPECT_FALSE(plain.boxed);
  EXPECT_EQ(plain.box, core::SkinRect{});
  EXPECT_EQ(plain.colours[0], 0x070605u);
  EXPECT_TRUE(plain.items.empty());
  EXPECT_EQ(Reads(L"b, F, 5, 6, 7, 8, 9, 10, x"), "1:name 2:flag 3:colours 6:colours 9:items ");
}

TEST(LineLayout, FindingsNameTheFieldsOfTheLine) {
  core::SkinValueFindings findings;
  // Fields 7 to 9 are 5, 6x and 7, which puts the bad number at field 8. The second colour starts
  // at field 10 and lacks two parts, yet it counts up to 12.
  SampleLayout().Read(L"a, T, 1, 2, 3, 4, 5, 6x, 7, 8", &findings);
  ASSERT_EQ(findings.Findings().size(), 2u);
  EXPECT_EQ(findings.Findings()[0].problem, core::SkinValueProblem::TextAfterNumber);
  EXPECT_EQ(findings.Findings()[0].firstField, 8u);
  EXPECT_EQ(findings.Findings()[1].problem, core::SkinValueProblem::IncompleteColour);
  EXPECT_EQ(findings.Findings()[1].firstField, 10u);
  EXPECT_EQ(findings.Findings()[1].lastField, 12u);
  EXPECT_EQ(findings.FieldsTaken(), 12u) << "the fixed fields; the line ends before the items";
}
