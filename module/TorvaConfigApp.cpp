#include "TorvaConfigApp.h"

#include "FrameworkModule.h"
#include "Window.h"

// The window framework already knows the module that carries this code.
HINSTANCE CTorvaConfigApp::ResourceInstance() { return FrameworkModuleInstance(); }

bool CTorvaConfigApp::ModuleFileName(wchar_t* buffer, DWORD size) {
  const DWORD length = GetModuleFileNameW(ResourceInstance(), buffer, size);
  return length > 0 && length < size;
}
