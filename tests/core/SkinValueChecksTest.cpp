/*
 * Runs the skin value readers while a SkinValueCheck is open and compares what the check collected
 * with short texts. The readers are not handed the check: they report to the innermost one open at
 * the time, so it has to be constructed before the reader is called. A finding holds the problem,
 * the range of fields it concerns and the text that was read. The last test shows that noting a
 * finding leaves the returned value as it is.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ControlLines.h"
#include "ExtensionLines.h"
#include "HexColor.h"
#include "NarrowText.h"
#include "SkinFields.h"
#include "SkinValueChecks.h"
#include "SkinValueSyntax.h"

using core::SkinValueCheck;
using core::SkinValueProblem;
using P = SkinValueProblem;

namespace {


// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new problem; until it gets a name here it prints as "?".
std::string Name(SkinValueProblem problem) {
  switch (problem) {
    case P::NotANumber: return "not a number";
    case P::TextAfterNumber: return "text after number";
    case P::NumberOutOfRange: return "out of range";
    case P::NotADigit: return "not a digit";
    case P::IncompleteRect: return "incomplete rectangle";
    case P::IncompleteColour: return "incomplete colour";
    case P::ColourOutOfRange: return "colour out of range";
    case P::NotAHexColour: return "not a hex colour";
    case P::RectLargerThanAnyWindow: return "larger than any window";
  }
  return "?";
}

// "problem fields text" for each finding, ";"-separated.
std::string Findings(const SkinValueCheck& check) {
  // Stays empty when nothing was noted, which is what the sound cases expect.
  std::string all;
  for (const core::SkinValueFinding& f : check.Findings()) {
    all += Name(f.problem) + " " + std::to_string(f.firstField) + "-" + std::to_string(f.lastField) + " " +
           Narrow(f.text) + ";";
  }
  return all;
}

// Gives each reader a check of its own, so findings and field numbers do not carry over from one
// case to the next.
std::string Check(const std::function<void()>& read) {
  SkinValueCheck check;
  read();
  return Findings(check);
}

}  // namespace

// Fields count from 1 in the order they are taken; 0-0 marks a value parsed directly, not taken
// from a list. In "n, 5, 5, 32768, 10" the name is field 1, so the rectangle is 2-5, and its width
// is one more than the permitted 32767. An incomplete group is reported once, over its whole
// range, with blanks for the missing fields, while bad colour components are reported one by one.
TEST(SkinValueCheck, NotesWhatTheReadersBend) {
  const struct {
    const char* what;
    // Holds its own std::wstring where a reader takes fields off the front, since such a reader
    // changes the text it is given.
    std::function<void()> read;
    std::string findings;
  } cases[] = {
      {"a sound integer", [] { core::ParseInteger(L" -12"); }, ""},
      {"an empty integer is 0, not a mistake", [] { core::ParseInteger(L""); }, ""},
      {"no digits", [] { core::ParseInteger(L"x1"); }, "not a number 0-0 x1;"},
      {"a sign alone", [] { core::ParseInteger(L"-"); }, "not a number 0-0 -;"},
      {"text after the digits", [] { core::ParseInteger(L"12px"); }, "text after number 0-0 12px;"},
      {"a decimal point", [] { core::ParseInteger(L"1.5"); }, "text after number 0-0 1.5;"},
      {"white space after the digits is harmless", [] { core::ParseInteger(L"10 "); }, ""},
      {"beyond 32 bits", [] { core::ParseInteger(L"99999999999"); }, "out of range 0-0 99999999999;"},
      {"fields are numbered", [] { std::wstring t = L"1, a, 3"; core::NextInteger(t), core::NextInteger(t); },
       "not a number 2-2 a;"},
      {"a whole rectangle", [] { std::wstring t = L"1,2,3,4"; core::ParseRect(t); }, ""},
      {"an empty rectangle is no mistake", [] { std::wstring t; core::ParseRect(t); }, ""},
      {"half a rectangle", [] { std::wstring t = L"10, 20"; core::ParseRect(t); }, "incomplete rectangle 1-4 10, 20, , ;"},
      {"an edge rectangle with a gap", [] { std::wstring t = L"1,,3,4"; core::ParseEdgeRect(t); },
       "incomplete rectangle 1-4 1, , 3, 4;"},
      {"a rectangle after a name", [] { std::wstring t = L"n, 1, 2, 3"; core::NextField(t); core::ParseRect(t); },
       "incomplete rectangle 2-5 1, 2, 3, ;"},
      {"a rectangle as large as a window can be", [] { std::wstring t = L"0, 0, 32767, 32767"; core::ParseRect(t); },
       ""},
      {"a rectangle wider than any window", [] { std::wstring t = L"n, 5, 5, 32768, 10"; core::NextField(t); core::ParseRect(t); },
       "larger than any window 2-5 32768 x 10;"},
      {"a sound colour", [] { std::wstring t = L"255, 128, 0"; core::ParseColor(t); }, ""},
      {"a colour component too large", [] { std::wstring t = L"256, 0, -1"; core::ParseColor(t); },
       "colour out of range 1-1 256;colour out of range 3-3 -1;"},
      {"two of three colour components", [] { std::wstring t = L"1, 2"; core::ParseColor(t); },
       "incomplete colour 1-3 1, 2, ;"},
      {"prefixed numbers", [] { core::ParseNumber(L"0x1F"), core::ParseNumber(L"-010"), core::ParseNumber(L"0"); }, ""},
      {"a letter among decimal digits", [] { core::ParseNumber(L"1a"); }, "not a digit 0-0 1a;"},
      {"an 8 among octal digits", [] { core::ParseNumber(L"08"); }, "not a digit 0-0 08;"},
      {"no hexadecimal digits", [] { core::ParseNumber(L"0x"); }, "not a number 0-0 0x;"},
      {"a sound hexadecimal colour", [] { core::ParseHexColor(L"0xFF8000"); }, ""},
      {"a hexadecimal colour with other characters", [] { core::ParseHexColor(L"FG0000"); },
       "not a hex colour 0-0 FG0000;"},
      {"more than four bytes", [] { core::ParseHexColor(L"112233445"); }, "not a hex colour 0-0 112233445;"},
      {"an extension line's fields", [] { core::ParseButtonExtensionLine(L"play,a.bmp,,1,x,,1,2,3,4"); },
       "not a number 5-5 x;"},
      {"a control line's fields",
       [] { core::ParseButtonLine(L"play, 20, 44, 7O, 24"); }, "text after number 4-4 7O;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(c.read), c.findings) << c.what;
}

TEST(SkinValueCheck, CountsTheFieldsTaken) {
  SkinValueCheck check;
  // The line gives 5 fields; the 8 it leaves out are counted as well.
  core::ParseButtonLine(L"a,1,2,3,4");
  EXPECT_EQ(check.FieldsTaken(), 13u) << "a button line has 13 fields, given or not";
}

// Checks nest: "y" goes to the inner check alone, and once that is destroyed "z" goes to the outer
// one.
TEST(SkinValueCheck, InnermostCollectsAndNothingWithoutOne) {
  core::ParseInteger(L"x");  // no check open: nothing to note, nothing fails
  SkinValueCheck outer;
  {
    SkinValueCheck inner;
    core::ParseInteger(L"y");
    EXPECT_EQ(inner.Findings().size(), 1u);
  }
  core::ParseInteger(L"z");
  // Must stop the test on failure, because the next line reads element 0. A size of 1 also shows
  // that neither "x" nor "y" reached the outer check.
  ASSERT_EQ(outer.Findings().size(), 1u);
  EXPECT_EQ(outer.Findings()[0].text, L"z");
  EXPECT_EQ(SkinValueCheck::Current(), &outer);
}

// Each input here is one that gives a finding in the table above, yet the result follows the plain
// parsing rules: 256 keeps its low eight bits, which are 0, and "1a" is 1 * 10 + ('a' - '0') = 59.
TEST(SkinValueCheck, LeavesTheValuesAlone) {
  SkinValueCheck check;
  std::wstring rect = L"10, 20";
  const core::SkinRect r = core::ParseRect(rect);
  EXPECT_EQ(r, (core::SkinRect{10, 20, 10, 20}));
  std::wstring colour = L"256, 0, 0";
  EXPECT_EQ(core::ParseColor(colour), 0u);
  EXPECT_EQ(core::ParseInteger(L"12px"), 12);
  EXPECT_EQ(core::ParseNumber(L"1a"), 59);
}
