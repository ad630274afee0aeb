#include "TorvaConfig.h"

#include <cwchar>

#include "DebugOutput.h"
#include "FileSystem.h"
#include "HelpPages.h"
#include "LanguageStartup.h"
#include "ScrambleKey.h"
#include "TorvaIds.h"

namespace {

// A host written in C passes the identifier by pointer and may pass null; the
// compiler must not assume the reference it arrives as is never null.
bool IsNullIdentifier(const IID& iid) {
  const IID* address = &iid;
  asm volatile("" : "+r"(address));
  return address == nullptr;
}

}  // namespace

CTorvaConfig::CTorvaConfig() = default;

HRESULT STDMETHODCALLTYPE CTorvaConfig::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr || IsNullIdentifier(iid)) return E_POINTER;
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
  m_reachability.Stop();
  m_updater.Terminate();
  return S_OK;
}

bool CTorvaConfig::BindVersionInformation() {
  void* versionInfo = nullptr;
  QuerySiblingInterface(CLSID_VersionInfo, IID_IVersionInfo, &versionInfo);
  if (versionInfo != nullptr) m_versionInfo = static_cast<IVersionInfo*>(versionInfo);
  return m_versionInfo != nullptr;
}

bool CTorvaConfig::OpenVersionFileAndSkins() {
  return m_versionFileUsable &&
         m_versionInfoHolder.Open(m_versionFilePath, m_versionInfo, core::kScrambleMultiplier) != 0 &&
         m_skinManager.EnumerateSkins((ProgramFolder() + L"Skins").c_str());
}

bool CTorvaConfig::StartLanguage() {
  return StartLanguageModule(m_translator, m_versionInfoHolder, ProgramFolder(), m_versionFilePath);
}

void CTorvaConfig::LaunchUpdater(bool automatic) {
  m_updater.Launch(ProgramFolder(), m_versionInfoHolder.InfoString(L"WebCheckUpdateAddress"), automatic);
}

void CTorvaConfig::CheckForUpdateByUser() { LaunchUpdater(false); }

int CTorvaConfig::ReachabilityStatus() {
  return m_reachability.Status(
      [this] { return ReadProfileUnscrambledText(L"VersionInfo", L"NetStatAddress", m_versionFilePath); });
}

void CTorvaConfig::ShowHelpPages() {
  const std::wstring programFolder = ProgramFolder();
  if (GetFileAttributesW((programFolder + L"Helps\\English.chm").c_str()) == INVALID_FILE_ATTRIBUTES) {
    OpenWebPage(m_versionInfoHolder.InfoString(L"OnlineHelpURL"), programFolder);
    return;
  }
  void* translator = nullptr;
  if (FAILED(QueryInterface(IID_ILanguageTranslater, &translator)) || translator == nullptr) return;
  IHelpDisplay* help = nullptr;
  if (FAILED(static_cast<ILanguageTranslater*>(translator)->QueryInterface(IID_IHelpDisplay,
                                                                          reinterpret_cast<void**>(&help))) ||
      help == nullptr) {
    return;
  }
  help->ShowHelpTopic(0, L"index.htm");
  help->Release();
}
