// The module object: the configuration service with its three faces. It owns
// the services that do the work (the profile files, the parameter store, the
// version information, the translation module, the shell integration, the
// reachability probe, the updater) and wires them together.
#pragma once

#include <string>

#include "AdaptorFace.h"
#include "ConfigFace.h"
#include "ILanguageTranslater.h"
#include "IVersionInfo.h"
#include "ParameterStore.h"
#include "ProfileFiles.h"
#include "ReachabilityProbe.h"
#include "ShellIntegration.h"
#include "ShellRegistryAdaptor.h"
#include "SkinManager.h"
#include "TorvaAppModuleBase.h"
#include "TorvaIds.h"
#include "TranslationModule.h"
#include "UpdaterLauncher.h"
#include "VersionInfo.h"

class CTorvaConfig final : public CTorvaAppModuleBase, public CConfigFace<CTorvaConfig>, public CAdaptorFace {
 public:
  CTorvaConfig();

  // IUnknown: the module object counts no references; Release destroys it.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 0; }
  ULONG STDMETHODCALLTYPE Release() override;

  // ITorvaAppModule
  HRESULT STDMETHODCALLTYPE Initialize() override;
  HRESULT STDMETHODCALLTYPE Uninitialize() override;

  // Slot 8
  void STDMETHODCALLTYPE Destroy() override;

  // Slots 9 to 15: registry and parameter persistence. An empty key path means
  // the registry path; a non-empty sub-key is appended after a backslash.
  virtual std::wstring ReadRegString(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root);
  virtual int ReadRegInt(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root);
  virtual LONG WriteRegString(LPCWSTR name, LPCWSTR value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root);
  virtual LONG WriteRegInt(LPCWSTR name, int value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root);
  virtual int ReadRegBinary(LPCWSTR name, BYTE* data, DWORD* size, LPCWSTR subKey, LPCWSTR keyPath);
  virtual void WriteRegBinary(LPCWSTR name, const BYTE* data, DWORD size, LPCWSTR subKey, LPCWSTR keyPath);
  virtual void LoadSaveParameters(BOOL load, BOOL useDefaults);

  // Operations behind the IConfigEx face.
  int GetIntParameter(LPCWSTR name, int selector);
  void SetIntParameter(LPCWSTR name, int value, int selector);
  int GetStringParameter(LPCWSTR name, LPWSTR buffer, int size, int selector);
  void SetStringParameter(LPCWSTR name, LPCWSTR value, int selector);
  int ShowConfigDialog(int kind);
  int SaveParameters();
  int ReadProfileInt(LPCWSTR section, LPCWSTR key, LPCWSTR filePath);
  void WriteProfileInt(LPCWSTR section, LPCWSTR key, UINT value, int fileSelector);
  int ReadProfileString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, LPCWSTR filePath);
  BOOL WriteProfileString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int fileSelector);
  void ShowHelpPages();
  void CheckForUpdateByUser();

  IConfigEx* ConfigFace() { return this; }
  IAppModuleAdaptor* AdaptorFace() { return this; }
  IVersionInfo* VersionInfoInterface() const { return m_versionInfo; }
  bool HasProbeThread() const { return m_reachability.HasThread(); }
  HANDLE UpdaterProcess() const { return m_updater.Process(); }
  bool AutoUpdate() const { return m_autoUpdate; }

 private:
  ~CTorvaConfig() = default;

  // Start-up steps; each failing step has already said why.
  HRESULT RunStartupSteps();
  bool BindVersionInformation();
  bool OpenVersionFileAndSkins(bool versionFileUsable);
  bool StartLanguage();
  void LaunchUpdater(bool automatic);

  // "SkinPath" and "AboutBmpFileName" of the current skin.
  std::wstring CurrentSkinPath(bool aboutPicture);
  int ReachabilityStatus();

  CProfileFiles m_profiles;
  CParameterStore m_parameters{m_profiles};
  CVersionInfo m_versionInfoHolder;
  nsSkin::CSkinManager m_skinManager;
  CTranslationModule m_language;
  CShellRegistryAdaptor m_shellRegistry{m_parameters};
  CShellIntegration m_shell{m_shellRegistry};
  IVersionInfo* m_versionInfo = nullptr;  // borrowed from the host's sibling module, never released
  bool m_autoUpdate = true;
  CReachabilityProbe m_reachability;
  CUpdaterLauncher m_updater;
};

// The most recently created module object; null before the first.
CTorvaConfig* CurrentModuleObject();
// Called when a module object is destroyed, so the current pointer never dangles.
void ForgetCurrentModuleObject(CTorvaConfig* module);
