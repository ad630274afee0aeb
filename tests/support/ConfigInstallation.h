// An installation laid out in the test program's folder, which is the program
// folder of the linked module code: the launcher file (named after the test
// program, since the module's code lives in it), a version file, the
// translation module with "Languages\Internal.ini", a "Default" skin below
// "Skins", a data folder below the
// all-users application data folder, and an empty user registry.
// Everything is removed again when the object goes.
#pragma once

#include <string>
#include <vector>

#include "RegistrySandbox.h"

class ConfigInstallation {
 public:
  // Lines of the version file's "VersionInfo" section; placeholders:
  // {{scramble:TEXT}} becomes TEXT scrambled, {{data}} the data folder name.
  explicit ConfigInstallation(std::vector<std::wstring> versionInfoLines = DefaultVersionInfo());
  ~ConfigInstallation();
  ConfigInstallation(const ConfigInstallation&) = delete;
  ConfigInstallation& operator=(const ConfigInstallation&) = delete;

  static std::vector<std::wstring> DefaultVersionInfo();

  // The installed version file and its file name ("<base>.dll").
  const std::wstring& VersionFile() const { return m_versionFile; }
  const std::wstring& VersionFileName() const { return m_versionFileName; }
  // The data folder: all-users application data + "\" + AppDataPath.
  const std::wstring& DataFolder() const { return m_dataFolder; }
  // "AppDataPath" as written in the version file.
  const std::wstring& AppDataPath() const { return m_appDataPath; }
  // Adds a skin below the program folder's "Skins".
  void AddSkin(const std::wstring& name) const;

 private:
  RegistrySandbox m_registry;
  std::wstring m_launcherFile;
  std::wstring m_versionFileName;
  std::wstring m_versionFile;
  std::wstring m_appDataPath;
  std::wstring m_dataFolder;
};

// The text of a profile file built from sections and their lines, with
// {{scramble:TEXT}} placeholders scrambled.
std::wstring ExpandScrambled(const std::wstring& text);
