/*
 * Checks the store that keeps a current and a default value under each parameter name, along with
 * the parts it is tested beside: the text type, the name index and the list of built-in scrambled
 * keys. Numbers and texts are held apart, so one name can exist as either or both. A selector
 * picks which of the two values is set or read. Store and index compare names exactly, while the
 * built-in keys ignore case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltInScrambledKeys.h"
#include "ParameterMaps.h"
#include "ParameterNameIndex.h"
#include "ParameterText.h"

// Selector 0 means the current value; the other selectors tried here, 1, 5, 2 and -1, all reach
// the default.
TEST(ParameterMaps, SelectorChoosesCurrentOrDefault) {
  core::ParameterMaps maps;
  maps.SetInt(L"Volume", 7, 0);
  maps.SetInt(L"Volume", 9, 1);
  maps.SetString(L"Skin", L"now", 0);
  maps.SetString(L"Skin", L"default", 5);
  std::int32_t value = 0;
  ASSERT_TRUE(maps.FindInt(L"Volume", 0, &value));
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(maps.FindInt(L"Volume", -1, &value));
  EXPECT_EQ(value, 9);
  EXPECT_EQ(maps.FindString(L"Skin", 0)->Text(), L"now");
  EXPECT_EQ(maps.FindString(L"Skin", 2)->Text(), L"default");
}

TEST(ParameterMaps, ReadsNeverCreateEntriesAndNamesAreCaseSensitive) {
  core::ParameterMaps maps;
  maps.SetInt(L"Volume", 1, 0);
  // A value no entry holds, so the check after the failed lookup shows that the output was left
  // alone.
  std::int32_t value = 123;
  EXPECT_FALSE(maps.FindInt(L"volume", 0, &value));
  EXPECT_EQ(value, 123);
  EXPECT_EQ(maps.FindString(L"Volume", 0), nullptr);
  EXPECT_EQ(maps.IntCount(), 1u);
  EXPECT_EQ(maps.StringCount(), 0u);
}

TEST(ParameterMaps, NewEntryStartsWithZeroAndEmptyOtherValue) {
  core::ParameterMaps maps;
  maps.SetInt(L"OnlyDefault", 5, 1);
  maps.SetString(L"OnlyCurrent", L"x", 0);
  std::int32_t current = -1;
  ASSERT_TRUE(maps.FindInt(L"OnlyDefault", 0, &current));
  EXPECT_EQ(current, 0);
  EXPECT_EQ(maps.FindString(L"OnlyCurrent", 1)->Text(), L"");
}

TEST(ParameterMaps, TextsAreCutTo511Characters) {
  core::ParameterMaps maps;
  // 511 is the longest text that is kept whole; 512 loses its last character.
  const struct { std::size_t length, stored; } cases[] = {{510, 510}, {511, 511}, {512, 511}, {4000, 511}};
  for (const auto& c : cases) {
    maps.SetString(L"Long", std::wstring(c.length, L'a'), 0);
    EXPECT_EQ(maps.FindString(L"Long", 0)->size(), c.stored) << "length " << c.length;
  }
}

// Short texts live inside the parameter, longer ones in a block of their
// own; a text may be set from a part of itself.
TEST(ParameterText, KeepsEveryTextWhereverItLives) {
  const std::size_t inlineLimit = core::ParameterText::kInlineCharacters;
  // One character decides where the text lives: a text of exactly the limit still fits inside, one
  // more needs a block.
  const std::wstring shortText(inlineLimit, L's'), longText(inlineLimit + 1, L'L'), longer(300, L'x');
  core::ParameterText text;
  EXPECT_EQ(text.Text(), L"");
  EXPECT_EQ(text.Data()[0], L'\0');
  // The order matters: it goes from inside to a block, to empty, to a block again and back inside,
  // so a block or length left over from the text before would show. The last text has a zero in
  // its middle and needs its length given, since a plain literal would end at "a".
  const std::wstring sequence[] = {shortText, longText, L"", longer, shortText, std::wstring(L"a\0b", 3)};
  for (const std::wstring& value : sequence) {
    text.Assign(value);
    EXPECT_EQ(text.Text(), value) << "length " << value.size();
    EXPECT_EQ(text.size(), value.size());
    EXPECT_EQ(text.Data()[value.size()], L'\0') << "length " << value.size();
  }
  // The original is changed after the copy, so storage shared by the two would show up in the
  // copy.
  core::ParameterText copy = text;
  text.Assign(longer);
  EXPECT_EQ(copy.Text(), std::wstring(L"a\0b", 3)) << "a copy keeps its own text";
  copy = text;
  EXPECT_EQ(copy.Text(), longer);
  for (const std::wstring& start : {shortText + L"end", longer + L"end"}) {
    text.Assign(start);
    // The view points into the text's own storage, so Assign may not free or overwrite that
    // storage before it has taken the characters. The shorter start has the limit + 3 characters
    // and leaves the limit + 1, just too long to live inside.
    text.Assign(text.View().substr(2));
    EXPECT_EQ(text.Text(), start.substr(2)) << "a part of itself, length " << start.size();
    text.Assign(text.View());
    EXPECT_EQ(text.Text(), start.substr(2)) << "itself";
  }
}

TEST(BuiltInScrambledKeys, MatchIgnoringCaseOnly) {
  // The whole name has to match: FLAGS is a key in other capitals, while Flag is only the
  // beginning of one.
  EXPECT_TRUE(core::IsBuiltInScrambledKey(L"VersionFileName"));
  EXPECT_TRUE(core::IsBuiltInScrambledKey(L"versionfilename"));
  EXPECT_TRUE(core::IsBuiltInScrambledKey(L"P4P"));
  EXPECT_TRUE(core::IsBuiltInScrambledKey(L"FLAGS"));
  EXPECT_FALSE(core::IsBuiltInScrambledKey(L"AppDataPath"));
  EXPECT_FALSE(core::IsBuiltInScrambledKey(L"Flag"));
  EXPECT_FALSE(core::IsBuiltInScrambledKey(L""));
}

TEST(ParameterNameIndex, FindsEveryNameAddedAndNothingElse) {
  // Enough names to grow the table several times; names sharing long prefixes.
  std::vector<std::wstring> names;
  for (int i = 0; i < 5000; ++i) names.push_back(L"Parameter" + std::to_wstring(i));
  // The empty name is a name like the others and must be found too, which makes 5001 entries.
  names.push_back(L"");
  core::ParameterNameIndex<int> index;
  EXPECT_EQ(index.Find(L"Parameter0"), nullptr) << "empty index";
  for (std::size_t i = 0; i < names.size(); ++i) index.FindOrAdd(names[i]) = static_cast<int>(i);
  EXPECT_EQ(index.Size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int* found = index.Find(names[i]);
    ASSERT_NE(found, nullptr) << "name " << i;
    EXPECT_EQ(*found, static_cast<int>(i)) << "name " << i;
    // The same address, not just an equal value, shows that FindOrAdd returned the existing entry.
    EXPECT_EQ(&index.FindOrAdd(names[i]), found) << "name " << i << " is not added twice";
  }
  EXPECT_EQ(index.Size(), names.size());
  // Near misses: another case, the number after the last, a shared prefix, an added digit and a
  // blank.
  const wchar_t* absent[] = {L"parameter0", L"Parameter5000", L"Parameter", L"Parameter00", L" "};
  for (const wchar_t* name : absent) EXPECT_EQ(index.Find(name), nullptr) << "absent name '" << name << "'";
}

// The persisted lists follow this order: UTF-16 code units, capitals before
// small letters, a name before the longer names it begins.
TEST(ParameterMaps, EntriesComeInTheOrderOfTheirNamesCodeUnits) {
  core::ParameterMaps maps;
  const wchar_t* added[] = {L"b", L"\u00e9t\u00e9", L"AB", L"a", L"A", L"Zebra", L"ab", L"B"};
  for (const wchar_t* name : added) {
    maps.SetInt(name, 1, 0);
    maps.SetString(name, name, 0);
  }
  const std::vector<std::wstring> expected = {L"A", L"AB", L"B", L"Zebra", L"a", L"ab", L"b", L"\u00e9t\u00e9"};
  std::vector<std::wstring> ints, strings;
  for (const auto& entry : maps.Ints()) ints.emplace_back(entry.first);
  for (const auto& entry : maps.Strings()) {
    strings.emplace_back(entry.first);
    EXPECT_EQ(entry.second->current.Text(), std::wstring(entry.first));
  }
  EXPECT_EQ(ints, expected);
  EXPECT_EQ(strings, expected);
}

TEST(ParameterMaps, RestoreDefaultsMakesEveryCurrentValueItsDefault) {
  core::ParameterMaps maps;
  maps.SetInt(L"Volume", 7, 0);
  maps.SetInt(L"Volume", 9, 1);
  maps.SetString(L"Skin", L"now", 0);
  maps.SetString(L"Skin", L"default", 1);
  // The default overwrites the current value, so the 7 and the "now" are gone and selector 0 gives
  // 9 and "default".
  maps.RestoreDefaults();
  std::int32_t value = 0;
  ASSERT_TRUE(maps.FindInt(L"Volume", 0, &value));
  EXPECT_EQ(value, 9);
  EXPECT_EQ(maps.FindString(L"Skin", 0)->Text(), L"default");
}
