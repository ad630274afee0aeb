// A user's saved settings survive failed start-ups, damaged version files,
// damaged lists, parameters named like the lists and saves cut short.
#include <gtest/gtest.h>

#include <functional>

#include "ConfigInstallation.h"
#include "DebugOutputCapture.h"
#include "ModuleUnderTest.h"
#include "RegistryKey.h"
#include "TestPaths.h"

namespace {

// Breaks installations, lists and saves, and checks that settings stored by an earlier start are
// still found. Three of the five tests share one cycle: SaveSettings stores four known values, the
// damage is done between two module lifetimes, and ExpectSettingsKept starts another module to
// compare them. Each pass of a loop builds its own ConfigInstallation, which has to outlive every
// module started over it. The last test hooks the platform's registry write check and repeats a
// save, allowing one more write each time, until the save runs to its end.
const wchar_t kRegistryPath[] = L"Software\\Test Soft\\Test Player";

// The buffer starts as "<absent>", so a missing parameter can be told from an empty text as long
// as GetString leaves the buffer alone when it finds nothing.
std::wstring GetText(IConfigEx* config, const wchar_t* name) {
  wchar_t buffer[600] = L"<absent>";
  config->GetString(name, buffer, 600, 0);
  return buffer;
}

// Takes at most 65,536 bytes in a single read and turns each byte into one wide character without
// decoding, which suits the short ASCII version file it is used for.
std::wstring ReadWholeFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  std::string bytes(1 << 16, '\0');
  DWORD read = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(file);
  bytes.resize(read);
  return std::wstring(bytes.begin(), bytes.end());
}

// A first start that saves settings a later start must still find.
void SaveSettings() {
  ModuleUnderTest module;
  // An ASSERT in a helper returns from the helper only; the calling test carries on and fails at
  // its later checks too.
  ASSERT_EQ(module.Initialize(), S_OK);
  IConfigEx* config = module.Config();
  config->SetInt(L"KeptNumber", 5, 0);
  config->SetInt(L"AmplifyTimes", 250, 0);
  config->SetString(L"KeptText", L"kept text", 0);
  config->SetString(L"ExecuteFolder", L"D:\\moved\\", 0);
  // Nothing calls Save here: the shut-down writes the values.
  module.Finish();
}

// With integersToo false only the integer checks are skipped. The texts must survive regardless,
// since they have a list of their own.
void ExpectSettingsKept(const char* label, bool integersToo = true) {
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK) << label;
  IConfigEx* config = module.Config();
  EXPECT_EQ(GetText(config, L"KeptText"), L"kept text") << label;
  EXPECT_EQ(GetText(config, L"ExecuteFolder"), L"D:\\moved\\") << label;
  if (integersToo) {
    EXPECT_EQ(config->GetInt(L"KeptNumber", 0, 0), 5) << label;
    EXPECT_EQ(config->GetInt(L"AmplifyTimes", 0, 0), 250) << label;
  }
  module.Finish();
}

// A host that gives, for the version-information module, either no object or
// one that answers no interface.
struct UselessHost final : IModuleHost {
  struct Bare final : IUnknown {
    // Refuses even IUnknown, so a caller holding a valid pointer still cannot get any interface
    // from it.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The counts are constant because the object is a member of its host: it lives as long as the
    // host does, and a Release must not destroy it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
  } bare;
  explicit UselessHost(bool givesObject) : givesObject(givesObject) {}
  bool givesObject;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE HostReserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetModuleObject(REFCLSID, IUnknown** object) override {
    *object = givesObject ? &bare : nullptr;
    // Success is reported even when the object is null, so the module has to check the pointer and
    // not just the result.
    return S_OK;
  }
};

std::wstring SkinsFolder() { return TestProgramFolder() + L"Skins"; }

}  // namespace

