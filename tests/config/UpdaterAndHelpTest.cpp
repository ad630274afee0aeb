// The updater launches and the help pages, with the updater stand-in in the
// program folder and the shell behind its stand-in.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <fstream>
#include <sstream>

#include "ConfigInstallation.h"
#include "DebugOutputCapture.h"
#include "ModuleUnderTest.h"
#include "PlatformOverride.h"
#include "TestPaths.h"
#include "UpdaterLauncher.h"

namespace {

std::wstring HostPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// The updater stand-in installed in the program folder for the test's life.
struct UpdaterInstalled {
  // Both paths are initialised before the constructor body runs, which already uses them.
  std::wstring updater = TestProgramFolder() + L"Ostrel.exe";
  std::wstring log = TestProgramFolder() + L"Ostrel.log";
  // A log left from an earlier run goes first, since Lines counts from the start of the file. The
  // FALSE lets the copy replace an updater that is already there.
  UpdaterInstalled() {
    DeleteFileW(log.c_str());
    CopyFileW((BuildBinFolder() + L"Ostrel.exe").c_str(), updater.c_str(), FALSE);
  }
  // Declare this object before the module: locals are destroyed in reverse order, so the module is
  // gone before its updater's file is deleted.
  ~UpdaterInstalled() {
    DeleteFileW(updater.c_str());
    DeleteFileW(log.c_str());
  }
  // The command lines recorded so far, waiting up to 10 s for the count.
  std::vector<std::string> Lines(std::size_t count) const {
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) {
      // Every round reads the whole log again from the start, so lines from the previous round
      // must not be counted twice.
      lines.clear();
      std::ifstream file(std::string(log.begin(), log.end()));
      for (std::string line; std::getline(file, line);) {
        // Drops the carriage return of a CR LF ending, which would spoil the exact comparison of
        // command lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
      }
      if (lines.size() >= count) break;
      Sleep(50);
    }
    return lines;
  }
};

// Cuts each wide character to one byte, which is right for ASCII text only.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// Adds the two address lines to the default version information, so the rest of the installation
// stays as the other tests have it.
std::vector<std::wstring> WithAddresses() {
  std::vector<std::wstring> lines = ConfigInstallation::DefaultVersionInfo();
  lines.push_back(L"WebCheckUpdateAddress=http://127.0.0.1/update");
  lines.push_back(L"OnlineHelpURL=http://127.0.0.1/help/");
  return lines;
}

// Addresses the version file may hold that would make the shell or the
// updater run a program of the file's choosing.
const wchar_t* const kHostileAddresses[] = {
    L"file:///C:/x/marker.exe",
    L"FILE://127.0.0.1/c$/x/marker.exe",
    L"shell:startup",
    L"search-ms:query=x&crumb=location:\\\\127.0.0.1\\share",
    L"ms-settings:privacy",
    L"mk:@MSITStore:C:\\x\\a.chm::/a.htm",
    L"javascript:alert(1)",
    L"C:\\Windows\\System32\\calc.exe",
    L"\\\\127.0.0.1\\share\\x.exe",
    L"http://127.0.0.1/u/ 0 666 \"C:\\x\\evil.exe\" --run C:\\x\\payload.exe",
    L"http://127.0.0.1/u/\"",
    L"http://127.0.0.1/u/\t--run",
    L"http://127.0.0.1/u/\x1b",
};

// Plain functions, because the isConnected service is replaced through a function pointer.
BOOL Online() { return TRUE; }
BOOL Offline() { return FALSE; }

}  // namespace

TEST(Updater, AutomaticLaunchAtStartUpThenUserLaunchReplacesIt) {
  ConfigInstallation installation(WithAddresses());
  UpdaterInstalled updater;
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  // The recorded line is the updater's path, two blanks, the address, a flag, the process ID and
  // the quoted host path. For process 1234 an automatic launch ends in: 1 1234 "<host path>". The
  // flag is 1 for the launch at start-up and 0 for one the user asked for.
  const std::string expectedStart = Narrow(updater.updater) + "  http://127.0.0.1/update ";
  const std::string expectedEnd = " " + std::to_string(GetCurrentProcessId()) + " \"" + Narrow(HostPath()) + "\"";
  auto lines = updater.Lines(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], expectedStart + "1" + expectedEnd);

  // A handle of the test's own keeps the first process waitable after the module has moved on to
  // the second. SYNCHRONIZE is the one right that waiting needs.
  HANDLE first = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), module.Object()->UpdaterProcess(), GetCurrentProcess(), &first,
                              SYNCHRONIZE, FALSE, 0));
  module.Config()->CheckForUpdate();
  lines = updater.Lines(2);
  ASSERT_EQ(lines.size(), 2u);
  // Same address, process ID and host as before; the flag alone changes.
  EXPECT_EQ(lines[1], expectedStart + "0" + expectedEnd);
  // Only the second updater runs.
  EXPECT_EQ(WaitForSingleObject(first, 10000), WAIT_OBJECT_0);
  CloseHandle(first);
  HANDLE second = nullptr;
  ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), module.Object()->UpdaterProcess(), GetCurrentProcess(), &second,
                              SYNCHRONIZE, FALSE, 0));
  // A wait of zero milliseconds just asks for the state: WAIT_TIMEOUT means that the process is
  // still running.
  EXPECT_EQ(WaitForSingleObject(second, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  // Uninitialize ends it.
  module.Module()->Uninitialize();
  EXPECT_EQ(WaitForSingleObject(second, 10000), WAIT_OBJECT_0);
  EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr);
  CloseHandle(second);
}

