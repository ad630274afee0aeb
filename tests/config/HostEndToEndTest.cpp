// The sample host running a copy of an installation, as a user starts it.
#include <gtest/gtest.h>

#include "ConfigInstallation.h"
#include "ProgramRun.h"
#include "TestPaths.h"

namespace {

bool Contains(const std::string& output, const std::string& line) { return output.find(line) != std::string::npos; }

}  // namespace

TEST(HostEndToEnd, BundledInstallationStartsAndAnswers) {
  ScratchFolder scratch;
  ASSERT_TRUE(CopyFolder(BundledInstallationFolder(), scratch.Path()));
  const ProgramResult run = RunProgram(scratch.Path() + L"TorvaHost.exe", L"", scratch.Path(), 240000);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_TRUE(Contains(run.output, "Initialize       0x00000000 ok")) << run.output;
  EXPECT_TRUE(Contains(run.output, "string AppName = Torva Player")) << run.output;
  // The version file names no AppVersion: the host program's resource answers.
  EXPECT_TRUE(Contains(run.output, "string AppVersion = 2.0.0.17")) << run.output;
  EXPECT_TRUE(Contains(run.output, "int NotFirstTimeRun = 1")) << run.output;
  // The library carries the About box's template: shown, pictured, closed with OK.
  EXPECT_TRUE(Contains(run.output, "about box        1 ok")) << run.output;
}

TEST(HostEndToEnd, LauncherFileIsFoundBesideTheHostNotBesideTheLibrary) {
  ScratchFolder scratch;
  const std::wstring app = scratch.Path() + L"app\\";
  const std::wstring lib = scratch.Path() + L"lib\\";
  ASSERT_TRUE(CopyFolder(BundledInstallationFolder(), app));
  CreateDirectoryW(lib.c_str(), nullptr);
  ASSERT_TRUE(MoveFileW((app + L"TorvaConfig.dll").c_str(), (lib + L"TorvaConfig.dll").c_str()));
  // Beside the library: a launcher file naming another version file.
  WriteTextFile(lib + L"TorvaConfig.dll.cfg", ExpandScrambled(L"[Config]\r\nVersionFileName={{scramble:Other}}\r\n"));
  WriteTextFile(lib + L"Other.dll", ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Wrong Player}}\r\n"));
  WriteTextFile(app + L"Other.dll", ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Wrong Player}}\r\n"));

  const ProgramResult run = RunProgram(app + L"TorvaHost.exe",
                                       L"--no-player --library \"" + lib + L"TorvaConfig.dll\" --get-string AppName", app);
  ASSERT_TRUE(run.started);
  EXPECT_TRUE(Contains(run.output, "string AppName = Torva Player")) << run.output;
}