TEST(SettingsSafety, FailedStartUpFollowedByUninitializeErasesNothing) {
  UselessHost noObject(false);
  UselessHost noInterface(true);
  // Either sampleHost supplies the test's usual host or otherHost replaces it; false with a null
  // pointer leaves the module with no host at all.
  const struct {
    const char* label;
    bool sampleHost;
    IModuleHost* otherHost;
    std::function<void(ConfigInstallation&)> breakInstallation;
  } cases[] = {
      {"no host", false, nullptr, [](ConfigInstallation&) {}},
      {"host gives no object", false, &noObject, [](ConfigInstallation&) {}},
      {"host gives no interface", false, &noInterface, [](ConfigInstallation&) {}},
      {"no Skins folder", true, nullptr, [](ConfigInstallation&) { RemoveTree(SkinsFolder()); }},
      {"Skins is a file", true, nullptr,
       [](ConfigInstallation&) {
         // The folder has to go first, because the file written next takes the same name.
         RemoveTree(SkinsFolder());
         WriteTextFile(SkinsFolder(), L"not a folder");
       }},
      {"only skins of a wrong version", true, nullptr,
       [](ConfigInstallation&) {
         WriteTextFile(SkinsFolder() + L"\\Default\\skin.ini", L"[SkinInfo]\r\nSpecVersion=1.00\r\nName=Old\r\n");
       }},
      {"AppDataPath of 4,000 characters", true, nullptr,
       [](ConfigInstallation& installation) {
         WriteTextFile(installation.VersionFile(),
                       ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Test Player}}\r\n"
                                       L"CompanyName={{scramble:Test Soft}}\r\nAppDataPath=" +
                                       std::wstring(4000, L'd') + L"\r\n"));
       }},
  };
  for (const auto& c : cases) {
    ConfigInstallation installation;
    SaveSettings();
    // Read before the damage, so that exactly the same text can be put back afterwards.
    const std::wstring versionFile = ReadWholeFile(installation.VersionFile());
    c.breakInstallation(installation);
    {
      ModuleUnderTest module(c.sampleHost);
      // Must come before Initialize, which is where the host is needed.
      if (c.otherHost != nullptr) module.Module()->SetModuleHost(c.otherHost);
      EXPECT_EQ(module.Initialize(), E_ABORT) << c.label;
      // The dangerous moment: the start-up was aborted, so the maps may lack the saved settings,
      // and writing them out now would replace good lists with poorer ones. Neither this call nor
      // the shut-down may do so.
      module.Config()->Save();
      module.Finish();
    }
    // Mend the installation: the settings are still there.
    WriteTextFile(installation.VersionFile(), versionFile);
    // Removes Skins only where a case turned it into a plain file. For a folder the call fails,
    // which does no harm.
    DeleteFileW(SkinsFolder().c_str());
    installation.AddSkin(L"Default");
    ExpectSettingsKept(c.label);
  }
}

TEST(SettingsSafety, UnusableVersionFileFailsTheStartUpAndWritesNothingElsewhere) {
  // The explicit length keeps the NULs inside the literal; a constructor given only the pointer
  // would stop at the first one and yield an empty string. 24 is the 23 characters written plus
  // the literal's closing NUL.
  const std::string garbage("\x00\xff\x01[Ver\x00sionInfo]\r\n\x80\x81=\x02", 24);
  const struct {
    const char* label;
    std::function<void(const std::wstring& versionFile)> write;
  } cases[] = {
      {"empty", [](const std::wstring& file) { WriteBinaryFile(file, ""); }},
      {"binary", [&garbage](const std::wstring& file) { WriteBinaryFile(file, garbage); }},
      {"truncated", [](const std::wstring& file) { WriteTextFile(file, L"[VersionInfo]\r\nAppName=4A1"); }},
      {"company name missing",
       [](const std::wstring& file) {
         WriteTextFile(file, ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Test Player}}\r\n"));
       }},
      {"product name with a backslash",
       [](const std::wstring& file) {
         WriteTextFile(file, ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:..\\..\\Test}}\r\n"
                                             L"CompanyName={{scramble:Test Soft}}\r\n"));
       }},
      {"lines of 1 MB",
       [](const std::wstring& file) {
         const std::wstring huge(1 << 20, L'x');
         WriteTextFile(file, L"[VersionInfo]\r\nAppName=" + huge + L"\r\nCompanyName=" + huge + L"\r\nAppDataPath=" +
                                 huge + L"\r\n");
       }},
      {"data folder climbing out",
       [](const std::wstring& file) {
         WriteTextFile(file,
                       ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Test Player}}\r\n"
                                       L"CompanyName={{scramble:Test Soft}}\r\nAppDataPath=..\\..\\Elsewhere\r\n"));
       }},
  };
  wchar_t commonData[MAX_PATH] = {};
  ExpandEnvironmentStringsW(L"%ProgramData%", commonData, MAX_PATH);
  for (const auto& c : cases) {
    ConfigInstallation installation;
    c.write(installation.VersionFile());
    // Installed before the module starts, so that the message sent during Initialize is caught.
    DebugOutputCapture debug;
    {
      ModuleUnderTest module;
      EXPECT_EQ(module.Initialize(), E_ABORT) << c.label;
      // Gives the maps something to save, so the Save that follows would leave a trace if it wrote
      // anywhere.
      module.Config()->SetInt(L"Volume", 3, 0);
      module.Config()->Save();
      module.Finish();
    }
    EXPECT_TRUE(debug.Contains(L"Failed to init cfg file\n")) << c.label;
    // Nothing below "Software" or the company's key, no copy at the root of
    // the data folder.
    for (const wchar_t* path : {L"Software", L"Software\\Test Soft"}) {
      CRegistryKey key;
      // A key that does not exist passes as well; one that exists may have sub keys but no values
      // of its own.
      if (key.Open(HKEY_CURRENT_USER, path, KEY_READ) == ERROR_SUCCESS) {
        EXPECT_EQ(key.ValueCount(), 0u) << c.label;
      }
    }
    EXPECT_FALSE(FileExists(std::wstring(commonData) + L"\\" + installation.VersionFileName())) << c.label;
    EXPECT_FALSE(FileExists(std::wstring(commonData) + L"\\Elsewhere")) << c.label;
  }
}

