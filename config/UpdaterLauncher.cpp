/*
 * Starts the updater as a separate process that is told the host's process id and path, and holds
 * its handle so that a later launch or Terminate can end it.
 */
#include "UpdaterLauncher.h"

#include "UpdaterCommandLine.h"

CUpdaterLauncher::~CUpdaterLauncher() {
  // Destruction forgets the process without ending it: only Uninitialize and a
  // new launch end the updater.
  if (m_process != nullptr) CloseHandle(m_process);
}

void CUpdaterLauncher::Launch(const std::wstring& programFolder, const std::wstring& updateAddress, bool automatic) {
  // Runs first, so m_process is already null if CreateProcessW fails; a failed launch still ends
  // the earlier updater.
  Terminate();
  wchar_t host[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, host, MAX_PATH);
  const std::wstring updater = programFolder + L"Ostrel.exe";
  std::wstring commandLine =
      core::BuildUpdaterCommandLine(updater, updateAddress, automatic, GetCurrentProcessId(), host);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process = {};
  // CreateProcessW may modify the command line, so it gets the string's own writable buffer.
  if (!CreateProcessW(updater.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return;
  }
  CloseHandle(process.hThread);
  m_process = process.hProcess;
}

void CUpdaterLauncher::Terminate() {
  if (m_process == nullptr) return;
  TerminateProcess(m_process, 0);
  CloseHandle(m_process);
  m_process = nullptr;
}
