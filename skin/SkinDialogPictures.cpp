/*
 * Loads a dialog section's state pictures through one table that ties each skin key to the member
 * it fills, so loading and checking go over the same keys.
 */
#include "SkinDialogPictures.h"

#include "PictureFiles.h"
#include "ScaledPictures.h"
#include "SkinIniFile.h"

namespace nsSkin {

struct CSkinDialogPictures::Key {
  core::SkinKey key;
  CBitmap CSkinDialogPictures::*picture;
};

const CSkinDialogPictures::Key CSkinDialogPictures::kKeys[] = {
    {core::SkinKey::Main, &CSkinDialogPictures::m_main},
    {core::SkinKey::Over, &CSkinDialogPictures::m_over},
    {core::SkinKey::Down, &CSkinDialogPictures::m_down},
    {core::SkinKey::Disabled, &CSkinDialogPictures::m_disabled},
    {core::SkinKey::NormalNoAdvancedPanel, &CSkinDialogPictures::m_normalNoAdvancedPanel},
};

void CSkinDialogPictures::Load(const std::vector<std::wstring>& sectionLines, const std::wstring& folder, int dpi) {
  for (const Key& key : kKeys) {
    CBitmap& picture = this->*key.picture;
    const std::wstring name = CSkinIniFile::FindValue(sectionLines, key.key);
    if (name.empty()) {
      picture = CBitmap();
      continue;
    }
    // A local takes the result first, as assigning it straight away would replace the present
    // picture with an empty one on failure.
    CBitmap loaded = LoadPictureFileAt(SkinFilePath(folder, name), dpi, PictureUse::kShown);
    if (!loaded.IsNull()) picture = std::move(loaded);
  }
}

bool CSkinDialogPictures::AllLoad(const std::vector<std::wstring>& sectionLines, const std::wstring& folder) {
  for (const Key& key : kKeys) {
    const std::wstring name = CSkinIniFile::FindValue(sectionLines, key.key);
    // A picture that is not named is no failure, so a section that names none returns true.
    if (!name.empty() && LoadPictureFile(SkinFilePath(folder, name)).IsNull()) return false;
  }
  return true;
}

}  // namespace nsSkin
