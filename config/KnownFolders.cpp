#include "KnownFolders.h"

#include <windows.h>
#include <aclapi.h>
#include <shlobj.h>

#include "FileSystem.h"
#include "FolderCreation.h"
#include "MachineFolderSecurity.h"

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

namespace {

// Makes the missing folders of path; the folder itself, when it is made
// here, gets security and is named in made.
bool MakeFolders(const std::wstring& path, SECURITY_ATTRIBUTES* security, std::wstring* made) {
  if (PathExists(path)) return true;
  const core::FolderCreationPlan plan = core::PlanFolderCreation(path);
  for (const std::wstring& prefix : plan.prefixes) {
    if (PathExists(prefix)) continue;
    const bool last = &prefix == &plan.prefixes.back();
    if (!CreateDirectoryW(prefix.c_str(), last ? security : nullptr)) break;
    if (last) *made = prefix;
  }
  return PathExists(plan.folder);
}

}  // namespace

bool EnsureFolder(const std::wstring& path) {
  std::wstring made;
  return MakeFolders(path, nullptr, &made);
}

bool EnsureMachineFolder(const std::wstring& path, const std::function<void()>& fill) {
  CMachineFolderSecurity filling(true);
  SECURITY_ATTRIBUTES security = {sizeof(security), filling.Descriptor(), FALSE};
  std::wstring made;
  // Without its rights the folder is not made at all.
  const bool exists = filling.IsValid() ? MakeFolders(path, &security, &made) : PathExists(path);
  fill();
  if (made.empty()) return exists;
  // The files made in it hold only inherited entries: the platform hands the
  // new ones down to them.
  CMachineFolderSecurity locked(false);
  return locked.IsValid() && SetNamedSecurityInfoW(&made[0], SE_FILE_OBJECT,
                                                   DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                                   nullptr, nullptr, locked.Dacl(), nullptr) == ERROR_SUCCESS;
}
