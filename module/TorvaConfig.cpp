#include "TorvaConfig.h"

#include <cwchar>

#include "DebugOutput.h"
#include "TorvaIds.h"

CTorvaConfig::CTorvaConfig() = default;

HRESULT STDMETHODCALLTYPE CTorvaConfig::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualGUID(iid, IID_IConfig) || IsEqualGUID(iid, IID_IConfigEx)) {
    *object = ConfigFace();
  } else if (IsEqualGUID(iid, IID_IAppModuleAdaptor)) {
    *object = AdaptorFace();
  } else if (IsEqualGUID(iid, IID_ILanguageTranslater)) {
    *object = m_translator.Interface();
  } else {
    return E_NOINTERFACE;
  }
  return S_OK;
}

ULONG STDMETHODCALLTYPE CTorvaConfig::Release() {
  Destroy();
  return 0;
}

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
  LoadStartupFiles();
  if (!BindVersionInformation()) {
    DebugMessage(L"Failed to init Config, query IVersionInfo failed.\n");
    return E_ABORT;
  }
  if (!OpenVersionFileAndSkins()) {
    DebugMessage(L"Failed to init cfg file\n");
    return E_ABORT;
  }
  StartParameters();
  if (!StartLanguage()) {
    DebugMessage(L"Failed to init mulit language\n");
    return E_ABORT;
  }
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTorvaConfig::Uninitialize() {
  LoadSaveParameters(FALSE, FALSE);
  return S_OK;
}

bool CTorvaConfig::BindVersionInformation() {
  void* versionInfo = nullptr;
  QuerySiblingInterface(CLSID_VersionInfo, IID_IVersionInfo, &versionInfo);
  if (versionInfo != nullptr) m_versionInfo = static_cast<IVersionInfo*>(versionInfo);
  return m_versionInfo != nullptr;
}

// ---- Placeholders filled in by the configuration, skin and language services.

void CTorvaConfig::LoadStartupFiles() {}
bool CTorvaConfig::OpenVersionFileAndSkins() { return true; }
void CTorvaConfig::StartParameters() {}
bool CTorvaConfig::StartLanguage() { return true; }
void CTorvaConfig::LaunchUpdater(bool) {}

std::wstring CTorvaConfig::ReadRegString(LPCWSTR, BOOL, LPCWSTR, LPCWSTR, HKEY) { return std::wstring(); }
int CTorvaConfig::ReadRegInt(LPCWSTR, BOOL, LPCWSTR, LPCWSTR, HKEY) { return 0; }
LONG CTorvaConfig::WriteRegString(LPCWSTR, LPCWSTR, BOOL, LPCWSTR, LPCWSTR, HKEY) { return 0; }
LONG CTorvaConfig::WriteRegInt(LPCWSTR, int, BOOL, LPCWSTR, LPCWSTR, HKEY) { return 0; }
int CTorvaConfig::ReadRegBinary(LPCWSTR, BYTE*, DWORD*, LPCWSTR, LPCWSTR) { return 0; }
void CTorvaConfig::WriteRegBinary(LPCWSTR, const BYTE*, DWORD, LPCWSTR, LPCWSTR) {}
void CTorvaConfig::LoadSaveParameters(BOOL, BOOL) {}

int CTorvaConfig::GetIntParameter(LPCWSTR name, int selector) {
  if (name == nullptr) return 0;
  std::int32_t value = 0;
  m_parameters.FindInt(name, selector, &value);
  return value;
}

void CTorvaConfig::SetIntParameter(LPCWSTR name, int value, int selector) {
  if (name == nullptr) return;
  if (_wcsicmp(name, L"AutoUpdate") == 0) {
    m_autoUpdate = value != 0;
    return;
  }
  m_parameters.SetInt(name, value, selector);
}

int CTorvaConfig::GetStringParameter(LPCWSTR name, LPWSTR buffer, int size, int selector) {
  if (name == nullptr) return 0;
  const std::wstring* text = m_parameters.FindString(name, selector);
  if (text == nullptr) return 0;
  if (buffer != nullptr && size > 0) {
    const size_t count = text->size() < static_cast<size_t>(size) ? text->size() : static_cast<size_t>(size) - 1;
    wmemcpy(buffer, text->data(), count);
    buffer[count] = L'\0';
  }
  return 1;
}

void CTorvaConfig::SetStringParameter(LPCWSTR name, LPCWSTR value, int selector) {
  if (name == nullptr || value == nullptr) return;
  m_parameters.SetString(name, value, selector);
}

int CTorvaConfig::ShowConfigDialog(int) { return 0; }
int CTorvaConfig::SaveParameters() {
  LoadSaveParameters(FALSE, FALSE);
  return 1;
}
int CTorvaConfig::ReadProfileInt(LPCWSTR, LPCWSTR, LPCWSTR) { return 0; }
void CTorvaConfig::WriteProfileInt(LPCWSTR, LPCWSTR, UINT, int) {}
int CTorvaConfig::ReadProfileString(LPCWSTR, LPCWSTR, LPWSTR, int, LPCWSTR) { return 0; }
BOOL CTorvaConfig::WriteProfileString(LPCWSTR, LPCWSTR, LPCWSTR, int) { return FALSE; }
void CTorvaConfig::ShowHelpPages() {}
void CTorvaConfig::CheckForUpdateByUser() { LaunchUpdater(false); }
