/*
 * Serves modules that ask for the version-information object. The first request loads its library,
 * calls the export with ordinal 1 and stores the object; later requests return the stored pointer.
 */
#include "SampleModuleHost.h"

#include <utility>

#include "ModuleFactory.h"
#include "TorvaIds.h"

CSampleModuleHost::CSampleModuleHost(std::wstring programFolder) : m_programFolder(std::move(programFolder)) {}

CSampleModuleHost::~CSampleModuleHost() {
  // The object goes before its library, because its Release runs code inside that library.
  if (m_versionInfo != nullptr) m_versionInfo->Release();
  if (m_versionInfoLibrary != nullptr) FreeLibrary(m_versionInfoLibrary);
}

HRESULT STDMETHODCALLTYPE CSampleModuleHost::QueryInterface(REFIID, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  return E_NOINTERFACE;
}

// No reference is added for the caller: the host's own one keeps the object alive until the host
// is destroyed.
HRESULT STDMETHODCALLTYPE CSampleModuleHost::GetModuleObject(REFCLSID classId, IUnknown** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualGUID(classId, CLSID_VersionInfo)) return E_NOINTERFACE;
  if (m_versionInfo == nullptr) {
    // The library stays loaded when a later step fails, so another request goes straight to the
    // factory lookup.
    if (m_versionInfoLibrary == nullptr) {
      m_versionInfoLibrary = LoadLibraryW((m_programFolder + L"VersionInfoModule.dll").c_str());
      if (m_versionInfoLibrary == nullptr) return HRESULT_FROM_WIN32(GetLastError());
    }
    auto factory = reinterpret_cast<PFN_ModuleFactory>(
        reinterpret_cast<void*>(GetProcAddress(m_versionInfoLibrary, MAKEINTRESOURCEA(1))));
    if (factory == nullptr) return E_NOTIMPL;
    const HRESULT status = factory(IID_IUnknown, reinterpret_cast<void**>(&m_versionInfo));
    if (FAILED(status)) return status;
  }
  *object = m_versionInfo;
  return S_OK;
}