TEST(Updater, AutoUpdateOffSuppressesTheStartUpLaunch) {
  ConfigInstallation installation(WithAddresses());
  UpdaterInstalled updater;
  ModuleUnderTest module;
  // Set before Initialize, because the launch it suppresses is part of that call.
  module.Config()->SetInt(L"AutoUpdate", 0, 0);
  ASSERT_EQ(module.Initialize(), S_OK);
  EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr);
  // The log was deleted when the updater was installed, so a log found now would come from an
  // updater that ran.
  EXPECT_FALSE(FileExists(updater.log));
}

TEST(Updater, FailedStartUpStillLaunchesAndMissingUpdaterFailsSilently) {
  {
    UpdaterInstalled updater;
    ModuleUnderTest module(false);  // no host: the start-up fails early
    EXPECT_EQ(module.Initialize(), E_ABORT);
    // The launch does not depend on the start-up's result: Initialize answers E_ABORT and the
    // updater runs all the same.
    EXPECT_NE(module.Object()->UpdaterProcess(), nullptr);
    // Finished inside the block, before the updater's file is deleted; the second half needs the
    // program folder without an updater.
    module.Finish();
  }
  ModuleUnderTest module(false);
  module.Initialize();
  EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr);
  module.Config()->CheckForUpdate();
  EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr);
}

TEST(Updater, AnAddressThatIsNoWebAddressStartsNoUpdater) {
  for (const wchar_t* address : kHostileAddresses) {
    std::vector<std::wstring> lines = ConfigInstallation::DefaultVersionInfo();
    lines.push_back(std::wstring(L"WebCheckUpdateAddress=") + address);
    ConfigInstallation installation(lines);
    UpdaterInstalled updater;
    DebugOutputCapture debug;
    ModuleUnderTest module;
    // A refused address costs the updater, not the start-up: Initialize still succeeds.
    ASSERT_EQ(module.Initialize(), S_OK) << Narrow(address);
    // Takes the second way to a launch, so the refusal is checked for the user's request as well
    // as for the start-up.
    module.Config()->CheckForUpdate();
    EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr) << Narrow(address);
    EXPECT_TRUE(debug.Contains(L"The update address is not a web address: the updater is not started.\n"))
        << Narrow(address);
    module.Finish();
    EXPECT_FALSE(FileExists(updater.log)) << Narrow(address);
  }
}

// From "C:\Program Files\...", an unquoted path reaches the updater as two
// arguments and shifts the others.
TEST(Updater, AProgramFolderWithBlanksGivesTheUpdaterItsArgumentsInPlace) {
  // Declared before the launcher, so the folder is removed after the launcher is gone.
  ScratchFolder scratch;
  const std::wstring folder = scratch.Path() + L"Program Files\\Torva Player\\";
  CreateDirectoryW((scratch.Path() + L"Program Files").c_str(), nullptr);
  CreateDirectoryW(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileW((BuildBinFolder() + L"Ostrel.exe").c_str(), (folder + L"Ostrel.exe").c_str(), FALSE));
  CUpdaterLauncher launcher;
  // Uses the launcher without a module, because the module's program folder is fixed while this
  // test needs one with blanks in its path.
  ASSERT_TRUE(launcher.Launch(folder, L"http://127.0.0.1/update?a=1&b=2", false));
  std::string line;
  // Up to 200 rounds of 50 ms, ten seconds in all, until the updater has written its line.
  for (int i = 0; i < 200 && line.empty(); ++i, Sleep(50)) line = ReadBinaryFile(folder + L"Ostrel.log");
  launcher.Terminate();
  // Termination completes asynchronously; waiting for the exit lets the scratch folder be deleted,
  // since a running program's file cannot be.
  WaitForSingleObject(launcher.Process(), 5000);
  ASSERT_FALSE(line.empty());
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  const std::wstring commandLine(line.begin(), line.end());
  int count = 0;
  // Splits the line by the usual Windows quoting rules, as a receiving program would. The array is
  // one block that LocalFree releases, so the arguments are copied out first.
  LPWSTR* arguments = CommandLineToArgvW(commandLine.c_str(), &count);
  ASSERT_NE(arguments, nullptr);
  const std::vector<std::wstring> received(arguments, arguments + count);
  LocalFree(arguments);
  // Five arguments, with the path still in one piece. Split at its two blanks, it would take the
  // first three places and push the address to the fourth.
  const std::vector<std::wstring> expected = {folder + L"Ostrel.exe", L"http://127.0.0.1/update?a=1&b=2", L"0",
                                              std::to_wstring(GetCurrentProcessId()), HostPath()};
  EXPECT_EQ(received, expected) << line;
}

