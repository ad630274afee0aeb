// Base of module objects: keeps the host and the module identifier and finds
// sibling modules through the host.
#pragma once

#include "IModuleHost.h"
#include "ITorvaAppModule.h"

class CTorvaAppModuleBase : public ITorvaAppModule {
 public:
  // ITorvaAppModule
  HRESULT STDMETHODCALLTYPE SetModuleHost(IModuleHost* host) override;
  HRESULT STDMETHODCALLTYPE SetModuleId(const GUID* moduleId) override;
  HRESULT STDMETHODCALLTYPE Reserved(UINT value) override;

  // Slot 8, where hosts expect the virtual destructor: one slot that destroys
  // the object (a C++ virtual destructor would take two slots with this compiler).
  virtual void STDMETHODCALLTYPE Destroy() = 0;

  IModuleHost* Host() const { return m_host; }
  const GUID& ModuleId() const { return m_moduleId; }

  // Asks the host for a sibling module's object and that object for an interface.
  // The intermediate object is neither kept nor released.
  HRESULT QuerySiblingInterface(REFCLSID classId, REFIID interfaceId, void** object);

 protected:
  CTorvaAppModuleBase() = default;
  ~CTorvaAppModuleBase() = default;

 private:
  IModuleHost* m_host = nullptr;  // borrowed from the host
  GUID m_moduleId = {};
};
