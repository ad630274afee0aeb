// The sample host's module-host interface: gives sibling modules by class id.
#pragma once

#include <windows.h>

#include <string>

#include "IModuleHost.h"

class CSampleModuleHost final : public IModuleHost {
 public:
  explicit CSampleModuleHost(std::wstring programFolder);
  ~CSampleModuleHost();
  CSampleModuleHost(const CSampleModuleHost&) = delete;
  CSampleModuleHost& operator=(const CSampleModuleHost&) = delete;

  // IUnknown: the host lives on the stack of the program; nothing is counted.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE HostReserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved5() override { return E_NOTIMPL; }
  // CLSID_VersionInfo: the version-information module of the program folder.
  HRESULT STDMETHODCALLTYPE GetModuleObject(REFCLSID classId, IUnknown** object) override;

 private:
  std::wstring m_programFolder;
  HMODULE m_versionInfoLibrary = nullptr;
  IUnknown* m_versionInfo = nullptr;  // owned
};
