#include "InstallationStartup.h"

#include <windows.h>

#include <cstdint>
#include <utility>

#include "DebugOutput.h"
#include "FileSystem.h"
#include "InstallationNames.h"
#include "KnownFolders.h"
#include "NameList.h"
#include "ParameterStore.h"
#include "ProfileFiles.h"

CInstallationStartup::CInstallationStartup(CProfileFiles& files, CParameterStore& parameters,
                                           std::wstring programFolder, std::wstring libraryFileName)
    : m_files(files),
      m_parameters(parameters),
      m_programFolder(std::move(programFolder)),
      m_libraryFileName(std::move(libraryFileName)) {}

// The start-up values are defaults (selector 1).
void CInstallationStartup::SetText(const wchar_t* name, const std::wstring& value) {
  m_parameters.Maps().SetString(name, value, 1);
}

void CInstallationStartup::SetNumber(const wchar_t* name, int value) { m_parameters.Maps().SetInt(name, value, 1); }

int CInstallationStartup::Number(const wchar_t* name) const {
  std::int32_t value = 0;
  m_parameters.Maps().FindInt(name, 0, &value);
  return value;
}

bool CInstallationStartup::LoadFiles() {
  const std::wstring launcherFile = m_programFolder + m_libraryFileName + L".cfg";
  const std::wstring versionFileName =
      m_files.ReadUnscrambledText(L"Config", L"VersionFileName", launcherFile) + L".dll";
  const std::wstring installedVersionFile = m_programFolder + versionFileName;
  m_files.SetVersionFile(installedVersionFile);
  if (!PathExists(installedVersionFile)) return false;

  const auto versionText = [&](const wchar_t* key) {
    return m_files.ReadUnscrambledText(L"VersionInfo", key, installedVersionFile);
  };
  const std::wstring appName = versionText(L"AppName");
  const std::wstring companyName = versionText(L"CompanyName");
  std::wstring registryPath = versionText(L"RegisterPath");
  if (registryPath.empty()) registryPath = L"Software\\" + companyName + L"\\" + appName;
  const std::wstring appDataPath = versionText(L"AppDataPath");

  std::wstring dataFolder = CommonAppDataFolder();
  dataFolder = dataFolder.empty() ? m_programFolder : dataFolder + L"\\";
  dataFolder += appDataPath.empty() ? companyName + L"\\" + appName : appDataPath;
  const std::wstring dataCopy = dataFolder + L"\\" + versionFileName;

  // An empty, damaged or cut version file would file the settings straight
  // below "Software" and copy itself to the root of the data folder; such a
  // file is refused and the start-up fails instead.
  if (!core::IsUsableNameComponent(appName) || !core::IsUsableNameComponent(companyName) ||
      !core::IsUsableNameComponent(versionFileName) || !core::IsUsableRegistryPath(registryPath) ||
      (!appDataPath.empty() && !core::IsUsableRelativeFolder(appDataPath)) || dataCopy.size() >= MAX_PATH) {
    DebugMessage(L"The version file gives no usable product name, company name, registry path or data folder.\n");
    return false;
  }

  SetText(L"AppName", appName);
  SetText(L"CompanyName", companyName);
  m_parameters.SetRegistryPath(registryPath);
  SetText(L"ConfigFileName", versionFileName);
  for (const std::wstring& key : core::SplitNonEmpty(versionText(L"EncryptedKeys"), L';')) m_files.AddScrambledKey(key);

  // Every later start reads the copy: another user must not be able to plant
  // one. What a folder made earlier holds is outside input all the same.
  EnsureMachineFolder(dataFolder, [&] { CopyFileW(installedVersionFile.c_str(), dataCopy.c_str(), TRUE); });
  SetText(L"AppDataPath", dataFolder);

  m_files.SetVersionFile(dataCopy);
  SetText(L"VersionFilePath", dataCopy);
  m_files.SetConfigFile(dataCopy);

  SetText(L"CurrentSkinPath", m_programFolder + L"Skins\\Default");
  SetText(L"ExecuteFolder", m_programFolder);
  SetText(L"InstallDirectory", m_programFolder);
  SetNumber(L"AmplifyTimes", 100);
  SetText(L"TempFolder", TempFolder());
  SetNumber(L"ClickHyperlinkToPlay", 1);
  return true;
}

void CInstallationStartup::StartParameters() {
  m_parameters.LoadSaveParameters(TRUE, FALSE);
  if (Number(L"NotFirstTimeRun") == 0) {
    // A damaged integer list may have lost the name while its value is still
    // there; taking such a start for a first run would overwrite every saved
    // text with its default.
    const int persisted = m_parameters.ReadRegInt(L"NotFirstTimeRun", FALSE, L"", L"", HKEY_CURRENT_USER);
    if (persisted != 0) m_parameters.Maps().SetInt(L"NotFirstTimeRun", persisted, 0);
  }
  if (Number(L"NotFirstTimeRun") != 0) return;
  LoadFiles();
  SetNumber(L"NotFirstTimeRun", 1);
  if (Number(L"IsCloneDVD") == 1) StoreDiscCopyDefaults();
  m_parameters.LoadSaveParameters(FALSE, TRUE);
  m_parameters.LoadSaveParameters(TRUE, FALSE);
}

void CInstallationStartup::StoreDiscCopyDefaults() {
  const std::wstring dvdSource = FirstCdRomRoot();
  if (!dvdSource.empty()) SetText(L"DvdSourcePath", dvdSource);
  const std::wstring videoFolder = UserVideoFolder();
  SetText(L"DVDTargetPath", videoFolder.empty() ? std::wstring(L"C:\\") : videoFolder);
  SetText(L"WorkSpaceFolder", TempFolder());
  SetNumber(L"WritableSize", 4483);
}
