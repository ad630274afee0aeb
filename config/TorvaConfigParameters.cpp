// The module object's parameter store: registry persistence, profile values and
// the operations behind the IConfigEx face.
#include <cwchar>
#include <cwctype>
#include <climits>
#include <cstdlib>

#include "AboutDlg.h"
#include "BuiltInScrambledKeys.h"
#include "NameList.h"
#include "RegistryKey.h"
#include "ScrambleKey.h"
#include "Scrambling.h"
#include "TextCase.h"
#include "TorvaConfig.h"
#include "TorvaConfigApp.h"

namespace {

// WriteRegString cuts a text to this limit, and ReadRegString hands it to QueryString, which reads
// anything longer as empty. Raising it for writing alone would make long stored texts come back
// empty.
constexpr std::size_t kRegistryTextLimit = 1024;
// Enough for a scrambled value and its NUL.
constexpr int kScrambledReadSize = 1024;

std::wstring TextOrEmpty(LPCWSTR text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// Copies a text cut to fit the buffer with its NUL; nothing for a null or empty buffer.
void CopyToBuffer(const std::wstring& text, LPWSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return;
  // Keeps one place for the NUL: "abcdef" into a buffer of 4 gives a count of 3 and the text
  // "abc", while "abc" fits whole.
  const std::size_t count = text.size() < static_cast<std::size_t>(size) ? text.size() : static_cast<std::size_t>(size) - 1;
  wmemcpy(buffer, text.data(), count);
  buffer[count] = L'\0';
}

// Decimal conversion: leading white space and a sign, stops at the first other
// character, saturates out of range.
int DecimalValue(const wchar_t* text) {
  // wcstoll saturates at the 64-bit limits by itself, so the tests below only narrow to int:
  // "3000000000" gives 2147483647, " -12ab" gives -12, and a text without digits gives 0.
  const long long value = wcstoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Most names asked for are none of the computed ones: the first letter tells
// without a call.
bool IsName(const wchar_t* name, const wchar_t* wanted) { return name[0] == wanted[0] && wcscmp(name, wanted) == 0; }

}  // namespace

// ---- Registry slots

std::wstring CTorvaConfig::ResolveKeyPath(LPCWSTR subKey, LPCWSTR keyPath) const {
  // An empty key path means the same as a null one. With m_registryPath "Software\A\B", subKey "C"
  // and no keyPath, the result is "Software\A\B\C".
  std::wstring path = (keyPath == nullptr || *keyPath == L'\0') ? m_registryPath : std::wstring(keyPath);
  if (subKey != nullptr && *subKey != L'\0') path += L"\\" + std::wstring(subKey);
  return path;
}

std::wstring CTorvaConfig::ReadRegString(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  // In file mode the resolved path is the section name in the version file. WriteRegString builds
  // it the same way, so both must keep resolving it alike.
  if (toFile) {
    if (m_versionFilePath.empty() || name == nullptr) return std::wstring();
    wchar_t text[kRegistryTextLimit + 1] = {};
    GetPrivateProfileStringW(path.c_str(), name, L"", text, kRegistryTextLimit + 1, m_versionFilePath.c_str());
    return text;
  }
  CRegistryKey key;
  if (key.Open(root, path, KEY_ALL_ACCESS) != ERROR_SUCCESS) return std::wstring();
  return key.QueryString(name, kRegistryTextLimit);
}

int CTorvaConfig::ReadRegInt(LPCWSTR name, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  if (toFile) {
    if (m_versionFilePath.empty() || name == nullptr) return 0;
    return static_cast<int>(GetPrivateProfileIntW(path.c_str(), name, 0, m_versionFilePath.c_str()));
  }
  CRegistryKey key;
  if (key.Open(root, path, KEY_ALL_ACCESS) != ERROR_SUCCESS) return 0;
  return static_cast<int>(key.QueryDword(name));
}

LONG CTorvaConfig::WriteRegString(LPCWSTR name, LPCWSTR value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath,
                                  HKEY root) {
  // Without a product path nothing is written, even when keyPath names another key. The result is
  // then 0, equal to ERROR_SUCCESS, so a 0 does not prove that a value was stored.
  if (m_registryPath.empty()) return 0;
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  const std::wstring text = TextOrEmpty(value).substr(0, kRegistryTextLimit);
  if (toFile) {
    if (!m_versionFilePath.empty() && name != nullptr) {
      WritePrivateProfileStringW(path.c_str(), name, text.c_str(), m_versionFilePath.c_str());
    }
    return 0;
  }
  CRegistryKey key;
  const LONG opened = key.OpenOrCreate(root, path, KEY_ALL_ACCESS);
  if (opened != ERROR_SUCCESS) return opened;
  return key.SetString(name, text);
}

LONG CTorvaConfig::WriteRegInt(LPCWSTR name, int value, BOOL toFile, LPCWSTR subKey, LPCWSTR keyPath, HKEY root) {
  if (m_registryPath.empty()) return 0;
  const std::wstring path = ResolveKeyPath(subKey, keyPath);
  if (toFile) {
    if (!m_versionFilePath.empty() && name != nullptr) {
      wchar_t text[16];
      // Written as the unsigned number the registry branch would hold: -1 becomes 4294967295,
      // whose ten digits and NUL fit the 16 characters.
      swprintf(text, 16, L"%lu", static_cast<unsigned long>(static_cast<DWORD>(value)));
      WritePrivateProfileStringW(path.c_str(), name, text, m_versionFilePath.c_str());
    }
    return 0;
  }
  CRegistryKey key;
  const LONG opened = key.OpenOrCreate(root, path, KEY_ALL_ACCESS);
  if (opened != ERROR_SUCCESS) return opened;
  return key.SetDword(name, static_cast<DWORD>(value));
}

int CTorvaConfig::ReadRegBinary(LPCWSTR name, BYTE* data, DWORD* size, LPCWSTR subKey, LPCWSTR keyPath) {
  if (size == nullptr) return 0;
  CRegistryKey key;
  if (key.Open(HKEY_CURRENT_USER, ResolveKeyPath(subKey, keyPath), KEY_ALL_ACCESS) != ERROR_SUCCESS) return 0;
  // Without a buffer this is a size query: RegQueryValueExW puts the number of bytes needed into
  // size. With a buffer, size must hold its capacity on entry.
  if (data == nullptr) *size = 0;
  RegQueryValueExW(key.Handle(), name, nullptr, nullptr, data, size);
  return 1;
}

void CTorvaConfig::WriteRegBinary(LPCWSTR name, const BYTE* data, DWORD size, LPCWSTR subKey, LPCWSTR keyPath) {
  // A null pointer is accepted only with size 0, which asks for an empty value.
  if (m_registryPath.empty() || (data == nullptr && size != 0)) return;
  CRegistryKey key;
  if (key.OpenOrCreate(HKEY_CURRENT_USER, ResolveKeyPath(subKey, keyPath), KEY_ALL_ACCESS) != ERROR_SUCCESS) return;
  key.SetBinary(name, data, size);
}

// ---- Profile files

const std::wstring& CTorvaConfig::ProfileFile(int fileSelector) const {
  return fileSelector == 0 ? m_configFilePath : m_versionFilePath;
}

bool CTorvaConfig::IsScrambledKey(LPCWSTR key) const {
  // LoadStartupFiles reads the product names before it fills m_scrambledKeys from "EncryptedKeys",
  // so at that stage the built-in list has to recognise a scrambled key.
  return key != nullptr && (m_scrambledKeys.count(key) != 0 || core::IsBuiltInScrambledKey(key));
}

int CTorvaConfig::ReadProfileUnscrambled(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size,
                                         const std::wstring& file) {
  if (buffer == nullptr || size <= 0) return 0;
  if (file.empty()) {
    buffer[0] = L'\0';
    return 0;
  }
  // A null key counts as unscrambled and so reaches the platform call, which then lists the
  // section's key names.
  if (!IsScrambledKey(key)) {
    return static_cast<int>(GetPrivateProfileStringW(section, key, L"", buffer, static_cast<DWORD>(size), file.c_str()));
  }
  // A scrambled value is read whole, whatever the caller's buffer, so that a
  // short plain text still decodes into a short buffer.
  wchar_t raw[kScrambledReadSize] = {};
  const DWORD read = GetPrivateProfileStringW(section, key, L"", raw, kScrambledReadSize, file.c_str());
  CopyToBuffer(core::Unscramble(raw, core::kScrambleMultiplier), buffer, size);
  // The count comes from the stored, scrambled text: 40 characters read for a buffer of 16 report
  // 15. The length of the decoded text is found from the NUL in the buffer.
  return static_cast<int>(read < static_cast<DWORD>(size) ? read : static_cast<DWORD>(size) - 1);
}

std::wstring CTorvaConfig::ReadProfileUnscrambledText(LPCWSTR section, LPCWSTR key, const std::wstring& file) {
  wchar_t text[kRegistryTextLimit] = {};
  ReadProfileUnscrambled(section, key, text, kRegistryTextLimit, file);
  return text;
}

int CTorvaConfig::ReadProfileInt(LPCWSTR section, LPCWSTR key, LPCWSTR filePath) {
  if (section == nullptr || key == nullptr) return 0;
  const std::wstring file = filePath != nullptr ? std::wstring(filePath) : m_configFilePath;
  if (key != nullptr && m_scrambledKeys.count(key) != 0) {
    // The platform's integer read would parse the scrambled characters, so the value is decoded to
    // text first. An empty file path yields an empty text here, which converts to 0.
    return DecimalValue(ReadProfileUnscrambledText(section, key, file).c_str());
  }
  if (file.empty()) return 0;
  return static_cast<int>(GetPrivateProfileIntW(section, key, 0, file.c_str()));
}

void CTorvaConfig::WriteProfileInt(LPCWSTR section, LPCWSTR key, UINT value, int fileSelector) {
  // A null key would delete the whole section: not what writing a number means.
  if (section == nullptr || key == nullptr) return;
  wchar_t text[16];
  swprintf(text, 16, L"%lu", static_cast<unsigned long>(value));
  WriteProfileString(section, key, text, fileSelector);
}

int CTorvaConfig::ReadProfileString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, LPCWSTR filePath) {
  return ReadProfileUnscrambled(section, key, buffer, size, filePath != nullptr ? std::wstring(filePath) : m_configFilePath);
}

// A null key deletes the section and a null value the key, as the platform's
// profile writes do; a null section names nothing to write to.
BOOL CTorvaConfig::WriteProfileString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int fileSelector) {
  const std::wstring& file = ProfileFile(fileSelector);
  if (file.empty() || section == nullptr) return FALSE;
  return WritePrivateProfileStringW(section, key, value, file.c_str());
}

