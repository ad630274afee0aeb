#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltInScrambledKeys.h"
#include "ParameterMaps.h"
#include "ParameterNameIndex.h"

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
  EXPECT_EQ(*maps.FindString(L"Skin", 0), L"now");
  EXPECT_EQ(*maps.FindString(L"Skin", 2), L"default");
}

TEST(ParameterMaps, ReadsNeverCreateEntriesAndNamesAreCaseSensitive) {
  core::ParameterMaps maps;
  maps.SetInt(L"Volume", 1, 0);
  std::int32_t value = 123;
  EXPECT_FALSE(maps.FindInt(L"volume", 0, &value));
  EXPECT_EQ(value, 123);
  EXPECT_EQ(maps.FindString(L"Volume", 0), nullptr);
  EXPECT_EQ(maps.Ints().size(), 1u);
  EXPECT_TRUE(maps.Strings().empty());
}

TEST(ParameterMaps, NewEntryStartsWithZeroAndEmptyOtherValue) {
  core::ParameterMaps maps;
  maps.SetInt(L"OnlyDefault", 5, 1);
  maps.SetString(L"OnlyCurrent", L"x", 0);
  EXPECT_EQ(maps.Ints().at(L"OnlyDefault").current, 0);
  EXPECT_EQ(maps.Strings().at(L"OnlyCurrent").defaultValue, L"");
}

TEST(ParameterMaps, TextsAreCutTo511Characters) {
  core::ParameterMaps maps;
  const struct { std::size_t length, stored; } cases[] = {{510, 510}, {511, 511}, {512, 511}, {4000, 511}};
  for (const auto& c : cases) {
    maps.SetString(L"Long", std::wstring(c.length, L'a'), 0);
    EXPECT_EQ(maps.FindString(L"Long", 0)->size(), c.stored) << "length " << c.length;
  }
}

TEST(BuiltInScrambledKeys, MatchIgnoringCaseOnly) {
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
  names.push_back(L"");
  std::vector<int> entries(names.size());
  core::ParameterNameIndex<int> index;
  EXPECT_EQ(index.Find(L"Parameter0"), nullptr) << "empty index";
  for (std::size_t i = 0; i < names.size(); ++i) index.Add(names[i], &entries[i]);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(index.Find(names[i]), &entries[i]) << "name " << i;
  const wchar_t* absent[] = {L"parameter0", L"Parameter5000", L"Parameter", L"Parameter00", L" "};
  for (const wchar_t* name : absent) EXPECT_EQ(index.Find(name), nullptr) << "absent name '" << name << "'";
}

TEST(ParameterMaps, RestoreDefaultsMakesEveryCurrentValueItsDefault) {
  core::ParameterMaps maps;
  maps.SetInt(L"Volume", 7, 0);
  maps.SetInt(L"Volume", 9, 1);
  maps.SetString(L"Skin", L"now", 0);
  maps.SetString(L"Skin", L"default", 1);
  maps.RestoreDefaults();
  std::int32_t value = 0;
  ASSERT_TRUE(maps.FindInt(L"Volume", 0, &value));
  EXPECT_EQ(value, 9);
  EXPECT_EQ(*maps.FindString(L"Skin", 0), L"default");
}
