#include "TorvaConfig.h"

#include <cwchar>

#include "AboutDlg.h"
#include "DebugOutput.h"
#include "FileSystem.h"
#include "HelpPages.h"
#include "InstallationStartup.h"
#include "PathText.h"
#include "ScrambleKey.h"
#include "TextBuffer.h"
#include "TextCase.h"
#include "TorvaConfigApp.h"

namespace {

// A host written in C passes the identifier by pointer and may pass null; the
// compiler must not assume the reference it arrives as is never null.
bool IsNullIdentifier(const IID& iid) {
  const IID* address = &iid;
  // The empty assembly makes the address unknown to the optimizer, which could otherwise drop the
  // null test.
  asm volatile("" : "+r"(address));
  return address == nullptr;
}

// Most names asked for are none of the computed ones: the first letter tells
// without a call.
bool IsName(const wchar_t* name, const wchar_t* wanted) { return name[0] == wanted[0] && wcscmp(name, wanted) == 0; }

// A computed text always answers.
int CopyComputed(const std::wstring& text, LPWSTR buffer, int size) {
  CopyToBuffer(text, buffer, size);
  return 1;
}

// This library's own file name, extension included; empty when it cannot be had.
std::wstring LibraryFileName() {
  bool complete = false;
  const std::wstring path = ModuleFilePath(CTorvaConfigApp::ResourceInstance(), &complete);
  return complete ? core::NamePart(path) : std::wstring();
}

}  // namespace

CTorvaConfig::CTorvaConfig() = default;

// ---- IUnknown, the lifecycle

HRESULT STDMETHODCALLTYPE CTorvaConfig::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr || IsNullIdentifier(iid)) return E_POINTER;
  if (IsEqualGUID(iid, IID_IConfig) || IsEqualGUID(iid, IID_IConfigEx)) {
    *object = ConfigFace();
  } else if (IsEqualGUID(iid, IID_IAppModuleAdaptor)) {
    *object = AdaptorFace();
  } else if (IsEqualGUID(iid, IID_ILanguageTranslater)) {
    *object = m_language.Translator();
  } else {
    return E_NOINTERFACE;
  }
  return S_OK;
}

ULONG STDMETHODCALLTYPE CTorvaConfig::Release() {
  Destroy();
  return 0;
}

// The object must come from new. The global pointer is cleared first, while this is still valid.
void STDMETHODCALLTYPE CTorvaConfig::Destroy() {
  ForgetCurrentModuleObject(this);
  delete this;
}

HRESULT STDMETHODCALLTYPE CTorvaConfig::Initialize() {
  const HRESULT result = RunStartupSteps();
  // The update check runs after a failed start-up too.
  if (m_autoUpdate) LaunchUpdater(true);
  return result;
}

HRESULT CTorvaConfig::RunStartupSteps() {
  // A host path that does not fit MAX_PATH gives no program folder: every
  // installed file would be a name relative to the current folder.
  if (ProgramFolder().empty()) {
    DebugMessage(L"The host program's path is too long: the module does not start.\n");
    return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
  }
  CInstallationStartup startup(m_profiles, m_parameters, ProgramFolder(), LibraryFileName());
  // A version file that cannot be used fails the start-up instead of filing
  // settings under a wrong key.
  const bool versionFileUsable = startup.LoadFiles();
  if (!BindVersionInformation()) {
    DebugMessage(L"Failed to init Config, query IVersionInfo failed.\n");
    return E_ABORT;
  }
  if (!OpenVersionFileAndSkins(versionFileUsable)) {
    DebugMessage(L"Failed to init cfg file\n");
    return E_ABORT;
  }
  startup.StartParameters();
  if (!StartLanguage()) {
    DebugMessage(L"Failed to init mulit language\n");
    return E_ABORT;
  }
  return S_OK;
}

// A first argument of FALSE saves the parameters instead of loading them.
HRESULT STDMETHODCALLTYPE CTorvaConfig::Uninitialize() {
  LoadSaveParameters(FALSE, FALSE);
  m_reachability.Stop();
  m_updater.Terminate();
  return S_OK;
}

bool CTorvaConfig::BindVersionInformation() {
  void* versionInfo = nullptr;
  // The status is left aside because success may come without an object; the pointer alone
  // decides.
  QuerySiblingInterface(CLSID_VersionInfo, IID_IVersionInfo, &versionInfo);
  if (versionInfo != nullptr) m_versionInfo = static_cast<IVersionInfo*>(versionInfo);
  return m_versionInfo != nullptr;
}

bool CTorvaConfig::OpenVersionFileAndSkins(bool versionFileUsable) {
  return versionFileUsable &&
         m_versionInfoHolder.Open(m_profiles.VersionFile(), m_versionInfo, core::kScrambleMultiplier) != 0 &&
         m_skinManager.EnumerateSkins((ProgramFolder() + L"Skins").c_str());
}

bool CTorvaConfig::StartLanguage() {
  return m_language.Start(ProgramFolder(), m_profiles.VersionFile(),
                          [this](const wchar_t* name) { return m_versionInfoHolder.InfoString(name); });
}

// ---- Slots 9 to 15

std::wstring CTorvaConfig::ReadRegString(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  return m_parameters.ReadRegString(name, toFile, subKey, keyPath, root);
}

