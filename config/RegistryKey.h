// One open registry key, closed by its owner.
#pragma once

#include <windows.h>

#include <string>

class CRegistryKey {
 public:
  CRegistryKey() = default;
  ~CRegistryKey() { Close(); }
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;
  CRegistryKey(CRegistryKey&& other) noexcept : m_key(other.m_key) { other.m_key = nullptr; }
  CRegistryKey& operator=(CRegistryKey&& other) noexcept;

  LONG Open(HKEY root, const std::wstring& path, REGSAM access);
  // Opens the key for writing, or creates it with its missing parents.
  LONG OpenOrCreate(HKEY root, const std::wstring& path, REGSAM access);
  void Close();
  HKEY Handle() const { return m_key; }
  bool IsOpen() const { return m_key != nullptr; }

  // A REG_SZ or REG_EXPAND_SZ value of at most maxChars characters; anything
  // else (missing, another type, longer) reads as empty.
  std::wstring QueryString(const wchar_t* name, std::size_t maxChars) const;
  // A REG_DWORD value; anything else reads as 0.
  DWORD QueryDword(const wchar_t* name) const;
  LONG SetString(const wchar_t* name, const std::wstring& value);
  LONG SetDword(const wchar_t* name, DWORD value);

 private:
  HKEY m_key = nullptr;
};
