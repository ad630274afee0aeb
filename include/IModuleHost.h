// The host application's module-host interface. This module calls only
// GetModuleObject; the slots before it keep its position.
#pragma once

#include <windows.h>
#include <unknwn.h>

struct IModuleHost : public IUnknown {
  virtual HRESULT STDMETHODCALLTYPE HostReserved3() = 0;
  virtual HRESULT STDMETHODCALLTYPE HostReserved4() = 0;
  virtual HRESULT STDMETHODCALLTYPE HostReserved5() = 0;
  // Slot 6: the module object of a sibling module, or a failure status.
  virtual HRESULT STDMETHODCALLTYPE GetModuleObject(REFCLSID classId, IUnknown** object) = 0;
};
