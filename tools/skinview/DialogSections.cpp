#include "DialogSections.h"

#include <windows.h>

#include "SkinIniFile.h"
#include "SkinSectionLines.h"

std::vector<std::wstring> ListDialogSections(const std::wstring& skinFile) {
  // The names come as a list of strings ending in an empty one; a skin with
  // more names than fit is no skin a person writes.
  std::vector<wchar_t> names(65536, L'\0');
  const DWORD count =
      ::GetPrivateProfileSectionNamesW(names.data(), static_cast<DWORD>(names.size()), skinFile.c_str());
  const nsSkin::CSkinIniFile skin(skinFile);
  std::vector<std::wstring> dialogs;
  for (const std::wstring& name : core::SplitSectionBuffer(names.data(), count)) {
    std::vector<std::wstring> lines;
    if (!skin.ReadSection(name.c_str(), lines)) continue;
    const auto has = [&lines](core::SkinKey key) {
      return core::FindValueLine(lines, core::SkinKeyName(key)) < lines.size();
    };
    if (has(core::SkinKey::Windowtype) || has(core::SkinKey::Main)) {
      dialogs.push_back(name);
    }
  }
  return dialogs;
}
