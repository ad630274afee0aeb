// The integer parameters that are shell commands, against Wine's registry with
// the machine-wide roots redirected to scratch keys.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "PlatformOverride.h"
#include "RegistryKey.h"
#include "ShellIntegration.h"
#include "ShellRegistry.h"
#include "TestPaths.h"

namespace {

// The default value under this key is the command that the tests seed, let the module take over
// and give back.
const wchar_t kCommandKey[] = L"SOFTWARE\\Classes\\ed2k\\shell\\open\\command";
// The user's key in which the module keeps the command it replaced, as the value "EMulePath".
const wchar_t kProductKey[] = L"Software\\Test Soft\\Test Player";

// Any failure to open the key reads as "<no key>". An existing key without the value reads as an
// empty string, just like an empty value, so a test that must tell these two apart passes exists,
// which is set on either path.
std::wstring Read(HKEY root, const std::wstring& path, const wchar_t* name, bool* exists = nullptr) {
  CRegistryKey key;
  if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) {
    if (exists) *exists = false;
    return L"<no key>";
  }
  // With neither a type nor a buffer asked for, the query only tells whether the value is there.
  // An empty name stands for the key's default value.
  if (exists) *exists = RegQueryValueExW(key.Handle(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  return key.QueryString(name, 4096);
}

// Results are not checked here, so a seed that could not be written shows up only in the
// expectations that follow it.
void Write(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& value) {
  CRegistryKey key;
  key.OpenOrCreate(root, path, KEY_ALL_ACCESS);
  key.SetString(name, value);
}

// A null module handle means the running executable, so this is the path of the test program and
// not that of the library under test. The open command and the Run entry are both expected to hold
// it.
std::wstring HostPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// A handler installed before the module took the links: a program that exists.
struct InstalledHandler {
  // Must stay declared before program: members are initialised in declaration order, and program
  // is built from this folder's path.
  ScratchFolder scratch;
  std::wstring program = scratch.Path() + L"emule.exe";
  InstalledHandler() { WriteTextFile(program, L"MZ"); }
  std::wstring Command() const { return L"\"" + program + L"\" \"%1\""; }
};

// Records every call the shell integration makes of its owner's registry, and
// answers as an empty registry would.
class RecordingShellRegistry final : public IShellRegistry {
 public:
  // The entry holds the operation, the key path and the value name; the root is left out. Neither
  // pointer may be null, as both go into the string.
  std::wstring ReadText(HKEY, const wchar_t* keyPath, const wchar_t* name) override {
    calls.push_back(L"read " + std::wstring(keyPath) + L" " + name);
    return std::wstring();
  }
  // Success is reported although nothing is stored, so a command would not stop at its first write
  // and its later calls would be recorded too.
  LONG WriteText(HKEY, const wchar_t* keyPath, const wchar_t* name, const wchar_t*) override {
    calls.push_back(L"write " + std::wstring(keyPath) + L" " + name);
    return ERROR_SUCCESS;
  }
  LONG DeleteText(HKEY, const wchar_t* keyPath, const wchar_t* name) override {
    calls.push_back(L"delete " + std::wstring(keyPath) + L" " + name);
    return ERROR_SUCCESS;
  }
  std::wstring ProductName() override {
    calls.push_back(L"product name");
    return L"Test Player";
  }
  std::vector<std::wstring> calls;
};

// Members are built from top to bottom and destroyed in reverse, so the redirected roots are in
// place before the module exists and outlast it. config comes from module and has to follow it.
struct ShellFixture : ::testing::Test {
  ConfigInstallation installation;
  RegistrySandbox machine{HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT};
  ModuleUnderTest module;
  IConfigEx* config = module.Config();
  void SetUp() override {
    // Set ahead of Initialize, so the start-up already finds the value 0.
    config->SetInt(L"AutoUpdate", 0, 0);
    ASSERT_EQ(module.Initialize(), S_OK);
  }
};

}  // namespace

TEST_F(ShellFixture, TakingOverEd2kLinksWritesTheProtocolKeys) {
  const InstalledHandler handler;
  // Seeded before the takeover, which otherwise would have no previous command to save.
  Write(HKEY_LOCAL_MACHINE, kCommandKey, L"", handler.Command());
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  const std::wstring command = L"\"" + HostPath() + L"\" \"%1\"";
  const struct {
    const wchar_t* key;
    const wchar_t* name;
    std::wstring expected;
  } values[] = {
      {L"SOFTWARE\\Classes\\ed2k", L"", L"URL: ed2k Protocol"},   {L"SOFTWARE\\Classes\\ed2k", L"URL Protocol", L""},
      {L"SOFTWARE\\Classes\\ed2k\\DefaultIcon", L"", HostPath()}, {L"SOFTWARE\\Classes\\ed2k\\shell", L"", L"open"},
      {L"SOFTWARE\\Classes\\ed2k\\shell\\open", L"", L"open"},    {kCommandKey, L"", command},
  };
  for (const auto& v : values) {
    bool exists = false;
    EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, v.key, v.name, &exists), v.expected) << "value of " << v.key;
    // The text alone is not enough: "URL Protocol" is expected to be empty, and a missing value
    // would read the same.
    EXPECT_TRUE(exists) << "value of " << v.key;
  }
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath"), handler.Command());
  EXPECT_EQ(config->GetInt(L"DownloadEd2kLink", 0, 0), 1);

  // Giving back restores the saved handler; the other keys stay.
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), handler.Command());
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k", L""), L"URL: ed2k Protocol");
}

