#include "UpdaterLauncher.h"

#include "FileSystem.h"
#include "UpdaterCommandLine.h"

void CUpdaterLauncher::Launch(const std::wstring& programFolder, const std::wstring& updateAddress, bool automatic) {
  Terminate();
  const std::wstring updater = programFolder + L"Ostrel.exe";
  std::wstring commandLine =
      core::BuildUpdaterCommandLine(updater, updateAddress, automatic, GetCurrentProcessId(), ModuleFilePath(nullptr));
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(updater.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return;
  }
  const CFileHandle thread(process.hThread);
  m_process = CFileHandle(process.hProcess);
}

void CUpdaterLauncher::Terminate() {
  if (m_process.IsNull()) return;
  TerminateProcess(m_process.Handle(), 0);
  m_process.Close();
}
