/*
 * Starts a program with its output and error streams joined in one pipe, then alternates short
 * waits with draining that pipe until the program exits or its time is up. Draining while it runs
 * matters, because a full pipe would block the program.
 */
#include "ProgramRun.h"

#include <windows.h>

namespace {

// Reads what the pipe holds now, without waiting for more.
void DrainPipe(HANDLE pipe, std::string& output) {
  char chunk[4096];
  DWORD available = 0;
  while (PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
    DWORD read = 0;
    if (!ReadFile(pipe, chunk, available < sizeof(chunk) ? available : sizeof(chunk), &read, nullptr) || read == 0) {
      return;
    }
    output.append(chunk, read);
  }
}

}  // namespace

ProgramResult RunProgram(const std::wstring& program, const std::wstring& arguments, const std::wstring& folder,
                         unsigned long timeoutMs) {
  ProgramResult result;
  SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return result;
  // Only the write end is for the child; the read end stays private to this process.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process = {};
  // CreateProcessW may write to the command line, so it gets a mutable string.
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  result.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  folder.empty() ? nullptr : folder.c_str(), &startup, &process) != FALSE;
  CloseHandle(writeEnd);
  if (!result.started) {
    CloseHandle(readEnd);
    return result;
  }
  // Poll rather than read to the end of the pipe: a process the program
  // started (Wine's desktop process, say) may hold the pipe open for ever.
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    // Exit is noted before draining, so whatever the program wrote before it ended is still
    // collected.
    const bool exited = WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0;
    DrainPipe(readEnd, result.output);
    if (exited) break;
    if (GetTickCount64() >= deadline) {
      TerminateProcess(process.hProcess, 1);
      // Termination is asynchronous; without this wait the exit code could still read
      // STILL_ACTIVE.
      WaitForSingleObject(process.hProcess, INFINITE);
      DrainPipe(readEnd, result.output);
      break;
    }
  }
  GetExitCodeProcess(process.hProcess, &result.exitCode);
  CloseHandle(readEnd);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return result;
}
