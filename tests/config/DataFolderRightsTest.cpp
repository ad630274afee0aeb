// The data folder holds the copy of the version file that every later start
// reads: who may change it, and what a copy planted before the first start
// can still do. Wine keeps no security descriptor of a file (it turns the
// rights into Unix mode bits and answers with rights made from those) and
// checks no access to files, so the rights are judged by the platform's
// access check against the descriptor the module gives the folders it makes.
#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>

#include <string>
#include <vector>

#include "ConfigInstallation.h"
#include "ImportHook.h"
#include "KnownFolders.h"
#include "MachineFolderSecurity.h"
#include "ModuleUnderTest.h"
#include "ScopedHandles.h"
#include "TestPaths.h"

namespace {

std::vector<BYTE> WellKnown(WELL_KNOWN_SID_TYPE type) {
  std::vector<BYTE> sid(SECURITY_MAX_SID_SIZE);
  DWORD size = static_cast<DWORD>(sid.size());
  CreateWellKnownSid(type, nullptr, sid.data(), &size);
  return sid;
}

// This process's token to impersonate, and the same with the administrators
// group for denying only: a user who is no administrator.
struct Tokens {
  CFileHandle administrator;
  CFileHandle user;
  Tokens() {
    HANDLE process = nullptr, duplicate = nullptr, restricted = nullptr, restrictedDuplicate = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &process);
    const CFileHandle own(process);
    DuplicateToken(process, SecurityImpersonation, &duplicate);
    administrator = CFileHandle(duplicate);
    std::vector<BYTE> administrators = WellKnown(WinBuiltinAdministratorsSid);
    SID_AND_ATTRIBUTES denied = {administrators.data(), 0};
    CreateRestrictedToken(process, 0, 1, &denied, 0, nullptr, 0, nullptr, &restricted);
    const CFileHandle restrictedOwn(restricted);
    DuplicateToken(restricted, SecurityImpersonation, &restrictedDuplicate);
    user = CFileHandle(restrictedDuplicate);
  }
};

// The rights the token has to a folder of these rights, owned by the administrators.
ACCESS_MASK Granted(PACL dacl, HANDLE token, ACCESS_MASK wanted) {
  SECURITY_DESCRIPTOR descriptor = {};
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE);
  std::vector<BYTE> administrators = WellKnown(WinBuiltinAdministratorsSid);
  SetSecurityDescriptorOwner(&descriptor, administrators.data(), FALSE);
  SetSecurityDescriptorGroup(&descriptor, administrators.data(), FALSE);
  GENERIC_MAPPING mapping = {FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE, FILE_ALL_ACCESS};
  PRIVILEGE_SET privileges = {};
  DWORD privilegesSize = sizeof(privileges);
  ACCESS_MASK granted = 0;
  BOOL allowed = FALSE;
  if (!AccessCheck(&descriptor, token, wanted, &mapping, &privileges, &privilegesSize, &granted, &allowed)) return 0;
  return allowed ? granted : 0;
}

ACCESS_MASK Granted(CMachineFolderSecurity& rights, HANDLE token, ACCESS_MASK wanted) {
  return Granted(rights.Dacl(), token, wanted);
}

std::vector<BYTE> CopyOfAcl(const ACL* acl) {
  const BYTE* first = reinterpret_cast<const BYTE*>(acl);
  return acl != nullptr ? std::vector<BYTE>(first, first + acl->AclSize) : std::vector<BYTE>();
}

// The rights the module gives the folders it makes: Wine keeps none of them,
// so they are taken from its calls as it makes them.
struct FolderRightsCalls {
  static bool IsWatched(const wchar_t* path) {
    std::wstring name = path != nullptr ? path : L"";
    while (!name.empty() && name.back() == L'\\') name.pop_back();
    return !name.empty() && lstrcmpiW(name.c_str(), watched.c_str()) == 0;
  }
  static std::wstring watched;
  static std::vector<BYTE> created;  // the folder's access list as it was made; empty: none given
  static bool createdProtected;
  static std::vector<BYTE> set;  // the access list set on it afterwards
  static bool setProtected;
  static ImportHook* create;
  static ImportHook* secure;