TEST(SettingsSafety, DamagedIntegerListLosesOnlyWhatItCannotRead) {
  const struct {
    const char* label;
    std::function<void(HKEY)> damage;
    // False means that the integers are not checked, not that they have to be lost.
    bool integersKept;
  } cases[] = {
      {"count stored as text",
       [](HKEY key) { RegSetValueExW(key, L"ItemIntCount", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"3"), 4); },
       false},
      {"chunk stored as a number",
       [](HKEY key) {
         const DWORD number = 12;
         RegSetValueExW(key, L"ItemIntIndex0", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
       },
       false},
      {"count missing", [](HKEY key) { RegDeleteValueW(key, L"ItemIntCount"); }, false},
      // One query per claimed chunk would hang the start-up.
      {"count of 0x7FFFFFFF",
       [](HKEY key) {
         // Claims 2,147,483,647 chunks. The real chunks are untouched, so the start-up has to
         // finish and still find every integer.
         const DWORD huge = 0x7FFFFFFF;
         RegSetValueExW(key, L"ItemIntCount", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&huge), 4);
       },
       true},
  };
  for (const auto& c : cases) {
    ConfigInstallation installation;
    SaveSettings();
    {
      CRegistryKey key;
      // The braces close this handle before the next module opens the key.
      ASSERT_EQ(key.Open(HKEY_CURRENT_USER, kRegistryPath, KEY_ALL_ACCESS), ERROR_SUCCESS);
      c.damage(key.Handle());
    }
    ExpectSettingsKept(c.label, c.integersKept);
  }
}

TEST(SettingsSafety, ParametersNamedLikeTheListsAreNotPersisted) {
  ConfigInstallation installation;
  SaveSettings();
  {
    ModuleUnderTest module;
    ASSERT_EQ(module.Initialize(), S_OK);
    IConfigEx* config = module.Config();
    // Parameter values and the lists share one key. Written under its own name, this 0 would
    // replace the chunk count and hide every saved integer.
    config->SetInt(L"ItemIntCount", 0, 0);
    // Registry value names ignore case, so this spelling would hit the count of the text list just
    // the same.
    config->SetInt(L"itemstrcount", 0, 0);
    config->SetString(L"ItemIntIndex0", L"Nothing;", 0);
    config->SetString(L"ItemStrIndex0", L"Nothing;", 0);
    module.Finish();
  }
  ExpectSettingsKept("lists overwritten");
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  // The parameter was set before the shut-down, so its absence after a restart shows that it was
  // left out of the save.
  EXPECT_EQ(GetText(module.Config(), L"ItemIntIndex0"), L"<absent>");
}

