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
  CRegistryKey(CRegistryKey&& other) noexcept
      : m_key(other.m_key), m_root(other.m_root), m_path(std::move(other.m_path)) {
    other.m_key = nullptr;
  }
  CRegistryKey& operator=(CRegistryKey&& other) noexcept;

  LONG Open(HKEY root, const std::wstring& path, REGSAM access);
  // Opens the key for writing, or creates it with its missing parents.
  LONG OpenOrCreate(HKEY root, const std::wstring& path, REGSAM access);
  void Close();
  HKEY Handle() const { return m_key; }
  bool IsOpen() const { return m_key != nullptr; }

  // A REG_SZ or REG_EXPAND_SZ value of at most maxChars characters; anything
  // else (missing, another type, longer) reads as empty.
  // exists, when given, tells whether the value is there at all (of any type).
  std::wstring QueryString(const wchar_t* name, std::size_t maxChars, bool* exists = nullptr) const;
  // A REG_DWORD value; anything else reads as 0.
  DWORD QueryDword(const wchar_t* name) const;
  // Whether the value exists, and its type.
  bool QueryType(const wchar_t* name, DWORD* type) const;
  // How many values the key holds; 0 when it cannot be asked.
  DWORD ValueCount() const;

  // Every change asks the platform's registry-write check first, as a user
  // without rights would be refused at each write.
  LONG SetString(const wchar_t* name, const std::wstring& value);
  LONG SetDword(const wchar_t* name, DWORD value);
  LONG SetBinary(const wchar_t* name, const BYTE* data, DWORD size);
  LONG DeleteValue(const wchar_t* name);
  // Deletes a sub-key that has no sub-keys of its own.
  LONG DeleteSubKey(const wchar_t* name);

 private:
  // Texts of at most this many characters are read in one call.
  static constexpr std::size_t kShortTextChars = 1024;

  LONG CheckWrite() const;

  HKEY m_key = nullptr;
  HKEY m_root = nullptr;  // what the key was opened below, for the write check
  std::wstring m_path;
};
