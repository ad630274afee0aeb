/*
 * Pins how a section name is sorted into a kind, how a key is looked up within that kind's rule,
 * and what shape the table of rules must have. The first two tests run tables of cases; the last
 * walks the whole table, so a new entry is checked without a new case here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "NarrowText.h"
#include "SkinSectionKeys.h"
#include "TextCase.h"

using core::SkinSectionKind;
using K = SkinSectionKind;

// The part after the last slash picks the kind in any case, and the dialog keeps its own spelling:
// "Player/Main/TEXTINFO" belongs to "Player/Main". A suffix that matches no list, such as
// "BUTTON", stays part of a dialog's name.
TEST(SkinSectionKeys, KindsFollowTheNamesAsThePlatformComparesThem) {
  const struct {
    std::wstring name;
    SkinSectionKind kind;
    std::wstring dialog;
  } cases[] = {
      {L"SkinInfo", K::SkinInfo, L"SkinInfo"},
      {L"SKININFO", K::SkinInfo, L"SKININFO"},
      {L"Player", K::Dialog, L"Player"},
      {L"Player/BUTTONS", K::Buttons, L"Player"},
      {L"Player/buttons", K::Buttons, L"Player"},
      {L"Player/BUTTONSEX", K::ButtonsExtension, L"Player"},
      {L"Player/PROGRESSINFO", K::ProgressBars, L"Player"},
      {L"Player/PROGRESSINFOEX", K::ProgressExtension, L"Player"},
      {L"Player/Main/TEXTINFO", K::Labels, L"Player/Main"},
      {L"Player/BUTTON", K::Dialog, L"Player/BUTTON"},
      {L"fontsinfo", K::Fonts, L"fontsinfo"},
      {L"IMAGELISTINFO", K::ImageList, L"IMAGELISTINFO"},
      {L"ENUMS", K::Enums, L"ENUMS"},
      {L"ScrollBar", K::ScrollBar, L"ScrollBar"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::SkinSectionKindOf(c.name), c.kind) << Narrow(c.name);
    EXPECT_EQ(core::DialogOfSection(c.name), c.dialog) << Narrow(c.name);
  }
}

TEST(SkinSectionKeys, KeysAreFoundAsTheirAccessComparesThem) {
  const core::SkinSectionRule& dialog = core::SkinSectionRuleOf(K::Dialog);
  const struct {
    std::wstring key;
    bool found;
  } cases[] = {
      {L"Main", true},                                       // read from the section lines, exactly
      {L"main", false},          {L"MaskOffsetSize", true},  // read singly, in any case
      {L"maskoffsetsize", true}, {L"InitSize", true},       {L"Mian", false},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FindKeyRule(dialog, c.key) != nullptr, c.found) << Narrow(c.key);
}

TEST(SkinSectionKeys, EveryKindHasOneRuleWithDistinctKeys) {
  std::set<SkinSectionKind> kinds;
  for (const core::SkinSectionRule& rule : core::SkinSectionRules()) {
    EXPECT_TRUE(kinds.insert(rule.kind).second) << Narrow(rule.name);
    // Compares addresses, so the lookup has to return the table's own entry and not an equal copy.
    EXPECT_EQ(&core::SkinSectionRuleOf(rule.kind), &rule);
    // A rule describes either named keys or a numbered list, never both and never neither.
    EXPECT_EQ(rule.keys.empty(), rule.list != core::SkinListReading::None) << "keys or a list: " << Narrow(rule.name);
    std::set<std::wstring> names;
    for (const core::SkinKeyRule& key : rule.keys) {
      std::wstring folded;
      // Folding first makes two keys that differ only in ASCII case count as duplicates, which a
      // key read in any case could not tell apart.
      for (wchar_t c : key.name) folded += core::FoldAscii(c);
      EXPECT_TRUE(names.insert(folded).second) << Narrow(key.name);
    }
  }
}