namespace {

// Lets the first few registry writes through, then refuses every later one,
// as if the process had been killed there.
int g_writesLeft = -1;
// A negative count lets everything through, a positive one counts down, and 0 refuses. With 2, two
// writes pass and the third and all later ones fail, because the count stays at 0.
LONG CutAfterSomeWrites(HKEY, const std::wstring&) {
  if (g_writesLeft < 0) return ERROR_SUCCESS;
  if (g_writesLeft == 0) return ERROR_ACCESS_DENIED;
  --g_writesLeft;
  return ERROR_SUCCESS;
}

}  // namespace

TEST(SettingsSafety, SaveCutAfterAnyWriteLeavesOldOrNewNamesComplete) {
  // The second save adds names before and after the old ones, so every chunk
  // of the lists changes and names move between chunks.
  const auto oldInt = [](int i) { return L"M" + std::to_wstring(100 + i); };
  // Gives Z100, A101, Z102 and so on: in sorted order the A names come before the old M names and
  // the Z names after them.
  const auto newInt = [](int i) { return (i % 2 ? L"A" : L"Z") + std::to_wstring(100 + i); };
  // There is no upper bound, since the number of writes in a save is not known here. Pass 0
  // refuses even the first write.
  for (int cut = 0;; ++cut) {
    ConfigInstallation installation;
    {
      ModuleUnderTest module;
      ASSERT_EQ(module.Initialize(), S_OK);
      for (int i = 0; i < 45; ++i) module.Config()->SetInt(oldInt(i).c_str(), 1, 0);
      module.Config()->SetString(L"OldText", L"old", 0);
      module.Finish();
    }
    bool completed = false;
    {
      ModuleUnderTest module;
      ASSERT_EQ(module.Initialize(), S_OK);
      IConfigEx* config = module.Config();
      for (int i = 0; i < 45; ++i) config->SetInt(oldInt(i).c_str(), 2, 0);
      for (int i = 0; i < 30; ++i) config->SetInt(newInt(i).c_str(), 2, 0);
      config->SetString(L"NewText", L"new", 0);
      // Set only after the parameters are in place, so that the count covers the writes of Save
      // from its first one.
      g_writesLeft = cut;
      const auto saved = Platform().registryWriteCheck;
      Platform().registryWriteCheck = CutAfterSomeWrites;
      config->Save();
      // At least one write must be left over. A save of exactly 50 writes ends at 0 with cut 50
      // and looks cut short; cut 51 leaves 1 and proves that it got through.
      completed = g_writesLeft > 0;
      // The process is gone: nothing of the shut-down lands either.
      g_writesLeft = 0;
      module.Finish();
      // Undone before the reload below, which must work with an unrestricted registry.
      Platform().registryWriteCheck = saved;
      g_writesLeft = -1;
    }
    ModuleUnderTest reloaded;
    ASSERT_EQ(reloaded.Initialize(), S_OK) << "cut after " << cut << " writes";
    IConfigEx* config = reloaded.Config();
    for (int i = 0; i < 45; ++i) {
      // Either value will do, because a cut may fall between two parameters. A name missing from
      // the lists would read as the fallback 0.
      const int value = config->GetInt(oldInt(i).c_str(), 0, 0);
      ASSERT_TRUE(value == 1 || value == 2) << "cut after " << cut << " writes: lost " << i;
    }
    ASSERT_EQ(GetText(config, L"OldText"), L"old") << "cut after " << cut << " writes";
    // The new names come all or not at all.
    int newNames = 0;
    // The comparison adds 1 for each new name found with its value, so a partly adopted list gives
    // a sum between 1 and 29.
    for (int i = 0; i < 30; ++i) newNames += config->GetInt(newInt(i).c_str(), 0, 0) == 2;
    ASSERT_TRUE(newNames == 0 || newNames == 30) << "cut after " << cut << " writes: " << newNames << " new names";
    if (completed) {
      EXPECT_EQ(newNames, 30);
      EXPECT_EQ(GetText(config, L"NewText"), L"new");
      // A completed save leaves the plain layout only.
      HKEY pending = nullptr;
      EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, (std::wstring(kRegistryPath) + L"\\PendingParameterLists").c_str(), 0,
                              KEY_READ, &pending),
                ERROR_SUCCESS);
      // Apart from a failed assertion, the only way out of the loop.
      break;
    }
  }
}