TEST_F(ShellFixture, TakingOverTwiceThenGivingBackRestoresThePreviousHandler) {
  const InstalledHandler handler;
  Write(HKEY_LOCAL_MACHINE, kCommandKey, L"", handler.Command());
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  // A second takeover, under another casing of the name, meets the host's own command. Saving that
  // one would overwrite "EMulePath" and lose the handler seeded above.
  config->SetInt(L"downloaded2klink", 1, 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath"), handler.Command());
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), handler.Command());
}

// The current command is not the host's, so giving back must not touch it, even though a saved
// handler is present.
TEST_F(ShellFixture, GivingBackWhatWasNeverTakenLeavesTheCommand) {
  Write(HKEY_LOCAL_MACHINE, kCommandKey, L"", L"something");
  Write(HKEY_CURRENT_USER, kProductKey, L"EMulePath", InstalledHandler().Command());
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), L"something");
}

// No command is seeded, so there is nothing to go back to. The value is then deleted, not emptied,
// while its key stays: Read returns an empty string rather than "<no key>".
TEST_F(ShellFixture, GivingBackWithoutAPreviousHandlerRemovesTheCommand) {
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  bool exists = true;
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L"", &exists), L"");
  EXPECT_FALSE(exists) << "an empty open command";
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k", L""), L"URL: ed2k Protocol");
}

