#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClosestName.h"
#include "NarrowText.h"

TEST(ClosestName, SuggestsOnlySlipsOfTheKeyboard) {
  const std::vector<std::wstring> keys = {L"Main", L"Over", L"Down", L"Disabled", L"Windowtype", L"/BUTTONS"};
  const struct {
    std::wstring name, closest;
  } cases[] = {
      {L"Mian", L"Main"},  // two letters swapped
      {L"main", L"Main"},  // case alone
      {L"Disabeld", L"Disabled"},
      {L"Windowstype", L"Windowtype"},  // one letter too many
      {L"/BUTTON", L"/BUTTONS"},
      {L"Ovr", L"Over"},
      {L"Up", L""},                                 // too far from everything
      {L"Done", L""},                               // two edits from Down: too many for four letters
      {L"Mai" + std::wstring(1000000, L'n'), L""},  // a million letters: no match, and no million-row table
  };
  // Only names of about a candidate's length are measured against it, so the
  // tables stay as small as the candidates whatever the name's length.
  std::size_t bound = 0;
  for (const std::wstring& key : keys) bound += (key.size() + 1) * (key.size() + 3);
  for (const auto& c : cases) {
    std::size_t cells = 0;
    EXPECT_EQ(core::ClosestName(c.name, keys, &cells), c.closest) << Narrow(c.name.substr(0, 20));
    EXPECT_LE(cells, bound) << Narrow(c.name.substr(0, 20));
  }
  EXPECT_EQ(core::NameDistance(L"abc", L"acb"), 1u);
  EXPECT_EQ(core::NameDistance(L"", L"abc"), 3u);
}
