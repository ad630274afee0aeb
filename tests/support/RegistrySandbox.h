// Redirects predefined registry keys (HKEY_CURRENT_USER unless told otherwise)
// to empty scratch keys for the life of the object, so a test starts from an
// empty registry there and leaves nothing behind.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

class RegistrySandbox {
 public:
  explicit RegistrySandbox(std::initializer_list<HKEY> roots = {HKEY_CURRENT_USER});
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

 private:
  std::wstring m_path;  // below the real HKEY_CURRENT_USER
  std::vector<HKEY> m_roots;
  std::vector<HKEY> m_keys;
};
