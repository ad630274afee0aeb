// The module object's start-up: the installation's files, the start-up
// defaults and the first-run handling.
#include "DebugOutput.h"
#include "FileSystem.h"
#include "InstallationNames.h"
#include "KnownFolders.h"
#include "NameList.h"
#include "TorvaConfig.h"
#include "TorvaConfigApp.h"

namespace {

// This library's own file name, extension included.
std::wstring LibraryFileName() {
  wchar_t path[MAX_PATH] = {};
  if (!CTorvaConfigApp::ModuleFileName(path, MAX_PATH)) return std::wstring();
  const std::wstring full = path;
  return full.substr(full.find_last_of(L'\\') + 1);
}

}  // namespace

void CTorvaConfig::LoadStartupFiles() {
  const std::wstring programFolder = ProgramFolder();
  const std::wstring launcherFile = programFolder + LibraryFileName() + L".cfg";
  const std::wstring versionFileName = ReadProfileUnscrambledText(L"Config", L"VersionFileName", launcherFile) + L".dll";
  const std::wstring installedVersionFile = programFolder + versionFileName;
  m_versionFilePath = installedVersionFile;
  m_versionFileUsable = false;
  if (!PathExists(installedVersionFile)) return;

  const std::wstring appName = ReadProfileUnscrambledText(L"VersionInfo", L"AppName", installedVersionFile);
  const std::wstring companyName = ReadProfileUnscrambledText(L"VersionInfo", L"CompanyName", installedVersionFile);
  std::wstring registryPath = ReadProfileUnscrambledText(L"VersionInfo", L"RegisterPath", installedVersionFile);
  if (registryPath.empty()) registryPath = L"Software\\" + companyName + L"\\" + appName;
  const std::wstring appDataPath = ReadProfileUnscrambledText(L"VersionInfo", L"AppDataPath", installedVersionFile);

  std::wstring dataFolder = CommonAppDataFolder();
  dataFolder = dataFolder.empty() ? programFolder : dataFolder + L"\\";
  dataFolder += appDataPath.empty() ? companyName + L"\\" + appName : appDataPath;
  const std::wstring dataCopy = dataFolder + L"\\" + versionFileName;

  // An empty, damaged or cut version file would file the settings straight
  // below "Software" and copy itself to the root of the data folder; such a
  // file is refused and the start-up fails instead.
  if (!core::IsUsableNameComponent(appName) || !core::IsUsableNameComponent(companyName) ||
      !core::IsUsableNameComponent(versionFileName) || !core::IsUsableRegistryPath(registryPath) ||
      (!appDataPath.empty() && !core::IsUsableRelativeFolder(appDataPath)) || dataCopy.size() >= MAX_PATH) {
    DebugMessage(L"The version file gives no usable product name, company name, registry path or data folder.\n");
    return;
  }
  m_versionFileUsable = true;

  SetStringParameter(L"AppName", appName.c_str(), 1);
  SetStringParameter(L"CompanyName", companyName.c_str(), 1);
  m_registryPath = registryPath;
  SetStringParameter(L"ConfigFileName", versionFileName.c_str(), 1);
  for (const std::wstring& key :
       core::SplitNonEmpty(ReadProfileUnscrambledText(L"VersionInfo", L"EncryptedKeys", installedVersionFile), L';')) {
    m_scrambledKeys.insert(key);
  }

  EnsureFolder(dataFolder);
  SetStringParameter(L"AppDataPath", dataFolder.c_str(), 1);

  m_versionFilePath = dataCopy;
  SetStringParameter(L"VersionFilePath", m_versionFilePath.c_str(), 1);
  CopyFileW(installedVersionFile.c_str(), m_versionFilePath.c_str(), TRUE);
  m_configFilePath = m_versionFilePath;

  SetStringParameter(L"CurrentSkinPath", (programFolder + L"Skins\\Default").c_str(), 1);
  SetStringParameter(L"ExecuteFolder", programFolder.c_str(), 1);
  SetStringParameter(L"InstallDirectory", programFolder.c_str(), 1);
  SetIntParameter(L"AmplifyTimes", 100, 1);
  SetStringParameter(L"TempFolder", TempFolder().c_str(), 1);
  SetIntParameter(L"ClickHyperlinkToPlay", 1, 1);
}

void CTorvaConfig::StartParameters() {
  LoadSaveParameters(TRUE, FALSE);
  if (GetIntParameter(L"NotFirstTimeRun", 0) == 0) {
    // A damaged integer list may have lost the name while its value is still
    // there; taking such a start for a first run would overwrite every saved
    // text with its default.
    const int persisted = ReadRegInt(L"NotFirstTimeRun", FALSE, L"", L"", HKEY_CURRENT_USER);
    if (persisted != 0) m_parameters.SetInt(L"NotFirstTimeRun", persisted, 0);
  }
  if (GetIntParameter(L"NotFirstTimeRun", 0) != 0) return;
  LoadStartupFiles();
  SetIntParameter(L"NotFirstTimeRun", 1, 1);
  if (GetIntParameter(L"IsCloneDVD", 0) == 1) StoreDiscCopyDefaults();
  LoadSaveParameters(FALSE, TRUE);
  LoadSaveParameters(TRUE, FALSE);
}

void CTorvaConfig::StoreDiscCopyDefaults() {
  const std::wstring dvdSource = FirstCdRomRoot();
  if (!dvdSource.empty()) SetStringParameter(L"DvdSourcePath", dvdSource.c_str(), 1);
  const std::wstring videoFolder = UserVideoFolder();
  SetStringParameter(L"DVDTargetPath", videoFolder.empty() ? L"C:\\" : videoFolder.c_str(), 1);
  SetStringParameter(L"WorkSpaceFolder", TempFolder().c_str(), 1);
  SetIntParameter(L"WritableSize", 4483, 1);
}

std::wstring CTorvaConfig::CurrentSkinPath(bool aboutPicture) {
  nsSkin::SkinCatalogEntry entry = {};
  int index = GetIntParameter(L"CurrentSkinIndex", 0);
  if (index == -1) {
    index = m_skinManager.GetDefaultSkinIndex();
    m_skinManager.GetSkinInfo(index, &entry);
    SetIntParameter(L"CurrentSkinIndex", index, 0);
  } else {
    m_skinManager.GetSkinInfo(index, &entry);
  }
  // The entry's fields as they stand, complete or not.
  return aboutPicture ? entry.aboutPicture : entry.folder;
}
