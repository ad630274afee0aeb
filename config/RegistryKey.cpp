#include "RegistryKey.h"

#include <vector>

#include "PlatformServices.h"

CRegistryKey& CRegistryKey::operator=(CRegistryKey&& other) noexcept {
  if (this != &other) {
    Close();
    m_key = other.m_key;
    m_root = other.m_root;
    m_path = std::move(other.m_path);
    // Ownership moves with the handle; left in both objects, it would be closed twice.
    other.m_key = nullptr;
  }
  return *this;
}

LONG CRegistryKey::Open(HKEY root, const std::wstring& path, REGSAM access) {
  Close();
  m_root = root;
  m_path = path;
  const LONG opened = RegOpenKeyExW(root, path.c_str(), 0, access, &m_key);
  if (opened != ERROR_SUCCESS) m_key = nullptr;
  return opened;
}

LONG CRegistryKey::OpenOrCreate(HKEY root, const std::wstring& path, REGSAM access) {
  const LONG refused = Platform().registryWriteCheck(root, path);
  // A refusal comes before Open, so the key held until now stays open.
  if (refused != ERROR_SUCCESS) return refused;
  if (Open(root, path, access) == ERROR_SUCCESS) return ERROR_SUCCESS;
  // Open has already closed the old key and stored root and path; only the handle is still to be
  // set.
  const LONG created =
      RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &m_key, nullptr);
  if (created != ERROR_SUCCESS) m_key = nullptr;
  return created;
}

void CRegistryKey::Close() {
  if (m_key != nullptr) {
    RegCloseKey(m_key);
    m_key = nullptr;
  }
}

// A text longer than maxChars gives an empty string, not a cut one. exists is set even when the
// type or length is then rejected, which lets a caller skip a bad value yet stop at a missing one.
std::wstring CRegistryKey::QueryString(const wchar_t* name, std::size_t maxChars, bool* exists) const {
  // Most texts are short: one read into a buffer on the stack answers them;
  // only a longer one asks for its size and reads again.
  wchar_t shortText[kShortTextChars + 2];
  DWORD type = 0;
  // The buffer's two spare characters are not offered to the registry, so there is room for a
  // terminator even when the data fills the rest.
  DWORD bytes = static_cast<DWORD>(kShortTextChars * sizeof(wchar_t));
  const LONG read = RegQueryValueExW(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(shortText), &bytes);
  if (exists != nullptr) *exists = read == ERROR_SUCCESS || read == ERROR_MORE_DATA;
  if (read == ERROR_SUCCESS) {
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::wstring();
    // The + 1 allows for a stored NUL: a limit of 1024 lets 1025 characters through here, and the
    // size check below rejects them if none was a NUL.
    if (bytes / sizeof(wchar_t) > maxChars + 1) return std::wstring();
    // As the longer read below: an odd last byte is a character of its own.
    const std::size_t whole = bytes / sizeof(wchar_t);
    if (bytes % sizeof(wchar_t) != 0) {
      // With 5 bytes, whole is 2: element 2 keeps its low byte, its unwritten high byte is
      // cleared, and the NUL goes into element 3.
      shortText[whole] = static_cast<wchar_t>(shortText[whole] & 0xFF);
      shortText[whole + 1] = L'\0';
    } else {
      shortText[whole] = L'\0';
    }
    std::wstring value(shortText);
    if (value.size() > maxChars) return std::wstring();
    return value;
  }
  if (read != ERROR_MORE_DATA) return std::wstring();
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::wstring();
  // Room for the text, its NUL and one more character in case it was stored without one.
  if (bytes / sizeof(wchar_t) > maxChars + 1) return std::wstring();
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 2, L'\0');
  // One element is held back and stays zero: 3000 bytes give 1502 elements, of which 1501 are
  // offered.
  bytes = static_cast<DWORD>((text.size() - 1) * sizeof(wchar_t));
  // The value may have changed since the first read: if it has outgrown the buffer this fails, and
  // the type is tested again.
  if (RegQueryValueExW(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes) != ERROR_SUCCESS) {
    return std::wstring();
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ) return std::wstring();
  std::wstring value(text.data());
  if (value.size() > maxChars) return std::wstring();
  return value;
}

DWORD CRegistryKey::QueryDword(const wchar_t* name) const {
  DWORD type = 0;
  DWORD value = 0;
  DWORD bytes = sizeof(value);
  if (RegQueryValueExW(m_key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes) != ERROR_SUCCESS) return 0;
  // A longer value has already failed for lack of room; this catches a shorter one.
  if (type != REG_DWORD || bytes != sizeof(value)) return 0;
  return value;
}

bool CRegistryKey::QueryType(const wchar_t* name, DWORD* type) const {
  DWORD found = REG_NONE;
  const bool exists = RegQueryValueExW(m_key, name, nullptr, &found, nullptr, nullptr) == ERROR_SUCCESS;
  if (type != nullptr) *type = found;
  return exists;
}

DWORD CRegistryKey::ValueCount() const {
  DWORD values = 0;
  if (RegQueryInfoKeyW(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                       nullptr) != ERROR_SUCCESS) {
    return 0;
  }
  return values;
}

LONG CRegistryKey::CheckWrite() const { return Platform().registryWriteCheck(m_root, m_path); }

LONG CRegistryKey::SetString(const wchar_t* name, const std::wstring& value) {
  const LONG refused = CheckWrite();
  if (refused != ERROR_SUCCESS) return refused;
  // The size counts the terminating NUL: "abc" is stored as 8 bytes.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(m_key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes);
}

LONG CRegistryKey::SetDword(const wchar_t* name, DWORD value) {
  const LONG refused = CheckWrite();
  if (refused != ERROR_SUCCESS) return refused;
  return RegSetValueExW(m_key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

LONG CRegistryKey::SetBinary(const wchar_t* name, const BYTE* data, DWORD size) {
  const LONG refused = CheckWrite();
  if (refused != ERROR_SUCCESS) return refused;
  return RegSetValueExW(m_key, name, 0, REG_BINARY, data, size);
}

LONG CRegistryKey::DeleteValue(const wchar_t* name) {
  const LONG refused = CheckWrite();
  if (refused != ERROR_SUCCESS) return refused;
  return RegDeleteValueW(m_key, name);
}

LONG CRegistryKey::DeleteSubKey(const wchar_t* name) {
  const LONG refused = CheckWrite();
  if (refused != ERROR_SUCCESS) return refused;
  // RegDeleteKeyW removes the subkey with its values, but fails if it has subkeys of its own.
  return RegDeleteKeyW(m_key, name);
}
