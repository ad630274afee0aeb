// The start-up load and the first-run handling against Wine's real registry
// (redirected to a scratch key) and real files.
#include <gtest/gtest.h>

#include "ConfigInstallation.h"
#include "DebugOutputCapture.h"
#include "FileSystem.h"
#include "KnownFolders.h"
#include "ModuleUnderTest.h"
#include "RegistryKey.h"
#include "TestPaths.h"

namespace {

// Starts the module against a prepared installation, or against none, and reads back what the load
// left in the configuration, the registry and the data folder. A test sets up the installation
// first, then creates the module, stores any host values, and calls Initialize; the order matters
// because a first run replaces values stored earlier. GetText and RegistryDword turn absence into
// recognisable answers, "<untouched>" and 0xFFFFFFFF, so a name or key that does not exist can be
// told from an empty or zero one. In these reads selector 0 means the current value and selector 1
// the default. Tests of a second start finish the first module before they create the next.
std::wstring GetText(IConfigEx* config, const wchar_t* name, int selector = 0) {
  wchar_t buffer[600] = L"<untouched>";
  config->GetString(name, buffer, 600, selector);
  return buffer;
}

// Gives 0xFFFFFFFF when the key itself cannot be opened, so a test can assert that a registry path
// was not created.
DWORD RegistryDword(const std::wstring& key, const wchar_t* name) {
  CRegistryKey opened;
  if (opened.Open(HKEY_CURRENT_USER, key, KEY_READ) != ERROR_SUCCESS) return 0xFFFFFFFF;
  return opened.QueryDword(name);
}

// Company first, then product, matching the CompanyName and AppName that the default installation
// is expected to give.
const wchar_t kRegistryPath[] = L"Software\\Test Soft\\Test Player";

}  // namespace

TEST(StartupLoad, SetsTheStartupDefaultsFromTheInstallation) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  EXPECT_EQ(module.Initialize(), S_OK);
  IConfigEx* config = module.Config();
  const std::wstring program = TestProgramFolder();
  // The version file keeps its name when it is copied to the data folder, and both VersionFilePath
  // and ConfigFilePath must name that copy rather than the installed file.
  const std::wstring dataCopy = installation.DataFolder() + L"\\" + installation.VersionFileName();
  const struct {
    const wchar_t* name;
    std::wstring expected;
  } strings[] = {
      {L"AppName", L"Test Player"},
      {L"CompanyName", L"Test Soft"},
      {L"ConfigFileName", installation.VersionFileName()},
      {L"AppDataPath", installation.DataFolder()},
      {L"VersionFilePath", dataCopy},
      {L"CurrentSkinPath", program + L"Skins\\Default"},
      {L"ExecuteFolder", program},
      {L"InstallDirectory", program},
      {L"TempFolder", TempFolder()},
      {L"ConfigFilePath", dataCopy},
  };
  for (const auto& s : strings) EXPECT_EQ(GetText(config, s.name, 1), s.expected) << "default of " << s.name;
  // On the first run the defaults became the current values too.
  EXPECT_EQ(GetText(config, L"AppName", 0), L"Test Player");
  // Selector 1 again: AmplifyTimes has 100 as its default, while the two reads after it check
  // current values.
  EXPECT_EQ(config->GetInt(L"AmplifyTimes", 1, 0), 100);
  EXPECT_EQ(config->GetInt(L"ClickHyperlinkToPlay", 0, 0), 1);
  EXPECT_EQ(config->GetInt(L"NotFirstTimeRun", 0, 0), 1);
  EXPECT_TRUE(FileExists(dataCopy));
  // Persisted below the registry path made of company and product names.
  EXPECT_EQ(RegistryDword(kRegistryPath, L"NotFirstTimeRun"), 1u);
  // The registry must hold the same 100 as the configuration, which shows that a default taken
  // over on the first run is also saved.
  EXPECT_EQ(RegistryDword(kRegistryPath, L"AmplifyTimes"), 100u);
}

TEST(StartupLoad, RegisterPathAndAppDataPathFromTheVersionFile) {
  // RegisterPath replaces the path built from company and product. The names are C and P, so
  // without the override the values would go to Software\C\P.
  ConfigInstallation installation({L"AppName={{scramble:P}}", L"CompanyName={{scramble:C}}",
                                   L"RegisterPath={{scramble:Software\\Elsewhere\\Torva}}", L"AppDataPath={{data}}"});
  ModuleUnderTest module;
  EXPECT_EQ(module.Initialize(), S_OK);
  EXPECT_EQ(RegistryDword(L"Software\\Elsewhere\\Torva", L"NotFirstTimeRun"), 1u);
  // 0xFFFFFFFF here means that Software\C\P does not even exist as a key.
  EXPECT_EQ(RegistryDword(L"Software\\C\\P", L"NotFirstTimeRun"), 0xFFFFFFFFu);
}

