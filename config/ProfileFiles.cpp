#include "ProfileFiles.h"

#include <climits>
#include <cstdlib>
#include <cwchar>

#include "BuiltInScrambledKeys.h"
#include "ScrambleKey.h"
#include "Scrambling.h"
#include "TextBuffer.h"

namespace {

// Enough for a scrambled value and its NUL.
constexpr int kScrambledReadSize = 1024;
// What a value read as a text may hold, its NUL included.
constexpr int kTextReadSize = 1024;

// Decimal conversion: leading white space and a sign, stops at the first other
// character, saturates out of range.
int DecimalValue(const wchar_t* text) {
  const long long value = wcstoll(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

bool CProfileFiles::IsScrambledKey(LPCWSTR key) const {
  return key != nullptr && (m_scrambledKeys.count(key) != 0 || core::IsBuiltInScrambledKey(key));
}

int CProfileFiles::ReadUnscrambled(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size,
                                   const std::wstring& file) const {
  if (buffer == nullptr || size <= 0) return 0;
  if (file.empty()) {
    buffer[0] = L'\0';
    return 0;
  }
  if (!IsScrambledKey(key)) {
    return static_cast<int>(
        GetPrivateProfileStringW(section, key, L"", buffer, static_cast<DWORD>(size), file.c_str()));
  }
  // A scrambled value is read whole, whatever the caller's buffer, so that a
  // short plain text still decodes into a short buffer.
  wchar_t raw[kScrambledReadSize] = {};
  const DWORD read = GetPrivateProfileStringW(section, key, L"", raw, kScrambledReadSize, file.c_str());
  CopyToBuffer(core::Unscramble(raw, core::kScrambleMultiplier), buffer, size);
  return static_cast<int>(read < static_cast<DWORD>(size) ? read : static_cast<DWORD>(size) - 1);
}

std::wstring CProfileFiles::ReadUnscrambledText(LPCWSTR section, LPCWSTR key, const std::wstring& file) const {
  wchar_t text[kTextReadSize] = {};
  ReadUnscrambled(section, key, text, kTextReadSize, file);
  return text;
}

int CProfileFiles::ReadInt(LPCWSTR section, LPCWSTR key, LPCWSTR filePath) const {
  if (section == nullptr || key == nullptr) return 0;
  const std::wstring file = filePath != nullptr ? std::wstring(filePath) : m_configFile;
  // Only the listed keys: a built-in scrambled key reads as a plain number here.
  if (m_scrambledKeys.count(key) != 0) return DecimalValue(ReadUnscrambledText(section, key, file).c_str());
  if (file.empty()) return 0;
  return static_cast<int>(GetPrivateProfileIntW(section, key, 0, file.c_str()));
}

void CProfileFiles::WriteInt(LPCWSTR section, LPCWSTR key, UINT value, int fileSelector) {
  // A null key would delete the whole section: not what writing a number means.
  if (section == nullptr || key == nullptr) return;
  wchar_t text[16];
  swprintf(text, 16, L"%lu", static_cast<unsigned long>(value));
  WriteString(section, key, text, fileSelector);
}

int CProfileFiles::ReadString(LPCWSTR section, LPCWSTR key, LPWSTR buffer, int size, LPCWSTR filePath) const {
  return ReadUnscrambled(section, key, buffer, size, filePath != nullptr ? std::wstring(filePath) : m_configFile);
}

// A null key deletes the section and a null value the key, as the platform's
// profile writes do; a null section names nothing to write to. A value the
// file holds from an earlier write is not written again.
BOOL CProfileFiles::WriteString(LPCWSTR section, LPCWSTR key, LPCWSTR value, int fileSelector) {
  const std::wstring& file = File(fileSelector);
  if (file.empty() || section == nullptr) return FALSE;
  if (m_written.Holds(file, section, key, value)) return TRUE;
  const BOOL written = WritePrivateProfileStringW(section, key, value, file.c_str());
  m_written.Wrote(file, section, key, value, written);
  return written;
}
