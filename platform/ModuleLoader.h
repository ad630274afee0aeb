// Loads one sibling library by path and unloads it.
#pragma once

#include <windows.h>

#include "ScopedHandles.h"

class CModuleLoader {
 public:
  CModuleLoader() = default;
  CModuleLoader(const CModuleLoader&) = delete;
  CModuleLoader& operator=(const CModuleLoader&) = delete;
  virtual ~CModuleLoader() = default;

  HMODULE ModuleHandle() const { return m_library.Handle(); }
  // Full file name of the loaded library as Windows reports it; empty when none.
  const wchar_t* ModulePath() const { return m_modulePath; }

 protected:
  // Null path: E_INVALIDARG; already loaded: E_ACCESSDENIED; load failure: E_HANDLE
  // (the thread's last error tells why).
  HRESULT LoadLibraryFile(const wchar_t* path);
  void FreeLibraryFile();

 private:
  CLibraryHandle m_library;
  wchar_t m_modulePath[MAX_PATH] = {};
};
