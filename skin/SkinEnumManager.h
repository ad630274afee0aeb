// The current skin's enumerations ("ENUMS"): texts chosen by small integers,
// shared by every skinned dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SkinTableLines.h"

namespace nsSkin {

class CSkinEnum {
 public:
  explicit CSkinEnum(core::SkinEnumeration enumeration) : m_enumeration(std::move(enumeration)) {}
  const std::wstring& Name() const { return m_enumeration.Name(); }
  std::wstring GetText(int value) const { return m_enumeration.GetText(value); }

 private:
  core::SkinEnumeration m_enumeration;
};

class CSkinEnumManager {
 public:
  // Replaces the enumerations by the file's "ENUMS" list; false (list kept)
  // when the file does not exist.
  bool LoadEnums(const std::wstring& path);
  // The first enumeration named so without regard to case; none otherwise.
  const CSkinEnum* FindEnum(const std::wstring& name) const;
  // Its text for the value, or empty.
  std::wstring GetEnumText(const std::wstring& name, int value) const;
  std::size_t Count() const { return m_enums.size(); }

 private:
  std::vector<std::unique_ptr<CSkinEnum>> m_enums;
};

CSkinEnumManager& SkinEnums();

}  // namespace nsSkin