  static BOOL WINAPI CreateDirectory(LPCWSTR path, LPSECURITY_ATTRIBUTES security) {
    if (IsWatched(path) && security != nullptr && security->lpSecurityDescriptor != nullptr) {
      BOOL present = FALSE, defaulted = FALSE;
      PACL dacl = nullptr;
      GetSecurityDescriptorDacl(security->lpSecurityDescriptor, &present, &dacl, &defaulted);
      SECURITY_DESCRIPTOR_CONTROL control = 0;
      DWORD revision = 0;
      GetSecurityDescriptorControl(security->lpSecurityDescriptor, &control, &revision);
      created = CopyOfAcl(present ? dacl : nullptr);
      createdProtected = (control & SE_DACL_PROTECTED) != 0;
    }
    return create->Original<decltype(&CreateDirectoryW)>()(path, security);
  }
  static DWORD WINAPI SetNamedSecurity(LPWSTR path, SE_OBJECT_TYPE type, SECURITY_INFORMATION information, PSID owner,
                                       PSID group, PACL dacl, PACL sacl) {
    if (IsWatched(path) && (information & DACL_SECURITY_INFORMATION) != 0) {
      set = CopyOfAcl(dacl);
      setProtected = (information & PROTECTED_DACL_SECURITY_INFORMATION) != 0;
    }
    return secure->Original<decltype(&SetNamedSecurityInfoW)>()(path, type, information, owner, group, dacl, sacl);
  }
};
std::wstring FolderRightsCalls::watched;
std::vector<BYTE> FolderRightsCalls::created;
bool FolderRightsCalls::createdProtected = false;
std::vector<BYTE> FolderRightsCalls::set;
bool FolderRightsCalls::setProtected = false;
ImportHook* FolderRightsCalls::create = nullptr;
ImportHook* FolderRightsCalls::secure = nullptr;

}  // namespace

TEST(DataFolderRights, OnlyTheSystemAndAdministratorsMayChangeIt) {
  Tokens tokens;
  ASSERT_FALSE(tokens.administrator.IsNull());
  ASSERT_FALSE(tokens.user.IsNull());
  const struct {
    const char* what;
    ACCESS_MASK wanted;
  } changes[] = {
      {"add a file", FILE_ADD_FILE},
      {"add a folder", FILE_ADD_SUBDIRECTORY},
      {"write data", FILE_WRITE_DATA},
      {"append data", FILE_APPEND_DATA},
      {"delete", DELETE},
      {"delete a child", FILE_DELETE_CHILD},
      {"change the rights", WRITE_DAC},
      {"take it over", WRITE_OWNER},
      {"write attributes", FILE_WRITE_ATTRIBUTES},
  };
  CMachineFolderSecurity locked(false);
  CMachineFolderSecurity filling(true);
  ASSERT_TRUE(locked.IsValid());
  ASSERT_TRUE(filling.IsValid());
  for (const auto& change : changes) {
    EXPECT_EQ(Granted(locked, tokens.user.Handle(), change.wanted), 0u) << "a user may " << change.what;
    EXPECT_EQ(Granted(locked, tokens.administrator.Handle(), change.wanted), change.wanted)
        << "an administrator may not " << change.what;
    // While the module fills a folder it made, its user may.
    EXPECT_EQ(Granted(filling, tokens.user.Handle(), change.wanted), change.wanted)
        << "the filling user may not " << change.what;
  }
  EXPECT_EQ(Granted(locked, tokens.user.Handle(), FILE_GENERIC_READ), static_cast<ACCESS_MASK>(FILE_GENERIC_READ));
  EXPECT_EQ(Granted(locked, tokens.user.Handle(), FILE_TRAVERSE), static_cast<ACCESS_MASK>(FILE_TRAVERSE));
}

