// The module object: the configuration service with its three faces.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "AdaptorFace.h"
#include "ConfigFace.h"
#include "ILanguageTranslater.h"
#include "IVersionInfo.h"
#include "ModuleInterface.h"
#include "ParameterMaps.h"
#include "TorvaAppModuleBase.h"
#include "ReachabilityProbe.h"
#include "ShellIntegration.h"
#include "SkinManager.h"
#include "TorvaIds.h"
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
  void LoadStartupFiles();
  bool BindVersionInformation();
  bool OpenVersionFileAndSkins();
  void StartParameters();
  void StoreDiscCopyDefaults();
  bool StartLanguage();
  void LaunchUpdater(bool automatic);

  // Registry and profile helpers.
  std::wstring ResolveKeyPath(LPCWSTR subKey, LPCWSTR keyPath) const;
  void LoadPersistedParameters();
  void SavePersistedParameters(int selector);
  bool IsScrambledKey(LPCWSTR key) const;
  // The profile read with unscrambling; the count the profile read reported.
  int ReadProfileUnscrambled(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, const std::wstring& file);
  std::wstring ReadProfileUnscrambledText(LPCWSTR section, LPCWSTR key, const std::wstring& file);
  const std::wstring& ProfileFile(int fileSelector) const;
  int GetComputedString(const std::wstring& text, LPWSTR buffer, int size) const;
  // "SkinPath" and "AboutBmpFileName" of the current skin.
  std::wstring CurrentSkinPath(bool aboutPicture);
  int ReachabilityStatus();

  std::wstring m_registryPath;
  std::wstring m_versionFilePath;
  std::wstring m_configFilePath;
  CVersionInfo m_versionInfoHolder;
  nsSkin::CSkinManager m_skinManager;
  CModuleInterface<ILanguageTranslater> m_translator{IID_ILanguageTranslater};
  core::ParameterMaps m_parameters;
  std::set<std::wstring> m_scrambledKeys;
  CShellIntegration m_shell{*this};
  IVersionInfo* m_versionInfo = nullptr;  // borrowed from the host's sibling module, never released
  bool m_autoUpdate = true;
  // Whether the start-up load found a version file it can use; a failed one
  // fails the start-up instead of filing settings under a wrong key.
  bool m_versionFileUsable = false;
  // Whether the persisted parameters were loaded: only then may a save
  // replace the persisted lists.
  bool m_parametersLoaded = false;
  CReachabilityProbe m_reachability;
  CUpdaterLauncher m_updater;
};

// The most recently created module object; null before the first.
CTorvaConfig* CurrentModuleObject();
// Called when a module object is destroyed, so the current pointer never dangles.
void ForgetCurrentModuleObject(CTorvaConfig* module);
