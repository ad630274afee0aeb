#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinFields.h"

namespace {

// Every field NextField yields until the text is empty, then one more.
std::vector<std::wstring> AllFields(std::wstring text, std::size_t limit = 64) {
  std::vector<std::wstring> fields;
  while (!text.empty() && fields.size() < limit) fields.push_back(core::NextField(text));
  fields.push_back(core::NextField(text));
  return fields;
}

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace

TEST(NextField, SplitsTrimsUnescapesAndUnquotes) {
  const struct {
    std::wstring text;
    std::vector<std::wstring> fields;  // ends with the field read from the emptied text
  } cases[] = {
      {L" 1 , 2,3", {L"1", L"2", L"3", L""}},
      {L"a\\,b,c", {L"a,b", L"c", L""}},
      {L"a\\,b", {L"a,b", L""}},
      {L"\" x \",y", {L" x ", L"y", L""}},
      {L"\"", {L"", L""}},
      {L"\"\"", {L"", L""}},
      {L"\"a,b\"", {L"\"a", L"b\"", L""}},  // quotes do not protect commas
      {L"  \"a\"  ", {L"a", L""}},          // trimmed before unquoting
      {L"\"a", {L"\"a", L""}},              // one quote only stays
      {L"a\\\\,b", {L"a\\,b", L""}},        // only the backslash before the comma goes
      {L"\\,", {L",", L""}},
      {L"\\,,x", {L",", L"x", L""}},
      {L"a\\b,c", {L"a\\b", L"c", L""}},  // backslash elsewhere is kept
      {L",", {L"", L""}},
      {L",,,", {L"", L"", L"", L""}},
      {L"a,\t\r\n", {L"a", L""}},  // trailing white space of the rest goes
      {L"x,\v\fy", {L"x", L"y", L""}},
      {L"", {L""}},
      {L"   ", {L"", L""}},
  };
  for (const auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << "text \"" << Narrow(c.text) << "\"";
}

TEST(NextField, LeavesTheRestTrimmed) {
  std::wstring text = L"a ,  b , c  ";
  EXPECT_EQ(core::NextField(text), L"a");
  EXPECT_EQ(text, L"b , c");
}

TEST(NextField, KeepsOtherWhiteSpaceLikeCharacters) {
  // Only the C locale's six white-space characters are trimmed, on every platform.
  std::wstring text = std::wstring(1, wchar_t(0x00A0)) + L"a" + wchar_t(0x3000) + L",b";
  EXPECT_EQ(core::NextField(text), std::wstring(1, wchar_t(0x00A0)) + L"a" + wchar_t(0x3000));
}

TEST(NextSimpleField, TakesTheTextBeforeTheCommaUnchanged) {
  const struct {
    std::wstring text, field, rest;
  } cases[] = {
      {L"Volume,0,2", L"Volume", L"0,2"},
      {L" a , b ", L" a ", L"b"},    // spaces before a comma stay in the field
      {L"a\\,b", L"a\\", L"b"},      // no escapes
      {L"\"q\",r", L"\"q\"", L"r"},  // no quotes
      {L"last  ", L"last  ", L""},   // without a comma the text is the field
      {L",x", L"", L"x"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    std::wstring text = c.text;
    EXPECT_EQ(core::NextSimpleField(text), c.field) << "text \"" << Narrow(c.text) << "\"";
    EXPECT_EQ(text, c.rest) << "text \"" << Narrow(c.text) << "\"";
  }
}

TEST(NextSimpleField, EnumerationLineLosesOnlyLeadingSpacesOfLaterFields) {
  std::wstring text = L"State, 0 ,1,  A ,B";
  std::vector<std::wstring> fields;
  while (!text.empty()) fields.push_back(core::NextSimpleField(text));
  EXPECT_EQ(fields, (std::vector<std::wstring>{L"State", L"0 ", L"1", L"A ", L"B"}));
}
