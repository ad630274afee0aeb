// Redirects HKEY_CURRENT_USER to an empty scratch key for the life of the
// object, so a test starts from an empty user registry and leaves nothing.
#pragma once

#include <windows.h>

#include <string>

class RegistrySandbox {
 public:
  RegistrySandbox();
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

 private:
  std::wstring m_path;  // below the real HKEY_CURRENT_USER
  HKEY m_key = nullptr;
};
