// The installation's files at start-up and the first run. The launcher file
// beside the host names the version file; the version file names the product,
// its company, its registry key and its data folder. The version file is
// copied to the data folder, where the copy is the configuration file.
#pragma once

#include <string>

class CParameterStore;
class CProfileFiles;

class CInstallationStartup {
 public:
  // files and parameters are borrowed. programFolder: the host's folder with
  // its backslash; libraryFileName: this library's file name, extension included.
  CInstallationStartup(CProfileFiles& files, CParameterStore& parameters, std::wstring programFolder,
                       std::wstring libraryFileName);
  CInstallationStartup(const CInstallationStartup&) = delete;
  CInstallationStartup& operator=(const CInstallationStartup&) = delete;

  // Reads the launcher and version files into the profile files and the
  // start-up defaults; whether the version file can be used. A file that
  // cannot leaves the settings where they are and says why.
  bool LoadFiles();
  // Loads the persisted parameters; on the first run the start-up defaults
  // are stored again, saved as defaults and loaded.
  void StartParameters();

 private:
  void StoreDiscCopyDefaults();
  void SetText(const wchar_t* name, const std::wstring& value);
  void SetNumber(const wchar_t* name, int value);
  int Number(const wchar_t* name) const;

  CProfileFiles& m_files;
  CParameterStore& m_parameters;
  const std::wstring m_programFolder;
  const std::wstring m_libraryFileName;
};
