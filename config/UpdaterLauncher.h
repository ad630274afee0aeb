// Starts the product's updater ("Ostrel.exe" in the program folder) and keeps
// at most one updater process: a new launch ends the previous one.
#pragma once

#include <windows.h>

#include <string>

#include "ScopedHandles.h"

class CUpdaterLauncher {
 public:
  // Destruction forgets the process without ending it: only Uninitialize and
  // a new launch end the updater.
  CUpdaterLauncher() = default;
  CUpdaterLauncher(const CUpdaterLauncher&) = delete;
  CUpdaterLauncher& operator=(const CUpdaterLauncher&) = delete;

  // automatic: the launch at start-up (marker 1) rather than the user's (0).
  // A missing updater fails silently and nothing is recorded; an address that
  // is neither empty nor a web address (core::IsWebAddress), or an empty
  // program folder, starts nothing. Whether the updater was started.
  bool Launch(const std::wstring& programFolder, const std::wstring& updateAddress, bool automatic);
  // Ends the recorded updater process, if any, and forgets it.
  void Terminate();
  HANDLE Process() const { return m_process.Handle(); }

 private:
  CFileHandle m_process;
};
