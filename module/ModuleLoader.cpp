/*
 * Holds at most one library at a time: the handle doubles as the "loaded" flag, and unloading
 * clears handle and path, so the object can load again.
 */
#include "ModuleLoader.h"

CModuleLoader::~CModuleLoader() { FreeLibraryFile(); }

HRESULT CModuleLoader::LoadLibraryFile(const wchar_t* path) {
  if (path == nullptr) return E_INVALIDARG;
  if (m_module != nullptr) return E_ACCESSDENIED;
  HMODULE module = LoadLibraryW(path);
  if (module == nullptr) return E_HANDLE;
  m_module = module;
  const DWORD length = GetModuleFileNameW(module, m_modulePath, MAX_PATH);
  // A path cut at MAX_PATH still has to end in a null.
  if (length >= MAX_PATH) m_modulePath[MAX_PATH - 1] = L'\0';
  return S_OK;
}

void CModuleLoader::FreeLibraryFile() {
  if (m_module == nullptr) return;
  FreeLibrary(m_module);
  m_module = nullptr;
  m_modulePath[0] = L'\0';
}
