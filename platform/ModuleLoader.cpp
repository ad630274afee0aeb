#include "ModuleLoader.h"

HRESULT CModuleLoader::LoadLibraryFile(const wchar_t* path) {
  if (path == nullptr) return E_INVALIDARG;
  if (!m_library.IsNull()) return E_ACCESSDENIED;
  CLibraryHandle library(path);
  if (library.IsNull()) return E_HANDLE;
  m_library = std::move(library);
  const DWORD length = GetModuleFileNameW(m_library.Handle(), m_modulePath, MAX_PATH);
  if (length >= MAX_PATH) m_modulePath[MAX_PATH - 1] = L'\0';
  return S_OK;
}

void CModuleLoader::FreeLibraryFile() {
  if (m_library.IsNull()) return;
  m_library.Free();
  m_modulePath[0] = L'\0';
}
