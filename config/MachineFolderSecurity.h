// The rights of a folder of data that every user of the machine reads and the
// module trusts: the system and administrators have full control, users read
// (the owner as well: without the owner-rights entry its implicit right to
// change the rights would let it grant itself more). While the module fills
// a folder it made, the user running it has full control too. Every entry is
// inherited by the folder's files and subfolders, none from its parent.
#pragma once

#include <windows.h>

#include <vector>

class CMachineFolderSecurity {
 public:
  // filling: with the entry for the user running the module.
  explicit CMachineFolderSecurity(bool filling);
  CMachineFolderSecurity(const CMachineFolderSecurity&) = delete;
  CMachineFolderSecurity& operator=(const CMachineFolderSecurity&) = delete;

  // False when the platform could not give a well-known identity.
  bool IsValid() const { return m_valid; }
  // Borrowed: they live as long as the object.
  PSECURITY_DESCRIPTOR Descriptor() { return &m_descriptor; }
  PACL Dacl() { return reinterpret_cast<PACL>(m_acl.data()); }

 private:
  bool m_valid = false;
  std::vector<BYTE> m_acl;
  SECURITY_DESCRIPTOR m_descriptor = {};
};
