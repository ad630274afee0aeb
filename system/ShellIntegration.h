// Integer parameters that are also commands: setting one changes the shell's
// registry entries before the value is stored.
#pragma once

class CTorvaConfig;

class CShellIntegration {
 public:
  explicit CShellIntegration(CTorvaConfig& owner) : m_owner(owner) {}
  CShellIntegration(const CShellIntegration&) = delete;
  CShellIntegration& operator=(const CShellIntegration&) = delete;

  // Runs the command named by a parameter name; other names do nothing.
  void RunShellCommand(const wchar_t* name, int value);

 private:
  CTorvaConfig& m_owner;  // the module object that owns this one
};
