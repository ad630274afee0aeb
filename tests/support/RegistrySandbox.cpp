/*
 * Creates one scratch key per root, named by process id and counter, then redirects the roots to
 * them until destruction.
 */
#include "RegistrySandbox.h"

RegistrySandbox::RegistrySandbox(std::initializer_list<HKEY> roots) : m_roots(roots) {
  static unsigned counter = 0;
  m_path = L"Software\\TorvaTestSandbox\\" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
  // All scratch keys are made before any root is redirected.
  for (std::size_t i = 0; i < m_roots.size(); ++i) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, (m_path + L"\\" + std::to_wstring(i)).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    m_keys.push_back(key);
  }
  for (std::size_t i = 0; i < m_roots.size(); ++i) RegOverridePredefKey(m_roots[i], m_keys[i]);
}

RegistrySandbox::~RegistrySandbox() {
  // Redirection ends first, so that HKEY_CURRENT_USER means the real one again when the scratch
  // tree below it is deleted.
  for (HKEY root : m_roots) RegOverridePredefKey(root, nullptr);
  for (HKEY key : m_keys) RegCloseKey(key);
  RegDeleteTreeW(HKEY_CURRENT_USER, m_path.c_str());
}
