/*
 * Holds the named text tables of the skin in use: a load swaps the whole list for the one in the
 * given file, and a lookup finds a table by name, then asks it for the text of a value.
 */
#include "SkinEnumManager.h"

#include <windows.h>

#include "SkinIniFile.h"
#include "TextCase.h"

namespace nsSkin {

bool CSkinEnumManager::LoadEnums(const std::wstring& path) {
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
  // Destroys the old tables, so a pointer from FindEnum must not be kept across a load.
  m_enums.clear();
  for (const std::wstring& line : CSkinIniFile(path).ReadNumberedList(L"ENUMS")) {
    m_enums.push_back(std::make_unique<CSkinEnum>(core::SkinEnumeration::FromLine(line)));
  }
  return true;
}

const CSkinEnum* CSkinEnumManager::FindEnum(const std::wstring& name) const {
  for (const auto& enumeration : m_enums) {
    if (core::EqualsIgnoringCase(enumeration->Name(), name)) return enumeration.get();
  }
  return nullptr;
}

std::wstring CSkinEnumManager::GetEnumText(const std::wstring& name, int value) const {
  const CSkinEnum* enumeration = FindEnum(name);
  return enumeration != nullptr ? enumeration->GetText(value) : std::wstring();
}

CSkinEnumManager& SkinEnums() {
  static CSkinEnumManager enums;
  return enums;
}

}  // namespace nsSkin
