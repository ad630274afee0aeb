// Integer parameters that are also commands: setting one changes the shell's
// registry entries before the value is stored.
//   "DownloadEd2kLink"       non-zero: take over "ed2k" links; 0: give them back
//   "AutoRunWithWindows"     non-zero: start with Windows; 0: empty the Run entry
//   "CheckRealLibAndResore"  any value: repair the RealNetworks codec folders
#pragma once

#include <string>

#include "ShellRegistry.h"

class CShellIntegration {
 public:
  // registry is borrowed from the owner.
  explicit CShellIntegration(IShellRegistry& registry) : m_registry(registry) {}
  CShellIntegration(const CShellIntegration&) = delete;
  CShellIntegration& operator=(const CShellIntegration&) = delete;

  // Runs the command a parameter name stands for (names compared ignoring
  // case); other names do nothing. Always true.
  bool RunShellCommand(const wchar_t* name, int value);

 private:
  void TakeOverEd2kLinks();
  void GiveBackEd2kLinks();
  void SetAutoRun(bool enabled);
  void RepairRealNetworksFolders();

  std::wstring m_productName;  // the Run entry's name, "AppName" when a command runs
  IShellRegistry& m_registry;  // borrowed from the owner
};

// The texts of the message shown when the "ed2k" keys may not be written.
extern const wchar_t kAccessDeniedText[];
extern const wchar_t kAccessDeniedCaption[];
