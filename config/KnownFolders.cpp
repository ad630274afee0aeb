#include "KnownFolders.h"

#include <windows.h>
#include <shlobj.h>

#include "FileSystem.h"
#include "FolderCreation.h"

std::wstring TempFolder() {
  wchar_t path[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, path);
  return length == 0 || length > MAX_PATH ? std::wstring() : std::wstring(path, length);
}

namespace {
std::wstring ShellFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path))) {
    return std::wstring();
  }
  return path;
}
}  // namespace

std::wstring CommonAppDataFolder() {
  const std::wstring folder = ShellFolder(CSIDL_COMMON_APPDATA);
  return !folder.empty() && PathExists(folder) ? folder : std::wstring();
}

std::wstring UserVideoFolder() { return ShellFolder(CSIDL_MYVIDEO); }

std::wstring FirstCdRomRoot() {
  for (wchar_t letter = L'D'; letter <= L'Z'; ++letter) {
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    if (GetDriveTypeW(root) == DRIVE_CDROM) return root;
  }
  return std::wstring();
}

bool EnsureFolder(const std::wstring& path) {
  if (PathExists(path)) return true;
  const core::FolderCreationPlan plan = core::PlanFolderCreation(path);
  for (const std::wstring& prefix : plan.prefixes) {
    if (PathExists(prefix)) continue;
    if (!CreateDirectoryW(prefix.c_str(), nullptr)) break;
  }
  return PathExists(plan.folder);
}
