// The catalogue of installed skins: the folders below a skins root whose
// "skin.ini" declares "SpecVersion" 2.00 in its "SkinInfo" section, the one
// that declares itself default, and a description of each on request.
#pragma once

#include <string>
#include <vector>

namespace nsSkin {

// Fixed, zero-terminated fields filled by CSkinManager::GetSkinInfo. The three
// picture fields are the skin folder joined with the file names the skin gives.
struct SkinCatalogEntry {
  wchar_t folder[260];
  wchar_t name[260];
  wchar_t copyright[260];
  wchar_t preview[260];
  wchar_t logo[260];
  wchar_t aboutPicture[260];
};
static_assert(sizeof(SkinCatalogEntry) == 6 * 260 * 2, "SkinCatalogEntry is six fields of 260 UTF-16 characters");

class CSkinManager {
 public:
  CSkinManager() = default;
  virtual ~CSkinManager();

  // Rescans the root. A root that is not an existing folder changes nothing
  // and answers false; otherwise the list is rebuilt in the platform's scan
  // order and the answer is whether it holds a skin. The default index moves
  // only to a skin that declares "IsDefaultSkin" true; the last one wins.
  bool EnumerateSkins(const wchar_t* root);

  // May name no skin of the current list: it keeps its value across rescans.
  int GetDefaultSkinIndex() const { return m_defaultIndex; }

  int SkinCount() const { return static_cast<int>(m_folders.size()); }

  // Fills the entry field by field in its order and answers true when it is
  // complete: the folder exists, "Name" and "PreviewBmpFileName" are given and
  // the logo file exists. On false the fields filled before the failing step
  // keep their values and the later ones are untouched. A joined path that
  // does not fit its field leaves that field empty and answers false; the
  // name and copyright are display texts and are cut to fit instead.
  bool GetSkinInfo(int index, SkinCatalogEntry* entry) const;

 private:
  std::vector<std::wstring> m_folders;  // full paths, no trailing backslash
  int m_defaultIndex = 0;
};

}  // namespace nsSkin
