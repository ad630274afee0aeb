// Binds a sibling library to one interface obtained from the factory the library
// exports by ordinal 1. The interface pointer is owned and released at unload.
#pragma once

#include "ModuleFactory.h"
#include "ModuleLoader.h"

template <class I>
class CModuleInterface : public CModuleLoader {
 public:
  explicit CModuleInterface(const IID& interfaceId) : m_interfaceId(interfaceId) {}
  ~CModuleInterface() override { CModuleInterface::Unload(); }

  // Clears the pointer before releasing it, so nothing reaches a half-released
  // interface; the library is freed last.
  virtual void Unload() {
    if (I* held = m_interface) {
      m_interface = nullptr;
      held->Release();
    }
    m_factory = nullptr;
    FreeLibraryFile();
  }

  // E_NOTIMPL when the library has no ordinal-1 export (it stays loaded);
  // otherwise the factory's own status.
  virtual HRESULT Load(const wchar_t* path) {
    const HRESULT loaded = LoadLibraryFile(path);
    if (FAILED(loaded)) return loaded;
    m_factory = reinterpret_cast<PFN_ModuleFactory>(
        reinterpret_cast<void*>(GetProcAddress(ModuleHandle(), MAKEINTRESOURCEA(1))));
    if (m_factory == nullptr) return E_NOTIMPL;
    I* obtained = nullptr;
    const HRESULT status = m_factory(m_interfaceId, reinterpret_cast<void**>(&obtained));
    if (SUCCEEDED(status)) m_interface = obtained;
    return status;
  }

  // The interface as held: no reference is added.
  I* Interface() const { return m_interface; }

 private:
  const IID m_interfaceId;
  PFN_ModuleFactory m_factory = nullptr;
  I* m_interface = nullptr;  // owned
};
