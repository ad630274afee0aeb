/*
 * Checks the steps between a history file and the list of entries: HistoryFileText reduces raw
 * bytes to text, ParseHistoryText turns its lines into entries and HistoryText writes entries
 * back. The file has the oldest entry first and the list the newest first, so both directions
 * reverse the order and a round trip must return the same list. The list read back holds at most
 * ten entries.
 */
#include <gtest/gtest.h>

#include "HistoryList.h"

using Entries = std::vector<std::wstring>;

TEST(HistoryList, FileLinesBecomeEntriesNewestFirst) {
  const struct {
    const char* what;
    std::wstring text;
    Entries entries;
  } cases[] = {
      {"lines c, b, a", L"c\r\nb\r\na\r\n", {L"a", L"b", L"c"}},
      {"line feeds only, no final break", L"c\nb\na", {L"a", L"b", L"c"}},
      {"empty lines are skipped", L"\r\nx\r\n\r\n\n", {L"x"}},
      {"equal entries ignoring case keep the newest", L"Song\r\nother\r\nSONG\r\n", {L"SONG", L"other"}},
      {"twelve lines give the last ten",
       L"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n",
       {L"12", L"11", L"10", L"9", L"8", L"7", L"6", L"5", L"4", L"3"}},
      {"duplicates do not count towards ten", L"a\nb\nb\nb\nb\nb\nb\nb\nb\nb\nb\nb\n", {L"b", L"a"}},
      {"empty file", L"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core::ParseHistoryText(c.text, core::AsciiCaseInsensitiveEquals), c.entries) << c.what;
}

TEST(HistoryList, SavedTextReadsBackInTheSameOrder) {
  const Entries entries = {L"a", L"b", L"c"};
  EXPECT_EQ(core::HistoryText(entries), L"c\r\nb\r\na\r\n");
  EXPECT_EQ(core::ParseHistoryText(core::HistoryText(entries), core::AsciiCaseInsensitiveEquals), entries);
  // Entry 0 is the newest, so of fifteen entries 0 to 9 come back and the five oldest are lost.
  Entries many;
  for (int i = 0; i < 15; ++i) many.push_back(std::to_wstring(i));
  EXPECT_EQ(core::ParseHistoryText(core::HistoryText(many), core::AsciiCaseInsensitiveEquals),
            Entries(many.begin(), many.begin() + 10));
  EXPECT_EQ(core::HistoryText({}), L"");
}

TEST(HistoryList, FileBytesGiveTheTextPart) {
  const struct {
    const char* what;
    std::string bytes;
    // True when the bytes start somewhere inside the file. Everything up to and including the
    // first line feed is then dropped, as that line may lack its beginning, and without a line
    // feed nothing is left.
    bool cutAtFront;
    std::string text;
  } cases[] = {
      {"whole file", "c\r\nb\r\n", false, "c\r\nb\r\n"},
      {"end-of-file mark ends the text",
       "a\r\nb\x1A"
       "c\r\n",
       false, "a\r\nb"},
      {"NUL bytes are dropped", std::string("a\0b\r\n", 5), false, "ab\r\n"},
      {"cut file: the broken first line goes", "ail\r\nb\r\nc\r\n", true, "b\r\nc\r\n"},
      {"cut file without a line feed: nothing", "endless", true, ""},
      {"code page 936 bytes pass unchanged", "\xD2\xF4\xC0\xD6\r\n", false, "\xD2\xF4\xC0\xD6\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::HistoryFileText(c.bytes, c.cutAtFront), c.text) << c.what;
}
