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

namespace {

const wchar_t kCommandKey[] = L"SOFTWARE\\Classes\\ed2k\\shell\\open\\command";
const wchar_t kProductKey[] = L"Software\\Test Soft\\Test Player";

std::wstring Read(HKEY root, const std::wstring& path, const wchar_t* name, bool* exists = nullptr) {
  CRegistryKey key;
  if (key.Open(root, path, KEY_READ) != ERROR_SUCCESS) {
    if (exists) *exists = false;
    return L"<no key>";
  }
  if (exists) *exists = RegQueryValueExW(key.Handle(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  return key.QueryString(name, 4096);
}

void Write(HKEY root, const std::wstring& path, const wchar_t* name, const std::wstring& value) {
  CRegistryKey key;
  key.OpenOrCreate(root, path, KEY_ALL_ACCESS);
  key.SetString(name, value);
}

std::wstring HostPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

// Records every call the shell integration makes of its owner's registry, and
// answers as an empty registry would.
class RecordingShellRegistry final : public IShellRegistry {
 public:
  std::wstring ReadText(HKEY, const wchar_t* keyPath, const wchar_t* name) override {
    calls.push_back(L"read " + std::wstring(keyPath) + L" " + name);
    return std::wstring();
  }
  LONG WriteText(HKEY, const wchar_t* keyPath, const wchar_t* name, const wchar_t*) override {
    calls.push_back(L"write " + std::wstring(keyPath) + L" " + name);
    return ERROR_SUCCESS;
  }
  std::wstring ProductName() override {
    calls.push_back(L"product name");
    return L"Test Player";
  }
  std::vector<std::wstring> calls;
};

struct ShellFixture : ::testing::Test {
  ConfigInstallation installation;
  RegistrySandbox machine{HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT};
  ModuleUnderTest module;
  IConfigEx* config = module.Config();
  void SetUp() override {
    config->SetInt(L"AutoUpdate", 0, 0);
    ASSERT_EQ(module.Initialize(), S_OK);
  }
};

}  // namespace

TEST_F(ShellFixture, TakingOverEd2kLinksWritesTheProtocolKeys) {
  Write(HKEY_LOCAL_MACHINE, kCommandKey, L"", L"\"C:\\eMule\\emule.exe\" \"%1\"");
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
    EXPECT_TRUE(exists) << "value of " << v.key;
  }
  EXPECT_EQ(Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath"), L"\"C:\\eMule\\emule.exe\" \"%1\"");
  EXPECT_EQ(config->GetInt(L"DownloadEd2kLink", 0, 0), 1);

  // Giving back restores the saved handler; the other keys stay.
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), L"\"C:\\eMule\\emule.exe\" \"%1\"");
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k", L""), L"URL: ed2k Protocol");
}

TEST_F(ShellFixture, TakingOverTwiceThenGivingBackKeepsTheModulesOwnCommand) {
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  config->SetInt(L"downloaded2klink", 1, 0);
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), L"\"" + HostPath() + L"\" \"%1\"");
}

TEST_F(ShellFixture, GivingBackWithoutSavedHandlerEmptiesTheOpenCommand) {
  Write(HKEY_LOCAL_MACHINE, kCommandKey, L"", L"something");
  config->SetInt(L"DownloadEd2kLink", 0, 0);
  bool exists = false;
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L"", &exists), L"");
  EXPECT_TRUE(exists);
}

TEST_F(ShellFixture, AccessDeniedShowsTheMessageAndStops) {
  PlatformOverride platform;
  platform.Services().registryWriteCheck = [](HKEY root, const std::wstring&) -> LONG {
    return root == HKEY_LOCAL_MACHINE ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
  };
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  ASSERT_EQ(PlatformOverride::Messages().size(), 1u);
  const auto& shown = PlatformOverride::Messages()[0];
  EXPECT_EQ(shown.text, kAccessDeniedText);
  EXPECT_EQ(shown.text.substr(0, 4), std::wstring(L"\x62D2\x7EDD\x8BBF\x95EE"));
  // No window of this thread: the library's title is the caption.
  EXPECT_EQ(shown.owner, nullptr);
  EXPECT_EQ(shown.caption, L"system_tests");
  EXPECT_EQ(shown.type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  // The saved handler was written before; nothing below the protocol key was.
  bool exists = true;
  Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath", &exists);
  EXPECT_TRUE(exists);
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, kCommandKey, L""), L"<no key>");
  // The value is stored all the same.
  EXPECT_EQ(config->GetInt(L"DownloadEd2kLink", 0, 0), 1);
}

TEST_F(ShellFixture, AccessDeniedMessageIsOwnedByTheThreadsMainWindow) {
  PlatformOverride platform;
  platform.Services().registryWriteCheck = [](HKEY root, const std::wstring&) -> LONG {
    return root == HKEY_LOCAL_MACHINE ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
  };
  HWND main = CreateWindowExW(0, L"STATIC", L"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 50, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(main, nullptr);
  config->SetInt(L"DownloadEd2kLink", 1, 0);
  ASSERT_EQ(PlatformOverride::Messages().size(), 1u);
  EXPECT_EQ(PlatformOverride::Messages()[0].owner, main);
  EXPECT_EQ(PlatformOverride::Messages()[0].caption, kAccessDeniedCaption);
  DestroyWindow(main);
}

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

TEST_F(ShellFixture, RealNetworksFoldersAreRepairedIgnoringCase) {
  wchar_t common[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON, nullptr, SHGFP_TYPE_CURRENT, common);
  const std::wstring base = common;
  const std::wstring prefix = L"Software\\RealNetworks\\Preferences\\";
  std::wstring upper = base + L"\\Real\\Codecs";
  for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));
  Write(HKEY_CLASSES_ROOT, prefix + L"DT_Codecs", L"", upper);
  Write(HKEY_CLASSES_ROOT, prefix + L"DT_Common", L"", base + L"\\Real\\Common\\");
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
  for (const wchar_t* name : {L"Volume", L"DownloadEd2kLinks", L"AutoRun", L""}) {
    EXPECT_TRUE(shell.RunShellCommand(name, 1));
    config->SetInt(name, 1, 0);
  }
  EXPECT_TRUE(shell.RunShellCommand(nullptr, 1));
  EXPECT_EQ(registry.calls, std::vector<std::wstring>());
  EXPECT_EQ(Read(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k", L""), L"<no key>");
  EXPECT_EQ(Read(HKEY_CLASSES_ROOT, L"ed2k", L""), L"<no key>");
  bool exists = true;
  Read(HKEY_CURRENT_USER, kProductKey, L"EMulePath", &exists);
  EXPECT_FALSE(exists);
  EXPECT_EQ(Read(HKEY_CURRENT_USER, runKey, L"Test Player"), L"<no key>");
  EXPECT_EQ(Read(HKEY_CURRENT_USER, L"Software\\RealNetworks", L""), L"<no key>");
}