// ---- Parameters by name

int CTorvaConfig::GetIntParameter(LPCWSTR name, int selector) {
  if (name == nullptr) return 0;
  // The computed names come before the store and are compared in their exact case, so a stored
  // parameter spelled the same way is not returned.
  if (IsName(name, L"VersionFlags")) return m_versionInfoHolder.VersionFlags();
  if (IsName(name, L"InternetStatus")) return ReachabilityStatus();
  // Starts at 0 because FindInt's result is ignored: a name it does not fill in reads as 0, which
  // StartParameters relies on to notice a first run.
  std::int32_t value = 0;
  m_parameters.FindInt(name, selector, &value);
  return value;
}

void CTorvaConfig::SetIntParameter(LPCWSTR name, int value, int selector) {
  if (name == nullptr) return;
  // This name, in any letter case, sets its own member and returns early, so neither the shell nor
  // the parameter store sees it.
  if (core::EqualsIgnoringCase(name, L"AutoUpdate")) {
    m_autoUpdate = value != 0;
    return;
  }
  m_shell.RunShellCommand(name, value);
  m_parameters.SetInt(name, value, selector);
}

int CTorvaConfig::GetComputedString(const std::wstring& text, LPWSTR buffer, int size) const {
  // The 1 says that the name is known, not that text was copied: a null buffer gives it too.
  CopyToBuffer(text, buffer, size);
  return 1;
}

