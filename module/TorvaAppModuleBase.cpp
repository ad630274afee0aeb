/*
 * Stores what the host hands over and uses the host to reach sibling modules, so SetModuleHost has
 * to come before any sibling query.
 */
#include "TorvaAppModuleBase.h"

HRESULT STDMETHODCALLTYPE CTorvaAppModuleBase::SetModuleHost(IModuleHost* host) {
  m_host = host;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTorvaAppModuleBase::SetModuleId(const GUID* moduleId) {
  if (moduleId == nullptr) return E_POINTER;
  m_moduleId = *moduleId;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE CTorvaAppModuleBase::Reserved(UINT) { return S_OK; }

HRESULT CTorvaAppModuleBase::QuerySiblingInterface(REFCLSID classId, REFIID interfaceId, void** object) {
  if (object == nullptr) return E_POINTER;
  if (m_host == nullptr) return E_POINTER;
  IUnknown* sibling = nullptr;
  const HRESULT status = m_host->GetModuleObject(classId, &sibling);
  if (FAILED(status)) return status;
  // This can return a success code with *object untouched; callers set their pointer to null first
  // and test it afterwards.
  if (sibling == nullptr) return status;
  return sibling->QueryInterface(interfaceId, object);
}