int CTorvaConfig::ReadRegInt(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  return m_parameters.ReadRegInt(name, toFile, subKey, keyPath, root);
}

LONG CTorvaConfig::WriteRegString(LPCWSTR name, LPCWSTR value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath,
                                  HKEY root) {
  return m_parameters.WriteRegString(name, value, toFile, subKey, keyPath, root);
}

LONG CTorvaConfig::WriteRegInt(LPCWSTR name, int value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  return m_parameters.WriteRegInt(name, value, toFile, subKey, keyPath, root);
}

int CTorvaConfig::ReadRegBinary(LPCWSTR name, BYTE* data, DWORD* size, LPCWSTR subKey, LPCWSTR keyPath) {
  return m_parameters.ReadRegBinary(name, data, size, subKey, keyPath);
}

void CTorvaConfig::WriteRegBinary(LPCWSTR name, const BYTE* data, DWORD size, LPCWSTR subKey, LPCWSTR keyPath) {
  m_parameters.WriteRegBinary(name, data, size, subKey, keyPath);
}

void CTorvaConfig::LoadSaveParameters(BOOL load, BOOL useDefaults) {
  m_parameters.LoadSaveParameters(load, useDefaults);
}

// ---- IConfig: parameters by name. A few names are computed, not stored.

int CTorvaConfig::GetIntParameter(LPCWSTR name, int selector) {
  if (name == nullptr) return 0;
  if (IsName(name, L"VersionFlags")) return m_versionInfoHolder.VersionFlags();
  if (IsName(name, L"InternetStatus")) return ReachabilityStatus();
  std::int32_t value = 0;
  m_parameters.Maps().FindInt(name, selector, &value);
  return value;
}

void CTorvaConfig::SetIntParameter(LPCWSTR name, int value, int selector) {
  if (name == nullptr) return;
  if (core::EqualsIgnoringCase(name, L"AutoUpdate")) {
    m_autoUpdate = value != 0;
    return;
  }
  m_shell.RunShellCommand(name, value);
  m_parameters.Maps().SetInt(name, value, selector);
}

int CTorvaConfig::GetStringParameter(LPCWSTR name, LPWSTR buffer, int size, int selector) {
  if (name == nullptr) return 0;
  if (IsName(name, L"SkinPath")) return CopyComputed(CurrentSkinPath(false), buffer, size);
  if (IsName(name, L"AboutBmpFileName")) return CopyComputed(CurrentSkinPath(true), buffer, size);
  if (IsName(name, L"ConfigFilePath")) return CopyComputed(m_profiles.ConfigFile(), buffer, size);
  if (IsName(name, L"AppVersion")) {
    // An empty answer leaves the buffer as it was.
    const std::wstring version = m_versionInfoHolder.AppVersion();
    if (!version.empty()) CopyToBuffer(version, buffer, size);
    return 1;
  }
  const core::ParameterText* text = m_parameters.Maps().FindString(name, selector);
  if (text == nullptr) return 0;
  CopyToBuffer(text->View(), buffer, size);
  return 1;
}

void CTorvaConfig::SetStringParameter(LPCWSTR name, LPCWSTR value, int selector) {
  if (name == nullptr || value == nullptr) return;
  if (selector == 0 && !core::EqualsIgnoringCase(name, L"TempFolder")) {
    WriteProfileString(name, L"1", value, 0);
  }
  m_parameters.Maps().SetString(name, value, selector);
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

int CTorvaConfig::ReachabilityStatus() {
  return m_reachability.Status(
      [this] { return m_profiles.ReadUnscrambledText(L"VersionInfo", L"NetStatAddress", m_profiles.VersionFile()); });
}

int CTorvaConfig::ShowConfigDialog(int kind) {
  if (kind != ConfigDialogAbout) return 0;
  CAboutDlg dialog(CTorvaConfigApp::ResourceInstance());
  dialog.SetConfig(ConfigFace());
  return static_cast<int>(dialog.DoModal());
}

int CTorvaConfig::SaveParameters() {
  LoadSaveParameters(FALSE, FALSE);
  return 1;
}

// ---- IConfigEx: profile files, help, the updater

int CTorvaConfig::ReadProfileInt(LPCWSTR section, LPCWSTR key, LPCWSTR filePath) {
  return m_profiles.ReadInt(section, key, filePath);
}

void CTorvaConfig::WriteProfileInt(LPCWSTR section, LPCWSTR key, UINT value, int fileSelector) {
  m_profiles.WriteInt(section, key, value, fileSelector);
}

int CTorvaConfig::ReadProfileString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, LPCWSTR filePath) {
  return m_profiles.ReadString(section, key, buffer, size, filePath);
}

BOOL CTorvaConfig::WriteProfileString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int fileSelector) {
  return m_profiles.WriteString(section, key, value, fileSelector);
}

void CTorvaConfig::ShowHelpPages() { ::ShowHelpPages(ProgramFolder(), m_versionInfoHolder, m_language.Translator()); }

void CTorvaConfig::LaunchUpdater(bool automatic) {
  m_updater.Launch(ProgramFolder(), m_versionInfoHolder.InfoString(L"WebCheckUpdateAddress"), automatic);
}

void CTorvaConfig::CheckForUpdateByUser() { LaunchUpdater(false); }
