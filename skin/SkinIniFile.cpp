/*
 * Reads skin definition files through the Windows profile functions and turns the names in them
 * into paths below the skin's folder. Single keys go to the platform one by one through ReadKey,
 * while the list readers fetch a whole section once and search its lines. The object holds just
 * the path, so reads do not depend on each other or on their order. The free functions at the end
 * work out the folder, join names to it and hold the process-wide current file.
 */
#include "SkinIniFile.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "SkinFolderPath.h"
#include "SkinPaths.h"
#include "SkinSectionLines.h"

namespace nsSkin {

CSkinIniFile::CSkinIniFile(std::wstring path) : m_path(std::move(path)) {}

bool CSkinIniFile::ReadSection(const wchar_t* section, std::vector<std::wstring>& lines) const {
  lines.clear();
  // An empty name would make the profile functions read win.ini.
  if (section == nullptr || m_path.empty()) return false;
  std::vector<wchar_t> buffer(kSectionBufferChars, L'\0');
  const DWORD count = GetPrivateProfileSectionW(section, buffer.data(), kSectionBufferChars, m_path.c_str());
  // A section that did not fit makes the platform return the capacity minus two, here 16382; count
  // and capacity go along so that such a cut can be told from a complete read.
  lines = core::SectionReadLines(buffer.data(), count, kSectionBufferChars);
  return !lines.empty();
}

std::wstring CSkinIniFile::ReadString(const wchar_t* section, core::SkinKey key, const wchar_t* defaultText) const {
  return ReadKey(section, core::SkinKeyName(key).c_str(), defaultText);
}

std::wstring CSkinIniFile::ReadListEntry(const wchar_t* section, std::size_t number) const {
  return ReadKey(section, std::to_wstring(number).c_str(), L"");
}

std::wstring CSkinIniFile::ReadKey(const wchar_t* section, const wchar_t* key, const wchar_t* defaultText) const {
  // A std::wstring must not be built from a null pointer, so a null default becomes the empty text
  // before either return uses it.
  const wchar_t* fallback = defaultText != nullptr ? defaultText : L"";
  // A null section would list names instead of reading a value.
  if (section == nullptr || m_path.empty()) return fallback;
  std::vector<wchar_t> buffer(kValueBufferChars, L'\0');
  const DWORD count =
      GetPrivateProfileStringW(section, key, fallback, buffer.data(), kValueBufferChars, m_path.c_str());
  return std::wstring(buffer.data(), std::min<std::size_t>(count, kValueBufferChars - 1));
}

std::vector<std::wstring> CSkinIniFile::ReadNumberedList(const wchar_t* section) const {
  std::vector<std::wstring> lines;
  ReadSection(section, lines);
  return core::ReadNumberedList(lines);
}

std::vector<std::wstring> CSkinIniFile::ReadList(const wchar_t* section, core::SkinListReading reading) const {
  if (reading == core::SkinListReading::UntilGap) return ReadNumberedList(section);
  std::vector<std::wstring> lines;
  ReadSection(section, lines);
  std::vector<std::wstring> values;
  for (std::size_t key = 1; key <= lines.size(); ++key) {
    std::wstring value = FindListEntry(lines, key);
    if (!value.empty()) values.push_back(std::move(value));
  }
  return values;
}

std::wstring CSkinIniFile::FindValue(const std::vector<std::wstring>& lines, core::SkinKey key,
                                     const wchar_t* defaultText) {
  return core::FindValue(lines, core::SkinKeyName(key), defaultText != nullptr ? defaultText : L"");
}

std::wstring CSkinIniFile::FindListEntry(const std::vector<std::wstring>& lines, std::size_t number) {
  return core::FindValue(lines, std::to_wstring(number), L"");
}

std::wstring GetSkinFolder(const std::wstring& definitionFile) {
  if (definitionFile.empty()) return std::wstring();
  // No MAX_PATH limit: a cut path would name another folder.
  std::vector<wchar_t> buffer(MAX_PATH, L'\0');
  DWORD length = GetFullPathNameW(definitionFile.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
  // On success the length excludes the terminating zero; when the buffer is too small it is the
  // size needed including it. A path of 300 characters first answers 301, and the second call then
  // returns 300.
  if (length >= buffer.size()) {
    buffer.assign(length + 1, L'\0');
    length = GetFullPathNameW(definitionFile.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
  }
  // Zero means failure. The size is tested again because a relative path depends on the current
  // directory, which may have changed between the two calls.
  if (length == 0 || length >= buffer.size()) return std::wstring();
  return core::FolderOfAbsolutePath(std::wstring(buffer.data(), length));
}

std::wstring& CurrentSkinFile() {
  static std::wstring path;
  return path;
}

std::wstring SkinFilePath(const std::wstring& folder, const std::wstring& name) {
  // An empty folder is refused as well: the bare name would be looked up in the current directory
  // instead of a skin's folder.
  if (folder.empty() || core::PlaceOfSkinPath(name) != core::SkinPathPlace::Inside) return std::wstring();
  return core::JoinFolderAndName(folder, name);
}

}  // namespace nsSkin
