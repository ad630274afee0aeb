/*
 * Checks how a path is split into the folder it leads to, written with one closing backslash, and
 * the prefixes down to that folder, parents first.
 */
#include <gtest/gtest.h>

#include "FolderCreation.h"

using Prefixes = std::vector<std::wstring>;

TEST(FolderCreation, Plans) {
  const struct {
    const char* what;
    const wchar_t* path;
    const wchar_t* folder;
    // A dot in the last name makes it count as a file, so C:\data\Player 2.0 stops at C:\data. A
    // UNC server and share are not listed as prefixes, so a bare share gives an empty list.
    Prefixes prefixes;
  } cases[] = {
      {"drive path", L"C:\\a\\b", L"C:\\a\\b\\", {L"C:", L"C:\\a", L"C:\\a\\b"}},
      {"trailing backslash kept once", L"C:\\a\\b\\", L"C:\\a\\b\\", {L"C:", L"C:\\a", L"C:\\a\\b"}},
      {"last name with a dot is a file", L"C:\\data\\Player 2.0", L"C:\\data\\", {L"C:", L"C:\\data"}},
      {"dot in an earlier name is kept",
       L"C:\\v1.2\\data",
       L"C:\\v1.2\\data\\",
       {L"C:", L"C:\\v1.2", L"C:\\v1.2\\data"}},
      {"UNC starts below the share",
       L"\\\\server\\share\\a\\b",
       L"\\\\server\\share\\a\\b\\",
       {L"\\\\server\\share\\a", L"\\\\server\\share\\a\\b"}},
      {"UNC share root alone", L"\\\\server\\share", L"\\\\server\\share\\", {}},
      {"UNC server alone", L"\\\\server", L"\\\\server\\", {}},
      {"no backslash", L"folder", L"folder\\", {L"folder"}},
      {"empty", L"", L"\\", {}},
  };
  for (const auto& c : cases) {
    const core::FolderCreationPlan plan = core::PlanFolderCreation(c.path);
    EXPECT_EQ(plan.folder, c.folder) << c.what;
    EXPECT_EQ(plan.prefixes, c.prefixes) << c.what;
  }
}
