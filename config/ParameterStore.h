// The named parameters and the registry below the product's key: the
// operations of the module object's registry slots, and the load and save of
// the parameter maps there.
#pragma once

#include <windows.h>

#include <string>

#include "ParameterMaps.h"

class CProfileFiles;

class CParameterStore {
 public:
  // files is borrowed: its version file is where the "to file" slots go.
  explicit CParameterStore(const CProfileFiles& files) : m_files(files) {}
  CParameterStore(const CParameterStore&) = delete;
  CParameterStore& operator=(const CParameterStore&) = delete;

  core::ParameterMaps& Maps() { return m_maps; }
  const core::ParameterMaps& Maps() const { return m_maps; }
  // The product's key below HKEY_CURRENT_USER; empty until the start-up
  // found a usable version file, and then nothing is persisted.
  const std::wstring& RegistryPath() const { return m_registryPath; }
  void SetRegistryPath(const std::wstring& path) { m_registryPath = path; }

  // An empty key path means the product's key; a non-empty sub-key is
  // appended after a backslash. toFile: the version file, the key path as
  // its section.
  std::wstring ReadRegString(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) const;
  int ReadRegInt(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) const;
  LONG WriteRegString(LPCWSTR name, LPCWSTR value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root);
  LONG WriteRegInt(LPCWSTR name, int value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root);
  int ReadRegBinary(LPCWSTR name, BYTE* data, DWORD* size, LPCWSTR subKey, LPCWSTR keyPath) const;
  void WriteRegBinary(LPCWSTR name, const BYTE* data, DWORD size, LPCWSTR subKey, LPCWSTR keyPath);
  // load and useDefaults: every default becomes current; load alone: the
  // persisted values; a save: the current values (useDefaults: the defaults).
  void LoadSaveParameters(BOOL load, BOOL useDefaults);

 private:
  std::wstring ResolveKeyPath(LPCWSTR subKey, LPCWSTR keyPath) const;

  const CProfileFiles& m_files;
  std::wstring m_registryPath;
  core::ParameterMaps m_maps;
  // Whether the persisted parameters were loaded: only then may a save
  // replace the persisted lists.
  bool m_loaded = false;
};
