#include "ParameterStore.h"

#include <cwchar>

#include "ParameterPersistence.h"
#include "ProfileFiles.h"
#include "RegistryKey.h"

namespace {

std::wstring TextOrEmpty(LPCWSTR text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

}  // namespace

std::wstring CParameterStore::ResolveKeyPath(LPCWSTR subKey, LPCWSTR keyPath) const {
  std::wstring path = (keyPath == nullptr || *keyPath == L'\0') ? m_registryPath : std::wstring(keyPath);
  if (subKey != nullptr && *subKey != L'\0') path += L"\\" + std::wstring(subKey);
  return path;
}

std::wstring CParameterStore::ReadRegString(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath,
                                            HKEY root) const {
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  if (toFile) {
    const std::wstring& file = m_files.VersionFile();
    if (file.empty() || name == nullptr) return std::wstring();
    wchar_t text[kRegistryTextLimit + 1] = {};
    GetPrivateProfileStringW(path.c_str(), name, L"", text, kRegistryTextLimit + 1, file.c_str());
    return text;
  }
  CRegistryKey key;
  if (key.Open(root, path, KEY_ALL_ACCESS) != ERROR_SUCCESS) return std::wstring();
  return key.QueryString(name, kRegistryTextLimit);
}

int CParameterStore::ReadRegInt(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) const {
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  if (toFile) {
    const std::wstring& file = m_files.VersionFile();
    if (file.empty() || name == nullptr) return 0;
    return static_cast<int>(GetPrivateProfileIntW(path.c_str(), name, 0, file.c_str()));
  }
  CRegistryKey key;
  if (key.Open(root, path, KEY_ALL_ACCESS) != ERROR_SUCCESS) return 0;
  return static_cast<int>(key.QueryDword(name));
}

LONG CParameterStore::WriteRegString(LPCWSTR name, LPCWSTR value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath,
                                     HKEY root) {
  if (m_registryPath.empty()) return 0;
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  const std::wstring text = TextOrEmpty(value).substr(0, kRegistryTextLimit);
  if (toFile) {
    const std::wstring& file = m_files.VersionFile();
    if (!file.empty() && name != nullptr) WritePrivateProfileStringW(path.c_str(), name, text.c_str(), file.c_str());
    return 0;
  }
  CRegistryKey key;
  const LONG opened = key.OpenOrCreate(root, path, KEY_ALL_ACCESS);
  if (opened != ERROR_SUCCESS) return opened;
  return key.SetString(name, text);
}

LONG CParameterStore::WriteRegInt(LPCWSTR name, int value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  if (m_registryPath.empty()) return 0;
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  if (toFile) {
    const std::wstring& file = m_files.VersionFile();
    if (!file.empty() && name != nullptr) {
      wchar_t text[16];
      swprintf(text, 16, L"%lu", static_cast<unsigned long>(static_cast<DWORD>(value)));
      WritePrivateProfileStringW(path.c_str(), name, text, file.c_str());
    }
    return 0;
  }
  CRegistryKey key;
  const LONG opened = key.OpenOrCreate(root, path, KEY_ALL_ACCESS);
  if (opened != ERROR_SUCCESS) return opened;
  return key.SetDword(name, static_cast<DWORD>(value));
}

int CParameterStore::ReadRegBinary(LPCWSTR name, BYTE* data, DWORD* size, LPCWSTR subKey, LPCWSTR keyPath) const {
  if (size == nullptr) return 0;
  CRegistryKey key;
  if (key.Open(HKEY_CURRENT_USER, ResolveKeyPath(subKey, keyPath), KEY_ALL_ACCESS) != ERROR_SUCCESS) return 0;
  if (data == nullptr) *size = 0;
  RegQueryValueExW(key.Handle(), name, nullptr, nullptr, data, size);
  return 1;
}

void CParameterStore::WriteRegBinary(LPCWSTR name, const BYTE* data, DWORD size, LPCWSTR subKey, LPCWSTR keyPath) {
  if (m_registryPath.empty() || (data == nullptr && size != 0)) return;
  CRegistryKey key;
  if (key.OpenOrCreate(HKEY_CURRENT_USER, ResolveKeyPath(subKey, keyPath), KEY_ALL_ACCESS) != ERROR_SUCCESS) return;
  key.SetBinary(name, data, size);
}

void CParameterStore::LoadSaveParameters(BOOL load, BOOL useDefaults) {
  if (load && useDefaults) {
    m_maps.RestoreDefaults();
  } else if (load) {
    // Without a registry path nothing is persisted, so nothing is loaded.
    if (m_registryPath.empty()) return;
    m_loaded = true;
    LoadPersistedParameters(m_registryPath, m_maps);
  } else {
    // Maps that were never loaded would replace the persisted lists with a
    // few start-up defaults: a failed start-up must not erase the user's
    // settings.
    if (!m_loaded || m_registryPath.empty()) return;
    SavePersistedParameters(m_registryPath, m_maps, useDefaults ? 1 : 0);
  }
}
