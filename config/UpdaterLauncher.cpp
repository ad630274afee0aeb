#include "UpdaterLauncher.h"

#include "DebugOutput.h"
#include "FileSystem.h"
#include "UpdaterCommandLine.h"
#include "WebAddress.h"

bool CUpdaterLauncher::Launch(const std::wstring& programFolder, const std::wstring& updateAddress, bool automatic) {
  Terminate();
  // Without the program folder "Ostrel.exe" would be looked for in the current folder.
  if (programFolder.empty()) return false;
  // The address comes from the data folder's copy of the version file; on the
  // command line it must be one argument and name a web page.
  if (!updateAddress.empty() && !core::IsWebAddress(updateAddress)) {
    DebugMessage(L"The update address is not a web address: the updater is not started.\n");
    return false;
  }
  const std::wstring updater = programFolder + L"Ostrel.exe";
  std::wstring commandLine =
      core::BuildUpdaterCommandLine(updater, updateAddress, automatic, GetCurrentProcessId(), ModuleFilePath(nullptr));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(updater.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return false;
  }
  const CFileHandle thread(process.hThread);
  m_process = CFileHandle(process.hProcess);
  return true;
}

void CUpdaterLauncher::Terminate() {
  if (m_process.IsNull()) return;
  TerminateProcess(m_process.Handle(), 0);
  m_process.Close();
}
