/*
 * Asks the system for its version numbers and maps them to a class.
 */
#include "WindowsVersion.h"

#include <windows.h>

#include "WindowsVersionClass.h"

namespace nsSkin {

int GetWindowsVersionClass() {
  OSVERSIONINFOEXW version = {};
  // GetVersionExW reads this size to tell which structure it was given.
  version.dwOSVersionInfoSize = sizeof(version);
  if (!::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version))) return core::kVersionQueryFailed;
  return core::WindowsVersionClass(version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion);
}

}  // namespace nsSkin