// What the module gives the data folder it makes at its first start: its
// user may write it while the copy of the version file is made, afterwards
// only the system and administrators may change it or anything in it.
TEST(DataFolderRights, TheFolderTheFirstStartMakesIsLockedOnceFilled) {
  Tokens tokens;
  ASSERT_FALSE(tokens.user.IsNull());
  ConfigInstallation installation;
  ASSERT_FALSE(FileExists(installation.DataFolder()));
  ImportHook create("kernel32.dll", "CreateDirectoryW", reinterpret_cast<void*>(&FolderRightsCalls::CreateDirectory));
  ImportHook secure("advapi32.dll", "SetNamedSecurityInfoW",
                    reinterpret_cast<void*>(&FolderRightsCalls::SetNamedSecurity));
  ASSERT_TRUE(create.Active());
  ASSERT_TRUE(secure.Active());
  FolderRightsCalls::create = &create;
  FolderRightsCalls::secure = &secure;
  FolderRightsCalls::watched = installation.DataFolder();
  FolderRightsCalls::created.clear();
  FolderRightsCalls::set.clear();
  {
    ModuleUnderTest module;
    ASSERT_EQ(module.Initialize(), S_OK);
    module.Finish();
  }
  EXPECT_TRUE(FileExists(installation.DataFolder() + L"\\" + installation.VersionFileName()));
  ASSERT_FALSE(FolderRightsCalls::created.empty()) << "the folder was made with the platform's default rights";
  ASSERT_FALSE(FolderRightsCalls::set.empty()) << "the folder was never locked";
  EXPECT_TRUE(FolderRightsCalls::createdProtected) << "the folder inherits its parent's rights while it is filled";
  EXPECT_TRUE(FolderRightsCalls::setProtected) << "the folder inherits its parent's rights";
  const auto created = reinterpret_cast<PACL>(FolderRightsCalls::created.data());
  const auto set = reinterpret_cast<PACL>(FolderRightsCalls::set.data());
  for (const ACCESS_MASK change : std::initializer_list<ACCESS_MASK>{
           FILE_ADD_FILE, FILE_ADD_SUBDIRECTORY, FILE_DELETE_CHILD, DELETE, WRITE_DAC, WRITE_OWNER}) {
    EXPECT_EQ(Granted(created, tokens.user.Handle(), change), change) << "while filled, the user may not " << change;
    EXPECT_EQ(Granted(set, tokens.user.Handle(), change), 0u) << "once filled, a user may " << change;
    EXPECT_EQ(Granted(set, tokens.administrator.Handle(), change), change) << "an administrator may not " << change;
  }
  EXPECT_EQ(Granted(set, tokens.user.Handle(), FILE_GENERIC_READ), static_cast<ACCESS_MASK>(FILE_GENERIC_READ));

  // A second start finds the folder: it keeps the rights it has.
  FolderRightsCalls::set.clear();
  {
    ModuleUnderTest module;
    ASSERT_EQ(module.Initialize(), S_OK);
    module.Finish();
  }
  EXPECT_TRUE(FolderRightsCalls::set.empty());
}

// A copy planted before the first start is used as it stands: nothing it says
// may run a program.
TEST(DataFolderRights, APlantedCopyRunsNothing) {
  ConfigInstallation installation;
  CreateDirectoryW((CommonAppDataFolder() + L"\\TorvaTests").c_str(), nullptr);
  CreateDirectoryW(installation.DataFolder().c_str(), nullptr);
  const std::wstring planted = installation.DataFolder() + L"\\" + installation.VersionFileName();
  ASSERT_TRUE(CopyFileW(installation.VersionFile().c_str(), planted.c_str(), FALSE));
  WritePrivateProfileStringW(L"VersionInfo", L"OnlineHelpURL", L"file:///C:/x/marker.exe", planted.c_str());
  WritePrivateProfileStringW(L"VersionInfo", L"WebCheckUpdateAddress",
                             L"http://127.0.0.1/u/ 0 666 \"C:\\x\\evil.exe\" --run C:\\x\\payload.exe",
                             planted.c_str());
  const std::wstring updaterLog = TestProgramFolder() + L"Ostrel.log";
  CopyFileW((BuildBinFolder() + L"Ostrel.exe").c_str(), (TestProgramFolder() + L"Ostrel.exe").c_str(), FALSE);
  DeleteFileW(updaterLog.c_str());
  {
    ModuleUnderTest module;
    ASSERT_EQ(module.Initialize(), S_OK);
    module.Config()->CheckForUpdate();
    EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr);
    module.Config()->ShowHelp();
    EXPECT_TRUE(PlatformOverride::Opened().empty());
    module.Finish();
  }
  EXPECT_FALSE(FileExists(updaterLog));
  DeleteFileW((TestProgramFolder() + L"Ostrel.exe").c_str());
  DeleteFileW(updaterLog.c_str());
}
