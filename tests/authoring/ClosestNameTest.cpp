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
  for (const auto& c : cases) EXPECT_EQ(core::ClosestName(c.name, keys), c.closest) << Narrow(c.name.substr(0, 20));
  EXPECT_EQ(core::NameDistance(L"abc", L"acb"), 1u);
  EXPECT_EQ(core::NameDistance(L"", L"abc"), 3u);
}
