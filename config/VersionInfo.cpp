#include "VersionInfo.h"

#include <windows.h>

#include <cwchar>
#include <vector>

#include "FileSystem.h"
#include "ScopedHandles.h"
#include "VersionText.h"

int CVersionInfo::Open(const std::wstring& path, IVersionInfo* versionInfo, ULONG key) {
  if (versionInfo == nullptr) return 0;
  m_versionInfo = versionInfo;
  CBstr bstrPath(path.c_str());
  if (FAILED(m_versionInfo->Open(bstrPath.Get(), key))) return 0;
  // Set only after a successful open; a failed one keeps the earlier path, although the new
  // interface is already stored.
  m_path = path;
  return 1;
}

LONG CVersionInfo::VersionFlags() const {
  if (m_versionInfo == nullptr) return 0;
  LONG flags = 0;
  m_versionInfo->GetVersionFlags(&flags);
  return flags;
}

std::wstring CVersionInfo::InfoString(const wchar_t* name) const {
  if (m_versionInfo == nullptr || name == nullptr) return std::wstring();
  CBstr bstrName(name);
  CBstr text;
  const HRESULT status = m_versionInfo->GetInfoString(bstrName.Get(), text.Receive(), 0);
  std::wstring result;
  if (SUCCEEDED(status) && text.Get() != nullptr) result.assign(text.Get(), text.Length());
  // A BSTR may carry NULs; the text ends at the first.
  result.resize(wcslen(result.c_str()));
  return result;
}

std::wstring CVersionInfo::AppVersion() const {
  std::wstring version = InfoString(L"AppVersion");
  if (!version.empty()) return version;
  return core::DottedVersion(ExecutableFileVersion(ModuleFilePath(nullptr).c_str()));
}

std::wstring ExecutableFileVersion(const wchar_t* executablePath) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(executablePath, &ignored);
  if (size == 0) return std::wstring();
  std::vector<BYTE> resource(size);
  if (!GetFileVersionInfoW(executablePath, 0, size, resource.data())) return std::wstring();

  struct Translation {
    WORD language;
    WORD codePage;
  };
  Translation* translations = nullptr;
  UINT bytes = 0;
  if (!VerQueryValueW(resource.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                      &bytes) ||
      translations == nullptr || bytes < sizeof(Translation)) {
    return std::wstring();
  }
  wchar_t query[64];
  swprintf(query, 64, L"\\StringFileInfo\\%04x%04x\\FileVersion", translations[0].language, translations[0].codePage);
  wchar_t* text = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(resource.data(), query, reinterpret_cast<void**>(&text), &length) || text == nullptr) {
    return std::wstring();
  }
  // The length may or may not count the NUL; the text ends at the first NUL.
  std::wstring version(text, length);
  version.resize(wcslen(version.c_str()));
  return version;
}
