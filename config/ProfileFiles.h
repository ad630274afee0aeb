// The installation's two profile files: the configuration file (selector 0,
// the default file of reads) and the version file (selector 1). The values of
// scrambled keys are unscrambled as they are read.
#pragma once

#include <windows.h>

#include <set>
#include <string>

#include "WrittenProfileValues.h"

class CProfileFiles {
 public:
  CProfileFiles() = default;
  CProfileFiles(const CProfileFiles&) = delete;
  CProfileFiles& operator=(const CProfileFiles&) = delete;

  const std::wstring& VersionFile() const { return m_versionFile; }
  const std::wstring& ConfigFile() const { return m_configFile; }
  void SetVersionFile(const std::wstring& path) { m_versionFile = path; }
  void SetConfigFile(const std::wstring& path) { m_configFile = path; }
  // A key the version file lists as stored scrambled.
  void AddScrambledKey(const std::wstring& key) { m_scrambledKeys.insert(key); }

  // A null file path reads the configuration file. Numbers of listed
  // scrambled keys are unscrambled, then read as decimal.
  int ReadInt(LPCWSTR section, LPCWSTR key, LPCWSTR filePath) const;
  void WriteInt(LPCWSTR section, LPCWSTR key, UINT value, int fileSelector);
  int ReadString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, LPCWSTR filePath) const;
  BOOL WriteString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int fileSelector);

  // A value of any file, unscrambled when its key is scrambled (listed or
  // built in); the count the profile read reported.
  int ReadUnscrambled(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, const std::wstring& file) const;
  std::wstring ReadUnscrambledText(LPCWSTR section, LPCWSTR key, const std::wstring& file) const;

 private:
  const std::wstring& File(int fileSelector) const { return fileSelector == 0 ? m_configFile : m_versionFile; }
  bool IsScrambledKey(LPCWSTR key) const;

  std::wstring m_versionFile;
  std::wstring m_configFile;
  std::set<std::wstring> m_scrambledKeys;
  // Both file selectors name one file after the start-up: one memory.
  CWrittenProfileValues m_written;
};