// The saved handler lives in the user's own key, where any program of the
// user can change it; the command it goes back to is the machine's, written
// by an elevated process.
TEST_F(ShellFixture, GivingBackTakesOnlyASavedHandlerThatRunsAnExistingProgram) {
  const InstalledHandler handler;
  const std::wstring folder = handler.scratch.Path();
  // A directory with a program's extension: a check of the name and of mere existence would accept
  // it.
  CreateDirectoryW((folder + L"folder.exe").c_str(), nullptr);
  WriteTextFile(folder + L"notes.txt", L"x");
  const struct {
    const char* what;
    std::wstring saved;  // what an unelevated process left as "EMulePath"; empty: the value deleted
    bool restored;
  } cases[] = {
      {"the handler as saved", handler.Command(), true},
      {"the handler with an unquoted argument", L"\"" + handler.program + L"\" %1", true},
      {"no saved handler", L"", false},
      {"an empty one", L"<empty>", false},
      {"a program that does not exist", L"\"" + folder + L"evil.exe\" \"%1\"", false},
      {"an unquoted path", handler.program + L" \"%1\"", false},
      {"more arguments", L"\"" + handler.program + L"\" \"%1\" --run C:\\x\\payload.exe", false},
      {"another argument first", L"\"" + handler.program + L"\" -o \"%1\"", false},
      {"a command of the shell", L"cmd.exe /c \"C:\\x\\payload.exe\" \"%1\"", false},
      {"a folder", L"\"" + folder + L"folder.exe\" \"%1\"", false},
      {"a file that is no program", L"\"" + folder + L"notes.txt\" \"%1\"", false},
      {"a relative name", L"\"emule.exe\" \"%1\"", false},
      {"a network path", L"\"\\\\127.0.0.1\\c$\\x\\emule.exe\" \"%1\"", false},
  };
  // Each round seeds the handler anew, because the round before left the command either replaced
  // by its saved text or deleted.
  for (const auto& c : cases) {
    Write(HKEY_LOCAL_MACHINE, kCommandKey, L"", handler.Command());
    // Has to come before "EMulePath" is changed below, since taking over writes that value itself.
    config->SetInt(L"DownloadEd2kLink", 1, 0);
    CRegistryKey product;
    ASSERT_EQ(product.Open(HKEY_CURRENT_USER, kProductKey, KEY_ALL_ACCESS), ERROR_SUCCESS);
    if (c.saved.empty()) {
      RegDeleteValueW(product.Handle(), L"EMulePath");
    } else {
      // The marker "<empty>" stands for a value that exists with no text; a truly empty saved
      // field already means a deleted value.
      product.SetString(L"EMulePath", c.saved == L"<empty>" ? std::wstring() : c.saved);
    }
    config->SetInt(L"DownloadEd2kLink", 0, 0);
    bool exists = false;
    const std::wstring command = Read(HKEY_LOCAL_MACHINE, kCommandKey, L"", &exists);
    if (c.restored) {
      // Compared with the case's own text and not with handler.Command(): in the second case the
      // argument is a bare %1, and it must come back exactly so.
      EXPECT_EQ(command, c.saved) << c.what;
    } else {
      EXPECT_FALSE(exists) << c.what << ": the command is now " << std::string(command.begin(), command.end());
    }
  }
}

TEST_F(ShellFixture, AccessDeniedShowsTheMessageAndStops) {
  PlatformOverride platform;
  // Only machine-wide writes are refused. The user's key stays writable, which lets the test see
  // how far the takeover got before it stopped.
  platform.Services().registryWriteCheck = [](HKEY root, const std::wstring&) -> LONG {
    return root == HKEY_LOCAL_MACHINE ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
  };
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  // One message for the whole takeover, although it has several values to write. The assertion
  // also guards the index 0 used next.
  ASSERT_EQ(PlatformOverride::Messages().size(), 1u);
  const auto& shown = PlatformOverride::Messages()[0];
  EXPECT_EQ(shown.text, kAccessDeniedText);
  // Spelled out by code point, so a change to the constant itself, which the comparison above
  // would follow, is noticed.
  EXPECT_EQ(shown.text.substr(0, 4), std::wstring(L"\x62D2\x7EDD\x8BBF\x95EE"));
  // No window of this thread: the library's title is the caption.
  EXPECT_EQ(shown.owner, nullptr);
  EXPECT_EQ(shown.caption, L"system_tests");
  EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  // The saved handler was written before; nothing below the protocol key was.
  bool exists = true;
  // Only presence counts: no handler was seeded, so the text read is ignored.
  Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath", &exists);
  EXPECT_TRUE(exists);
  // "<no key>" and not an empty string: the command's key was not even created.
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), L"<no key>");
  // The value is stored all the same.
  EXPECT_EQ(config->GetInt(L"DownloadEd2kLink", 0, 0), 1);
}