TEST(StartupLoad, DataCopyIsMadeOnceAndNeverOverwritten) {
  ConfigInstallation installation;
  {
    // The inner block ends the first module's life before the installed file changes and a second
    // module starts on the same data folder.
    ModuleUnderTest module;
    ASSERT_EQ(module.Initialize(), S_OK);
    // A value written to the configuration file lands in the data copy.
    module.Config()->WriteIniString(L"Player", L"Volume", L"33", 0, 0);
    module.Finish();
  }
  // The installed file gets another product name but the same AppDataPath, so the second start
  // finds the existing copy. The new text has no Player section: copying it over the old one would
  // lose the Volume of 33.
  WriteTextFile(
      installation.VersionFile(),
      ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Changed}}\r\nCompanyName={{scramble:Test Soft}}\r\n"
                      L"AppDataPath=" +
                      installation.AppDataPath() + L"\r\n"));
  ModuleUnderTest module;
  module.Initialize();
  wchar_t volume[8] = {};
  module.Config()->ReadIniString(L"Player", L"Volume", volume, 8, 0, nullptr);
  EXPECT_STREQ(volume, L"33");
  wchar_t installed[8] = {};
  GetPrivateProfileStringW(L"Player", L"Volume", L"", installed, 8, installation.VersionFile().c_str());
  EXPECT_STREQ(installed, L"");
}

TEST(StartupLoad, MissingVersionFileStopsTheLoadAndStartUp) {
  // A registry sandbox alone, with no ConfigInstallation, is what leaves the version file missing.
  RegistrySandbox registry;
  ModuleUnderTest module;
  // Stored before the start to show that a load which stops early leaves the host's values alone,
  // unlike a successful first run, which drops them.
  module.Config()->SetInt(L"Kept", 4, 0);
  // The capture has to exist before Initialize, since the message is written during that call.
  DebugOutputCapture debug;
  EXPECT_EQ(module.Initialize(), E_ABORT);
  EXPECT_TRUE(debug.Contains(L"Failed to init cfg file\n"));
  IConfigEx* config = module.Config();
  // The AppName default was not set at all, so the buffer keeps its marker. ConfigFilePath in the
  // next check is a known name with an empty value, so there the marker is overwritten.
  EXPECT_EQ(GetText(config, L"AppName", 1), L"<untouched>");
  EXPECT_EQ(GetText(config, L"ConfigFilePath"), L"");
  EXPECT_EQ(config->GetInt(L"Kept", 0, 0), 4);
  // No registry path: saving persists nothing.
  EXPECT_EQ(config->Save(), 1);
  HKEY software = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &software), ERROR_SUCCESS);
  // Profile operations on the configuration file give their defaults.
  EXPECT_FALSE(config->WriteIniString(L"S", L"K", L"V", 0, 0));
  // Filled with "x" so that the empty text afterwards shows that the read wrote its default into
  // the buffer.
  wchar_t text[8] = L"x";
  EXPECT_EQ(config->ReadIniString(L"S", L"K", text, 8, 0, nullptr), 0);
  EXPECT_STREQ(text, L"");
}

TEST(FirstRun, SecondStartKeepsPersistedValues) {
  ConfigInstallation installation;
  {
    ModuleUnderTest first;
    ASSERT_EQ(first.Initialize(), S_OK);
    // Three kinds of value make the round trip: an integer and a string that replace start-up
    // defaults, and a negative integer, which has to keep its sign.
    first.Config()->SetInt(L"AmplifyTimes", 250, 0);
    first.Config()->SetString(L"ExecuteFolder", L"D:\\moved\\", 0);
    first.Config()->SetInt(L"Volume", -7, 0);
    first.Finish();
  }
  ModuleUnderTest second;
  ASSERT_EQ(second.Initialize(), S_OK);
  IConfigEx* config = second.Config();
  EXPECT_EQ(config->GetInt(L"AmplifyTimes", 0, 0), 250);
  // A persisted value changes the current value alone: the default is set afresh at the second
  // start and stays 100.
  EXPECT_EQ(config->GetInt(L"AmplifyTimes", 1, 0), 100);
  EXPECT_EQ(GetText(config, L"ExecuteFolder"), L"D:\\moved\\");
  EXPECT_EQ(config->GetInt(L"Volume", 0, 0), -7);
}

TEST(FirstRun, DefaultsReplaceValuesTheHostStoredBeforeInitialize) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  module.Config()->SetInt(L"AmplifyTimes", 5, 0);
  // HostOnly has no start-up default. It reads 0 after the start, so the first run discards the
  // earlier current values as a whole instead of overwriting just the names it knows.
  module.Config()->SetInt(L"HostOnly", 9, 0);
  ASSERT_EQ(module.Initialize(), S_OK);
  EXPECT_EQ(module.Config()->GetInt(L"AmplifyTimes", 0, 0), 100);
  EXPECT_EQ(module.Config()->GetInt(L"HostOnly", 0, 0), 0);
}

