// The shell integration's registry, served by the module object's parameter
// store: the same slots and the same "AppName" a host reaches.
#pragma once

#include "ParameterStore.h"
#include "RegistryKey.h"
#include "ShellRegistry.h"

class CShellRegistryAdaptor final : public IShellRegistry {
 public:
  // store is borrowed from the module object.
  explicit CShellRegistryAdaptor(CParameterStore& store) : m_store(store) {}
  CShellRegistryAdaptor(const CShellRegistryAdaptor&) = delete;
  CShellRegistryAdaptor& operator=(const CShellRegistryAdaptor&) = delete;

  std::wstring ReadText(HKEY root, const wchar_t* keyPath, const wchar_t* name) override {
    return m_store.ReadRegString(name, FALSE, L"", keyPath, root);
  }
  LONG WriteText(HKEY root, const wchar_t* keyPath, const wchar_t* name, const wchar_t* value) override {
    return m_store.WriteRegString(name, value, FALSE, L"", keyPath, root);
  }
  LONG DeleteText(HKEY root, const wchar_t* keyPath, const wchar_t* name) override {
    CRegistryKey key;
    const LONG opened = key.Open(root, keyPath, KEY_ALL_ACCESS);
    return opened != ERROR_SUCCESS ? opened : key.DeleteValue(name);
  }
  std::wstring ProductName() override {
    const core::ParameterText* name = m_store.Maps().FindString(L"AppName", 0);
    return name != nullptr ? name->Text() : std::wstring();
  }

 private:
  CParameterStore& m_store;
};
