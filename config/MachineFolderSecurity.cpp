#include "MachineFolderSecurity.h"

#include <utility>

namespace {

using SidBytes = std::vector<BYTE>;

SidBytes WellKnownSid(WELL_KNOWN_SID_TYPE type) {
  SidBytes sid(SECURITY_MAX_SID_SIZE);
  DWORD size = static_cast<DWORD>(sid.size());
  if (!::CreateWellKnownSid(type, nullptr, sid.data(), &size)) return SidBytes();
  sid.resize(size);
  return sid;
}

SidBytes CurrentUserSid() {
  HANDLE token = nullptr;
  if (!::OpenThreadToken(::GetCurrentThread(), TOKEN_QUERY, TRUE, &token) &&
      !::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
    return SidBytes();
  }
  std::vector<BYTE> user(sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE);
  DWORD size = 0;
  const BOOL known = ::GetTokenInformation(token, TokenUser, user.data(), static_cast<DWORD>(user.size()), &size);
  ::CloseHandle(token);
  if (!known) return SidBytes();
  const PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
  const BYTE* first = static_cast<const BYTE*>(sid);
  return SidBytes(first, first + ::GetLengthSid(sid));
}

}  // namespace

CMachineFolderSecurity::CMachineFolderSecurity(bool filling) {
  constexpr DWORD kRead = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;
  std::vector<std::pair<SidBytes, DWORD>> entries = {
      {WellKnownSid(WinLocalSystemSid), FILE_ALL_ACCESS},
      {WellKnownSid(WinBuiltinAdministratorsSid), FILE_ALL_ACCESS},
      {WellKnownSid(WinBuiltinUsersSid), kRead},
      {WellKnownSid(WinCreatorOwnerRightsSid), kRead},
  };
  if (filling) entries.emplace_back(CurrentUserSid(), FILE_ALL_ACCESS);

  DWORD size = sizeof(ACL);
  for (const auto& entry : entries) {
    if (entry.first.empty()) return;
    size += static_cast<DWORD>(sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + entry.first.size());
  }
  m_acl.assign(size, 0);
  if (!::InitializeAcl(Dacl(), size, ACL_REVISION)) return;
  for (auto& entry : entries) {
    if (!::AddAccessAllowedAceEx(Dacl(), ACL_REVISION, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, entry.second,
                                 entry.first.data())) {
      return;
    }
  }
  m_valid = ::InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) &&
            ::SetSecurityDescriptorDacl(&m_descriptor, TRUE, Dacl(), FALSE) &&
            ::SetSecurityDescriptorControl(&m_descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED);
}
