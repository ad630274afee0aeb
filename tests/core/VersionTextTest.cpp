/*
 * Checks that a comma-separated version becomes a dotted one, and the text replacement helper.
 */
#include <gtest/gtest.h>

#include "VersionText.h"

// A comma takes at most one following blank with it, so "5,  6" keeps the second.
TEST(VersionText, DottedVersion) {
  const struct {
    const wchar_t* resource;
    const wchar_t* dotted;
  } cases[] = {
      {L"2, 0, 0, 17", L"2.0.0.17"},
      {L"2,0,0,17", L"2.0.0.17"},
      {L"1, 2,3, 4", L"1.2.3.4"},
      {L"1.2.3.4", L"1.2.3.4"},
      {L"", L""},
      {L"5,  6", L"5. 6"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::DottedVersion(c.resource), c.dotted) << "resource " << c.resource;
}

// Rescanning would find the new "a"s again and never finish; an empty search text changes nothing.
TEST(VersionText, ReplaceAllDoesNotRescanReplacement) {
  EXPECT_EQ(core::ReplaceAll(L"aaa", L"a", L"aa"), L"aaaaaa");
  EXPECT_EQ(core::ReplaceAll(L"abc", L"", L"x"), L"abc");
}
