/*
 * Checks the helpers that add or remove backslashes at the end of a folder and that cut a path
 * into folder and name. They work on the text alone, and only a backslash counts as a separator
 * there: "a/" gains one and loses nothing.
 */
#include <gtest/gtest.h>

#include "NarrowText.h"
#include "PathText.h"

TEST(PathText, TrailingBackslash) {
  const struct {
    const wchar_t* folder;
    const wchar_t* with;
    const wchar_t* withoutOne;
    const wchar_t* withoutAll;
  } cases[] = {
      {L"C:\\a", L"C:\\a\\", L"C:\\a", L"C:\\a"},
      {L"C:\\a\\", L"C:\\a\\", L"C:\\a", L"C:\\a"},
      {L"C:\\a\\\\", L"C:\\a\\\\", L"C:\\a\\", L"C:\\a"},
      {L"\\", L"\\", L"", L""},
      {L"", L"\\", L"", L""},
      {L"a/", L"a/\\", L"a/", L"a/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::WithTrailingBackslash(c.folder), c.with) << Narrow(c.folder);
    EXPECT_EQ(core::WithoutTrailingBackslash(c.folder), c.withoutOne) << Narrow(c.folder);
    EXPECT_EQ(core::WithoutTrailingBackslashes(c.folder), c.withoutAll) << Narrow(c.folder);
  }
}

TEST(PathText, FolderAndNameParts) {
  const struct {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  } cases[] = {
      {L"C:\\Program\\TorvaConfig.dll", L"C:\\Program\\", L"TorvaConfig.dll"},
      {L"C:\\Program\\", L"C:\\Program\\", L""},
      {L"C:\\a\\\\b", L"C:\\a\\\\", L"b"},
      {L"TorvaConfig.dll", L"", L"TorvaConfig.dll"},
      {L"", L"", L""},
  };
  // The folder keeps its last backslash, so folder and name joined give the path again, even when
  // one of them is empty.
  for (const auto& c : cases) {
    EXPECT_EQ(core::FolderPart(c.path), c.folder) << Narrow(c.path);
    EXPECT_EQ(core::NamePart(c.path), c.name) << Narrow(c.path);
  }
}
