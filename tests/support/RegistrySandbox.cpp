#include "RegistrySandbox.h"

RegistrySandbox::RegistrySandbox() {
  static unsigned counter = 0;
  m_path = L"Software\\TorvaTestSandbox\\" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
  RegCreateKeyExW(HKEY_CURRENT_USER, m_path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
  RegOverridePredefKey(HKEY_CURRENT_USER, m_key);
}

RegistrySandbox::~RegistrySandbox() {
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(m_key);
  RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
}
