/*
 * Checks the three steps from a raw section buffer to values: cutting the buffer into lines,
 * finding one key's value among them, and reading the values of the keys 1, 2, 3 and so on. The
 * later tests start from ready-made lines, so a failure points at one step. Comparison is exact
 * throughout, without trimming or case folding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinSectionLines.h"

using Lines = std::vector<std::wstring>;

namespace {
// Cuts each wide character down to one char, which is enough for the ASCII keys printed here.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
}  // namespace

TEST(SplitSectionBuffer, YieldsEachStringUpToTheEmptyOne) {
  const struct {
    const char* what;
    // Built with an explicit length, because the literal would otherwise end at its first embedded
    // NUL.
    std::wstring buffer;
    // The count bounds the reading even inside a line: 7 covers "a=1", its NUL and "bcd", so "ef"
    // is never seen.
    std::size_t count;
    Lines lines;
  } cases[] = {
      {"two lines", std::wstring(L"a=1\0b=2\0\0", 9), 8, {L"a=1", L"b=2"}},
      {"stops at the empty string", std::wstring(L"a=1\0\0b=2\0\0", 11), 10, {L"a=1"}},
      {"empty buffer", std::wstring(L"\0\0", 2), 0, {}},
      {"cut mid-line by the count", std::wstring(L"a=1\0bcdef", 9), 7, {L"a=1", L"bcd"}},
      {"no terminator before the count", std::wstring(L"abc", 3), 3, {L"abc"}},
  };
  for (const auto& c : cases) EXPECT_EQ(core::SplitSectionBuffer(c.buffer.data(), c.count), c.lines) << c.what;
  // A null buffer gives no lines, whatever count comes with it.
  EXPECT_TRUE(core::SplitSectionBuffer(nullptr, 10).empty());
}

// "Empty=" yields an empty value, not the default; a line without an equals sign matches no key,
// while "=bare" answers to the empty key.
TEST(FindValue, MatchesKeyAndEqualsSignExactly) {
  const Lines lines = {L"Main=a.bmp", L"main=b.bmp", L"Over =c.bmp", L"Main=second",
                       L"Empty=",     L"Spaced= x ", L"NoEquals",    L"=bare"};
  const struct {
    std::wstring key, value;
  } cases[] = {
      {L"Main", L"a.bmp"},                               // first match wins
      {L"main", L"b.bmp"},                               // case-sensitive
      {L"MAIN", L"default"},     {L"Over", L"default"},  // no spaces allowed before "="
      {L"Over ", L"c.bmp"},      {L"Ma", L"default"},    // a prefix of a key is not the key
      {L"Empty", L""},           {L"Spaced", L" x "},    // untrimmed
      {L"NoEquals", L"default"}, {L"", L"bare"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FindValue(lines, c.key, L"default"), c.value) << "key " << Narrow(c.key);
  EXPECT_EQ(core::FindValue({}, L"Main"), L"");
}

TEST(ReadNumberedList, EndsAtTheFirstMissingOrEmptyKey) {
  const struct {
    const char* what;
    Lines lines;
    Lines values;
  } cases[] = {
      {"keys 1, 2, 4", {L"1=a", L"2=b", L"4=d"}, {L"a", L"b"}},
      {"empty key 1", {L"1=", L"2=b"}, {}},
      {"empty key 2", {L"1=a", L"2=", L"3=c"}, {L"a"}},
      {"any order in the file", {L"3=c", L"1=a", L"2=b"}, {L"a", L"b", L"c"}},
      {"leading zeros are other keys", {L"01=a", L"1=b"}, {L"b"}},
      {"no list", {L"a=1"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(core::ReadNumberedList(c.lines), c.values) << c.what;
}

// The callback form shows which keys are asked for: the empty answer to "3" ends the list, and "4"
// is never requested.
TEST(ReadNumberedList, NeverReadsBeyondTheEnd) {
  std::vector<std::wstring> asked;
  const Lines values = core::ReadNumberedList([&asked](const std::wstring& key) {
    asked.push_back(key);
    return key == L"3" ? std::wstring() : L"v" + key;
  });
  EXPECT_EQ(values, (Lines{L"v1", L"v2"}));
  EXPECT_EQ(asked, (Lines{L"1", L"2", L"3"}));
}