int CTorvaConfig::GetStringParameter(LPCWSTR name, LPWSTR buffer, int size, int selector) {
  if (name == nullptr) return 0;
  // Not a pure read: while "CurrentSkinIndex" is -1, CurrentSkinPath looks up the default skin and
  // stores its index through SetIntParameter.
  if (IsName(name, L"SkinPath")) return GetComputedString(CurrentSkinPath(false), buffer, size);
  if (IsName(name, L"AboutBmpFileName")) return GetComputedString(CurrentSkinPath(true), buffer, size);
  if (IsName(name, L"ConfigFilePath")) return GetComputedString(m_configFilePath, buffer, size);
  if (IsName(name, L"AppVersion")) {
    const std::wstring version = m_versionInfoHolder.AppVersion();
    // An empty version leaves the caller's buffer as it was, and the result is still 1.
    if (!version.empty()) CopyToBuffer(version, buffer, size);
    return 1;
  }
  const std::wstring* text = m_parameters.FindString(name, selector);
  if (text == nullptr) return 0;
  CopyToBuffer(*text, buffer, size);
  return 1;
}

void CTorvaConfig::SetStringParameter(LPCWSTR name, LPCWSTR value, int selector) {
  if (name == nullptr || value == nullptr) return;
  // Selector 0 also writes the text to the configuration file, with the parameter's name as the
  // section and "1" as the key: "WorkSpaceFolder" set to "D:\W" becomes 1=D:\W under
  // [WorkSpaceFolder]. The start-up defaults use selector 1 and so skip this write.
  if (selector == 0 && !core::EqualsIgnoringCase(name, L"TempFolder")) {
    WriteProfileString(name, L"1", value, 0);
  }
  m_parameters.SetString(name, value, selector);
}

int CTorvaConfig::ShowConfigDialog(int kind) {
  if (kind != ConfigDialogAbout) return 0;
  CAboutDlg dialog(CTorvaConfigApp::ResourceInstance());
  dialog.SetConfig(ConfigFace());
  return static_cast<int>(dialog.DoModal());
}

int CTorvaConfig::SaveParameters() {
  // A first argument of FALSE saves; StartParameters passes TRUE where it loads. The result below
  // is fixed at 1 and carries no outcome of the writes.
  LoadSaveParameters(FALSE, FALSE);
  return 1;
}
