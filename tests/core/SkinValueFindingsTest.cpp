/*
 * Checks the side channel through which the value readers report text they had to bend into a
 * value. Each case runs one or more readers on a fresh record, and the record is flattened to one
 * string for comparison. Readers given a single text report field 0, while those that take fields
 * off a line number them from 1. The last tests cover the field count, the separation of records,
 * and that noting a problem leaves the value as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ControlLines.h"
#include "ExtensionLines.h"
#include "HexColor.h"
#include "NarrowText.h"
#include "SkinFields.h"
#include "SkinValueFindings.h"
#include "SkinValueProblemNames.h"
#include "SkinValueSyntax.h"

using core::SkinValueFindings;
// Where a case's readers note what they meet.
using Into = SkinValueFindings*;

namespace {

// "problem fields text" for each finding, ";"-separated.
std::string Findings(const SkinValueFindings& findings) {
  std::string all;
  for (const core::SkinValueFinding& f : findings.Findings()) {
    // A bad second field "a" becomes "not a number 2-2 a;", so two findings stand side by side in
    // the order they were noted.
    all += ProblemName(f.problem) + " " + std::to_string(f.firstField) + "-" + std::to_string(f.lastField) + " " +
           Narrow(f.text) + ";";
  }
  return all;
}

// What the readers called with a fresh findings record note in it.
std::string Check(const std::function<void(Into)>& read) {
  // A record of its own per case keeps the field numbers starting at 1 and earlier findings out of
  // the result.
  SkinValueFindings findings;
  read(&findings);
  return Findings(findings);
}

}  // namespace

TEST(SkinValueFindings, NoteWhatTheReadersBend) {
  const struct {
    const char* what;
    std::function<void(Into)> read;
    std::string findings;
  } cases[] = {
      {"a sound integer", [](Into f) { core::ParseInteger(L" -12", f); }, ""},
      {"an empty integer is 0, not a mistake", [](Into f) { core::ParseInteger(L"", f); }, ""},
      {"no digits", [](Into f) { core::ParseInteger(L"x1", f); }, "not a number 0-0 x1;"},
      {"a sign alone", [](Into f) { core::ParseInteger(L"-", f); }, "not a number 0-0 -;"},
      {"text after the digits", [](Into f) { core::ParseInteger(L"12px", f); }, "text after number 0-0 12px;"},
      {"a decimal point", [](Into f) { core::ParseInteger(L"1.5", f); }, "text after number 0-0 1.5;"},
      {"white space after the digits is harmless", [](Into f) { core::ParseInteger(L"10 ", f); }, ""},
      {"beyond 32 bits", [](Into f) { core::ParseInteger(L"99999999999", f); }, "out of range 0-0 99999999999;"},
      {"fields are numbered",
       [](Into f) {
         std::wstring t = L"1, a, 3";
         // Each call removes the field it read from t, so the second one meets "a" as field 2; the
         // "3" is never read.
         core::NextInteger(t, f), core::NextInteger(t, f);
       },
       "not a number 2-2 a;"},
      {"a whole rectangle",
       [](Into f) {
         std::wstring t = L"1,2,3,4";
         core::ParseRect(t, f);
       },
       ""},
      {"an empty rectangle is no mistake",
       [](Into f) {
         // With all four fields missing the rectangle counts as not given, unlike one that is only
         // partly there.
         std::wstring t;
         core::ParseRect(t, f);
       },
       ""},
      {"half a rectangle",
       [](Into f) {
         // The finding spans all four fields, also the two that are absent, and its text is
         // rebuilt with ", " between the fields: "10, 20, , ".
         std::wstring t = L"10, 20";
         core::ParseRect(t, f);
       },
       "incomplete rectangle 1-4 10, 20, , ;"},
      {"an edge rectangle with a gap",
       [](Into f) {
         std::wstring t = L"1,,3,4";
         core::ParseEdgeRect(t, f);
       },
       "incomplete rectangle 1-4 1, , 3, 4;"},
      {"a rectangle after a name",
       [](Into f) {
         std::wstring t = L"n, 1, 2, 3";
         // Taking the name first uses up field 1, which is why the rectangle is reported as fields
         // 2 to 5.
         core::NextField(t, f);
         core::ParseRect(t, f);
       },
       "incomplete rectangle 2-5 1, 2, 3, ;"},
      {"a rectangle as large as a window can be",
       [](Into f) {
         // 32767 is the largest width and height accepted without a finding; the next case goes
         // one above it.
         std::wstring t = L"0, 0, 32767, 32767";
         core::ParseRect(t, f);
       },
       ""},
      {"a rectangle wider than any window",
       [](Into f) {
         // Only the width, 32768, is too large, yet the finding covers the whole rectangle and
         // quotes width and height in place of the four fields.
         std::wstring t = L"n, 5, 5, 32768, 10";
         core::NextField(t, f);
         core::ParseRect(t, f);
       },
       "larger than any window 2-5 32768 x 10;"},
      {"a sound colour",
       [](Into f) {
         std::wstring t = L"255, 128, 0";
         core::ParseColor(t, f);
       },
       ""},
      {"a colour component too large",
       [](Into f) {
         // Components are judged one by one, so 256 and -1 give two findings, at fields 1 and 3; a
         // missing component gives a single finding over all three.
         std::wstring t = L"256, 0, -1";
         core::ParseColor(t, f);
       },
       "colour out of range 1-1 256;colour out of range 3-3 -1;"},
      {"two of three colour components",
       [](Into f) {
         std::wstring t = L"1, 2";
         core::ParseColor(t, f);
       },
       "incomplete colour 1-3 1, 2, ;"},
      {"prefixed numbers",
       [](Into f) { core::ParseNumber(L"0x1F", f), core::ParseNumber(L"-010", f), core::ParseNumber(L"0", f); }, ""},
      {"a letter among decimal digits", [](Into f) { core::ParseNumber(L"1a", f); }, "not a digit 0-0 1a;"},
      {"an 8 among octal digits", [](Into f) { core::ParseNumber(L"08", f); }, "not a digit 0-0 08;"},
      {"no hexadecimal digits", [](Into f) { core::ParseNumber(L"0x", f); }, "not a number 0-0 0x;"},
      {"a sound hexadecimal colour", [](Into f) { core::ParseHexColor(L"0xFF8000", f); }, ""},
      {"a hexadecimal colour with other characters", [](Into f) { core::ParseHexColor(L"FG0000", f); },
       "not a hex colour 0-0 FG0000;"},
      {"more than four bytes", [](Into f) { core::ParseHexColor(L"112233445", f); }, "not a hex colour 0-0 112233445;"},
      {"an extension line's fields", [](Into f) { core::ParseButtonExtensionLine(L"play,a.bmp,,1,x,,1,2,3,4", f); },
       "not a number 5-5 x;"},
      {"a control line's fields", [](Into f) { core::ParseButtonLine(L"play, 20, 44, 7O, 24", f); },
       "text after number 4-4 7O;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(c.read), c.findings) << c.what;
}

TEST(SkinValueFindings, CountTheFieldsTaken) {
  SkinValueFindings findings;
  // Only five fields are given; the reader still takes the other eight as empty ones, and those
  // count too.
  core::ParseButtonLine(L"a,1,2,3,4", &findings);
  EXPECT_EQ(findings.FieldsTaken(), 13u) << "a button line has 13 fields, given or not";
}

// A record collects only what is passed to it by pointer; no reader finds one by itself.
TEST(SkinValueFindings, OnlyTheRecordGivenCollectsAndNothingWithoutOne) {
  core::ParseInteger(L"x");  // no record given: nothing to note, nothing fails
  SkinValueFindings outer;
  {
    // Lives while outer exists, to show that "y" lands here alone; outer must end up with "z" and
    // nothing else.
    SkinValueFindings inner;
    core::ParseInteger(L"y", &inner);
    EXPECT_EQ(inner.Findings().size(), 1u);
  }
  core::ParseInteger(L"w");
  core::ParseInteger(L"z", &outer);
  ASSERT_EQ(outer.Findings().size(), 1u);
  EXPECT_EQ(outer.Findings()[0].text, L"z");
}

// The same bent texts must give the values they would give without a record, since the findings
// only report.
TEST(SkinValueFindings, LeaveTheValuesAlone) {
  SkinValueFindings findings;
  std::wstring rect = L"10, 20";
  const core::SkinRect r = core::ParseRect(rect, &findings);
  // The missing width and height read as 0, so right equals left and bottom equals top.
  EXPECT_EQ(r, (core::SkinRect{10, 20, 10, 20}));
  std::wstring colour = L"256, 0, 0";
  // 256 keeps only its low eight bits, which are 0.
  EXPECT_EQ(core::ParseColor(colour, &findings), 0u);
  EXPECT_EQ(core::ParseInteger(L"12px", &findings), 12);
  // 'a' counts as the digit 'a' - '0' = 49, so the result is 1 * 10 + 49 = 59.
  EXPECT_EQ(core::ParseNumber(L"1a", &findings), 59);
  // One finding for each of the four reads above, all in the same record.
  EXPECT_EQ(findings.Findings().size(), 4u);
}
