// Runs a program to its end and collects what it printed.
#pragma once

#include <string>

struct ProgramResult {
  bool started = false;
  unsigned long exitCode = 0;
  std::string output;  // standard output and error, as printed
};

// The program runs with the given command line in the given folder; waits at
// most timeoutMs, then ends it.
ProgramResult RunProgram(const std::wstring& program, const std::wstring& arguments, const std::wstring& folder,
                         unsigned long timeoutMs = 60000);
