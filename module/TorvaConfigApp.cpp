#include "TorvaConfigApp.h"

HINSTANCE CTorvaConfigApp::ResourceInstance() {
  HMODULE module = nullptr;
  // The address of this function lies in whichever module carries this code.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&CTorvaConfigApp::ResourceInstance), &module);
  return module;
}

bool CTorvaConfigApp::ModuleFileName(wchar_t* buffer, DWORD size) {
  const DWORD length = GetModuleFileNameW(ResourceInstance(), buffer, size);
  return length > 0 && length < size;
}
