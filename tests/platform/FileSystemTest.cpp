// Paths and files as the platform reports them, and 8-bit texts made wide.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "AnsiText.h"
#include "FileSystem.h"
#include "TestPaths.h"

namespace {

std::string Pattern(std::size_t bytes) {
  std::string text(bytes, '\0');
  for (std::size_t i = 0; i < bytes; ++i) text[i] = static_cast<char>('a' + i % 26);
  return text;
}

}  // namespace

TEST(FileSystem, ProgramFolderIsTheRunningProgramsFolder) {
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  bool complete = false;
  EXPECT_EQ(ModuleFilePath(nullptr, &complete), program);
  EXPECT_TRUE(complete);
  EXPECT_EQ(ProgramFolder(), TestProgramFolder());
  EXPECT_EQ(ProgramFolder().back(), L'\\');
}

TEST(FileSystem, PathExistsForFilesAndFolders) {
  ScratchFolder scratch;
  WriteTextFile(scratch.Path() + L"file.txt", L"x");
  EXPECT_TRUE(PathExists(scratch.Path() + L"file.txt"));
  EXPECT_TRUE(PathExists(scratch.Path()));
  EXPECT_FALSE(PathExists(scratch.Path() + L"missing.txt"));
  EXPECT_FALSE(PathExists(L""));
}

TEST(FileSystem, ReadFileBytesStopsAtTheLimit) {
  ScratchFolder scratch;
  const std::string large = Pattern(200000);  // more than one read
  const struct {
    const char* what;
    std::string content;
    std::size_t limit;
    std::string expected;
  } cases[] = {
      {"smaller than the limit", "abc", 10, "abc"},
      {"exactly the limit", "abcd", 4, "abcd"},
      {"cut at the limit", "abcdef", 4, "abcd"},
      {"no bytes wanted", "abc", 0, ""},
      {"empty file", "", 10, ""},
      {"large file, whole", large, 1 << 20, large},
      {"large file, cut after several reads", large, 150001, large.substr(0, 150001)},
  };
  for (const auto& c : cases) {
    const std::wstring path = scratch.Path() + L"bytes.bin";
    WriteBinaryFile(path, c.content);
    const std::optional<std::string> bytes = ReadFileBytes(path, c.limit);
    ASSERT_TRUE(bytes.has_value()) << c.what;
    EXPECT_EQ(bytes->size(), c.expected.size()) << c.what;
    EXPECT_TRUE(*bytes == c.expected) << c.what;
    // The handle is closed: nothing keeps the file from being deleted.
    EXPECT_TRUE(DeleteFileW(path.c_str())) << c.what;
  }
  EXPECT_FALSE(ReadFileBytes(scratch.Path() + L"missing.bin", 10).has_value());
}

TEST(FileSystem, ReadFileBytesReadsAFileOpenForWriting) {
  ScratchFolder scratch;
  const std::wstring path = scratch.Path() + L"open.txt";
  WriteBinaryFile(path, "written");
  const HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const std::optional<std::string> bytes = ReadFileBytes(path, 100);
  CloseHandle(writer);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, "written");
}

TEST(AnsiText, DecodesWithTheCodePage) {
  const struct {
    const char* what;
    std::string text;
    UINT codePage;
    std::wstring expected;
  } cases[] = {
      {"ASCII", "skin.ini", 1252, L"skin.ini"},
      {"Western", "caf\xE9", 1252, L"caf\x00E9"},
      {"Simplified Chinese", "\xC4\xE3\xBA\xC3", 936, L"\x4F60\x597D"},
      {"empty", "", 936, L""},
      {"a NUL inside is kept", std::string("a\0b", 3), 1252, std::wstring(L"a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiToWide(c.text, c.codePage), c.expected) << c.what;
  EXPECT_EQ(AnsiToWide("caf\xE9"), AnsiToWide("caf\xE9", GetACP())) << "the default is the ANSI code page";
}