TEST(Help, CompiledHelpGoesToTheTranslationModulesHelpDisplay) {
  ConfigInstallation installation(WithAddresses());
  CreateDirectoryW((TestProgramFolder() + L"Helps").c_str(), nullptr);
  WriteTextFile(TestProgramFolder() + L"Helps\\English.chm", L"ITSF");
  ModuleUnderTest module;
  module.Config()->SetInt(L"AutoUpdate", 0, 0);
  ASSERT_EQ(module.Initialize(), S_OK);
  typedef void(__cdecl * Opener)(const wchar_t*, const wchar_t*);
  typedef void(__cdecl * SetOpener)(Opener);
  // Static because the lambda below has to convert to a plain function pointer, which rules out
  // captures.
  static std::wstring opened;
  // GetModuleHandleW finds modules that are already loaded and loads none itself, so this lookup
  // comes after the start-up.
  auto setOpener = reinterpret_cast<SetOpener>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"mlutil.dll"), "SetShellOpener")));
  ASSERT_NE(setOpener, nullptr);
  setOpener([](const wchar_t* file, const wchar_t* parameters) { opened = std::wstring(file) + L" " + parameters; });
  module.Config()->ShowHelp();
  // Takes the lambda out again before the checks, so no later help request of the process ends up
  // in this test's string.
  setOpener(nullptr);
  // The recorder joins file and parameters with a blank. The quotes belong to the parameters and
  // enclose both the file and the page inside it.
  EXPECT_EQ(opened, L"hh.exe \"" + TestProgramFolder() + L"Helps\\English.chm::/index.htm\"");
  // The online page was never consulted.
  EXPECT_TRUE(PlatformOverride::Opened().empty());
  RemoveTree(TestProgramFolder() + L"Helps");
}

TEST(Help, OnlinePageOrTheLocalOne) {
  struct Case {
    const char* what;
    const wchar_t* onlineHelp;
    bool connected;
    bool localPage;
    std::wstring opened;   // empty: nothing opened
    bool refused = false;  // the address is refused as no web address
  } cases[] = {
      {"online", L"http://127.0.0.1/help/", true, true, L"http://127.0.0.1/help/"},
      {"offline", L"http://127.0.0.1/help/", false, true, TestProgramFolder() + L"Helps\\index.html"},
      {"not a URL", L"help.html", true, true, TestProgramFolder() + L"Helps\\index.html", true},
      {"no address", L"", true, true, TestProgramFolder() + L"Helps\\index.html"},
      {"offline without local page", L"http://127.0.0.1/help/", false, false, L""},
  };
  // Copied to a vector so that two further cases can be added for each refused address.
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Opening the help page is the job; running a program is not.
  for (const wchar_t* address : kHostileAddresses) {
    // With a local page the refusal falls back to it; without one, as in the next case, nothing is
    // opened. Both must report the refusal.
    all.push_back({"not a web address", address, true, true, TestProgramFolder() + L"Helps\\index.html", true});
    all.push_back({"not a web address, no local page", address, true, false, L"", true});
  }
  for (const Case& c : all) {
    std::vector<std::wstring> lines = ConfigInstallation::DefaultVersionInfo();
    lines.push_back(std::wstring(L"OnlineHelpURL=") + c.onlineHelp);
    ConfigInstallation installation(lines);
    // Each case starts without a Helps folder, because the previous one removed it at its end.
    if (c.localPage) {
      CreateDirectoryW((TestProgramFolder() + L"Helps").c_str(), nullptr);
      WriteTextFile(TestProgramFolder() + L"Helps\\index.html", L"<html></html>");
    }
    ModuleUnderTest module;
    module.Config()->SetInt(L"AutoUpdate", 0, 0);
    ASSERT_EQ(module.Initialize(), S_OK) << c.what;
    // Created anew for each case and before ShowHelp, so the page is recorded instead of opened,
    // and the count of one below refers to this case.
    PlatformOverride platform;
    platform.Services().isConnected = c.connected ? Online : Offline;
    DebugOutputCapture debug;
    module.Config()->ShowHelp();
    if (c.opened.empty()) {
      EXPECT_TRUE(PlatformOverride::Opened().empty()) << c.what << " " << Narrow(c.onlineHelp);
    } else {
      ASSERT_EQ(PlatformOverride::Opened().size(), 1u) << c.what << " " << Narrow(c.onlineHelp);
      EXPECT_EQ(PlatformOverride::Opened()[0], c.opened) << c.what << " " << Narrow(c.onlineHelp);
    }
    // Compares both ways: the message must appear for a refused address and must be absent
    // otherwise. An empty address counts as none given and falls back without the message.
    EXPECT_EQ(debug.Contains(L"The online help address is not a web address: it is not opened.\n"), c.refused)
        << c.what << " " << Narrow(c.onlineHelp);
    RemoveTree(TestProgramFolder() + L"Helps");
  }
}
