// Keeps the opened version-information module and answers the product's
// version and named texts through it.
#pragma once

#include <string>

#include "IVersionInfo.h"

class CVersionInfo {
 public:
  CVersionInfo() = default;
  virtual ~CVersionInfo() = default;
  CVersionInfo(const CVersionInfo&) = delete;
  CVersionInfo& operator=(const CVersionInfo&) = delete;

  // Stores the interface (borrowed, never released), then opens the version
  // file through it with the scrambling multiplier. 1 on success, else 0.
  int Open(const std::wstring& path, IVersionInfo* versionInfo, ULONG key);
  // The module's flags; 0 when no module is stored.
  LONG VersionFlags() const;
  // A named text; a failed or empty answer is the empty text.
  std::wstring InfoString(const wchar_t* name) const;
  // "AppVersion" of the module, else the host executable's file version, dotted.
  std::wstring AppVersion() const;

  const std::wstring& Path() const { return m_path; }

 private:
  std::wstring m_path;
  IVersionInfo* m_versionInfo = nullptr;  // borrowed from the host's sibling module
};

// The FileVersion text of an executable's version resource, as written there;
// empty when it has no resource or no translation table.
std::wstring ExecutableFileVersion(const wchar_t* executablePath);