TEST(FirstRun, DiscCopyVariantGetsItsDefaults) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  // Has to be stored before Initialize, because the start-up looks at it when it decides whether
  // to set the disc copy defaults.
  module.Config()->SetInt(L"IsCloneDVD", 1, 0);
  ASSERT_EQ(module.Initialize(), S_OK);
  IConfigEx* config = module.Config();
  EXPECT_EQ(config->GetInt(L"WritableSize", 1, 0), 4483);
  EXPECT_EQ(GetText(config, L"WorkSpaceFolder", 1), TempFolder());
  // The exact folder is left open: the first check shows that the default exists, the second that
  // it is not empty.
  EXPECT_NE(GetText(config, L"DVDTargetPath", 1), L"<untouched>");
  EXPECT_NE(GetText(config, L"DVDTargetPath", 1), L"");
  // Wine's drives here are fixed disks only: no CD-ROM, no source default.
  EXPECT_EQ(GetText(config, L"DvdSourcePath", 1), L"<untouched>");
}

TEST(FirstRun, OtherVariantsGetNoDiscCopyDefaults) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  // GetInt has no marker for a missing name; it answers 0, so 0 here stands for "no default".
  EXPECT_EQ(module.Config()->GetInt(L"WritableSize", 1, 0), 0);
  EXPECT_EQ(GetText(module.Config(), L"WorkSpaceFolder", 1), L"<untouched>");
}

TEST(EnsureFolder, CreatesMissingParentsAndTreatsDottedLastNameAsFile) {
  ScratchFolder scratch;
  // Path() ends with a backslash, so names are appended to it directly. Neither a nor b exists
  // yet, and one call makes all three levels.
  EXPECT_TRUE(EnsureFolder(scratch.Path() + L"a\\b\\c"));
  EXPECT_TRUE(PathExists(scratch.Path() + L"a\\b\\c"));
  // "Player 2.0" is taken for a file name: only its parent is made.
  EXPECT_TRUE(EnsureFolder(scratch.Path() + L"data\\Player 2.0"));
  EXPECT_TRUE(PathExists(scratch.Path() + L"data"));
  EXPECT_FALSE(PathExists(scratch.Path() + L"data\\Player 2.0"));
  // An existing path is fine as it is.
  EXPECT_TRUE(EnsureFolder(scratch.Path()));
  // A folder below a file cannot be made.
  WriteTextFile(scratch.Path() + L"file", L"x");
  EXPECT_FALSE(EnsureFolder(scratch.Path() + L"file\\below"));
}

TEST(CurrentSkin, AnswersFollowTheStoredIndex) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  IConfigEx* config = module.Config();
  const std::wstring skin = TestProgramFolder() + L"Skins\\Default";
  // Never stored: the first skin of the catalogue.
  EXPECT_EQ(GetText(config, L"SkinPath"), skin);
  // The picture's path is derived from the current skin's folder, so it follows the same index as
  // SkinPath.
  EXPECT_EQ(GetText(config, L"AboutBmpFileName"), skin + L"\\about.jpg");
  // No such skin: empty answers, still found.
  config->SetInt(L"CurrentSkinIndex", 5, 0);
  wchar_t text[64] = L"keep";
  // The return value of 1 says that the name was found, and "keep" turning into an empty text says
  // that the answer was written. A name that is not found would leave the buffer as it was.
  EXPECT_EQ(config->GetString(L"SkinPath", text, 64, 0), 1);
  EXPECT_STREQ(text, L"");
  // -1: the default skin, whose index is stored back.
  config->SetInt(L"CurrentSkinIndex", -1, 0);
  EXPECT_EQ(GetText(config, L"SkinPath"), skin);
  // Read after SkinPath was asked for, so that the -1 has been resolved and replaced by index 0.
  EXPECT_EQ(config->GetInt(L"CurrentSkinIndex", 0, 0), 0);
}

TEST(CurrentSkin, NoSkinFailsTheStartUp) {
  ConfigInstallation installation;
  // Removed after the installation is set up and before the start, so the version file is found
  // and the missing skin alone makes Initialize fail.
  RemoveTree(TestProgramFolder() + L"Skins");
  ModuleUnderTest module;
  DebugOutputCapture debug;
  EXPECT_EQ(module.Initialize(), E_ABORT);
  EXPECT_TRUE(debug.Contains(L"Failed to init cfg file\n"));
}

TEST(StartupLoad, WithoutAppDataPathTheDataFolderIsNamedAfterCompanyAndProduct) {
  ConfigInstallation installation({L"AppName={{scramble:Fallback Player}}", L"CompanyName={{scramble:Fallback Soft}}"});
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  // This is the machine's common application data folder and not a scratch folder, which is why
  // the test removes what it made there.
  const std::wstring common = CommonAppDataFolder();
  const std::wstring expected = common + L"\\Fallback Soft\\Fallback Player";
  EXPECT_EQ(GetText(module.Config(), L"AppDataPath", 1), expected);
  EXPECT_TRUE(FileExists(expected + L"\\" + installation.VersionFileName()));
  // Finish comes before the removal, so the module is done with its data folder when the tree is
  // deleted. Removing the company folder takes the product folder with it.
  module.Finish();
  RemoveTree(common + L"\\Fallback Soft");
}