TEST_F(ShellFixture, AccessDeniedMessageIsOwnedByTheThreadsMainWindow) {
  PlatformOverride platform;
  platform.Services().registryWriteCheck = [](HKEY root, const std::wstring&) -> LONG {
    return root == HKEY_LOCAL_MACHINE ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
  };
  // A visible top-level window of the test's own thread, which is what the message is expected to
  // pick as its owner. With an owner, the caption is kAccessDeniedCaption instead of the library's
  // title.
  HWND main = CreateWindowExW(0, L"STATIC", L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 50, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(main, nullptr);
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  ASSERT_EQ(PlatformOverride::Messages().size(), 1u);
  EXPECT_EQ(PlatformOverride::Messages()[0].owner, main);
  EXPECT_EQ(PlatformOverride::Messages()[0].caption, kAccessDeniedCaption);
  // The test that expects a null owner runs on the same thread, so no main window may be left
  // behind.
  DestroyWindow(main);
}

// Unlike the ed2k command, switching off leaves the entry in place with no text. The entry is
// named after the product and holds the quoted host path without arguments.
TEST_F(ShellFixture, AutoRunWritesAndEmptiesTheRunEntry) {
  const wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  config->SetInt(L"autorunwithwindows", 1, 0);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, runKey, L"Test Player"), L"\"" + HostPath() + L"\"");
  config->SetInt(L"AutoRunWithWindows", 0, 0);
  bool exists = false;
  EXPECT_EQ(Read(HKEY_CURRENT_USER, runKey, L"Test Player", &exists), L"");
  EXPECT_TRUE(exists);
  EXPECT_EQ(config->GetInt(L"AutoRunWithWindows", 0, 0), 0);
}

// Three starting states: a right folder in upper case is kept as written, one with a trailing
// backslash is rewritten without it, and a missing one is created.
TEST_F(ShellFixture, RealNetworksFoldersAreRepairedIgnoringCase) {
  wchar_t common[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, common);
  const std::wstring base = common;
  const std::wstring prefix = L"Software\\RealNetworks\\Preferences\\";
  std::wstring upper = base + L"\\Real\\Codecs";
  for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
  Write(HKEY_CLASSES_ROOT, prefix + L"DT_Codecs", L"", upper);
  Write(HKEY_CLASSES_ROOT, prefix + L"DT_Common", L"", base + L"\\Real\\Common\\");
  // The repair runs although the value is 0, so this parameter is no on/off switch.
  config->SetInt(L"CheckRealLibAndResore", 0, 0);
  EXPECT_EQ(Read(HKEY_CLASSES_ROOT, prefix + L"DT_Codecs", L""), upper);
  EXPECT_EQ(Read(HKEY_CLASSES_ROOT, prefix + L"DT_Common", L""), base + L"\\Real\\Common");
  EXPECT_EQ(Read(HKEY_CLASSES_ROOT, prefix + L"DT_Plugins", L""), base + L"\\Real\\Plugins");
}

TEST_F(ShellFixture, OtherNamesDoNothing) {
  // An initialised module, so a command that ran would have written.
  const wchar_t runKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
  RecordingShellRegistry registry;
  CShellIntegration shell(registry);
  // Near misses of real names: "DownloadEd2kLinks" has one letter too many and "AutoRun" is only
  // the start of "AutoRunWithWindows", so matching by prefix would fail here.
  for (const wchar_t* name : {L"Volume", L"DownloadEd2kLinks", L"AutoRun", L""}) {
    // An unknown name still returns true. It is tried directly against the recorder, then through
    // the configuration, whose effects are looked for in the registry below.
    EXPECT_TRUE(shell.RunShellCommand(name, 1));
    config->SetInt(name, 1, 0);
  }
  EXPECT_TRUE(shell.RunShellCommand(nullptr, 1));
  // Rules out reads and product name queries as well as writes; on failure the recorded calls are
  // printed.
  EXPECT_EQ(registry.calls, std::vector<std::wstring>());
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k", L""), L"<no key>");
  EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"ed2k", L""), L"<no key>");
  bool exists = true;
  Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath", &exists);
  EXPECT_FALSE(exists);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, runKey, L"Test Player"), L"<no key>");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, L"Software\\RealNetworks", L""), L"<no key>");
}
