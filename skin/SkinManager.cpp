/*
 * Finds the installed skins below a root folder and describes one on request. EnumerateSkins
 * stores only the folder paths and the default's index; GetSkinInfo opens the definition file
 * again each time, so it sees edits and deletions made since the scan. An index is therefore good
 * only until the next scan, and a listed skin can still fail to give a description. Both find the
 * definition file through FindDefinitionFile and read it with CSkinIniFile.
 */
#include "SkinManager.h"

#include <windows.h>

#include "FixedText.h"
#include "SkinIniFile.h"

namespace nsSkin {
namespace {

constexpr wchar_t kInfoSection[] = L"SkinInfo";
constexpr wchar_t kSupportedVersion[] = L"2.00";

// Owns one directory search handle.
class FileSearch {
 public:
  explicit FileSearch(const std::wstring& pattern) : m_handle(FindFirstFileW(pattern.c_str(), &m_found)) {}
  ~FileSearch() {
    if (m_handle != INVALID_HANDLE_VALUE) FindClose(m_handle);
  }
  FileSearch(const FileSearch&) = delete;
  FileSearch& operator=(const FileSearch&) = delete;

  bool Found() const { return m_handle != INVALID_HANDLE_VALUE; }
  const WIN32_FIND_DATAW& Current() const { return m_found; }
  // Call only after Found() was true; the loops here test it first.
  bool Next() { return FindNextFileW(m_handle, &m_found) != FALSE; }

 private:
  // Must stay declared before m_handle: members are initialized in this order, and the search that
  // initializes m_handle writes the first match into m_found. The other way round, the zeroing
  // would wipe that match.
  WIN32_FIND_DATAW m_found = {};
  HANDLE m_handle;
};

bool IsFolderEntry(const WIN32_FIND_DATAW& found) { return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A skin folder's definition file under its real name, matching "skin.ini"
// without regard to case; empty when there is none.
std::wstring FindDefinitionFile(const std::wstring& folder) {
  FileSearch search(folder + L"\\skin.ini");
  for (bool more = search.Found(); more; more = search.Next()) {
    // A folder that happens to be called "skin.ini" is passed over.
    if (!IsFolderEntry(search.Current())) return folder + L"\\" + search.Current().cFileName;
  }
  return std::wstring();
}

// Only the first letter counts: "True", "t" and "TRUE" are true, while "1" and "yes" are not.
bool IsTrueIgnoringCase(const std::wstring& flag) { return !flag.empty() && (flag[0] == L'T' || flag[0] == L't'); }

}  // namespace

CSkinManager::~CSkinManager() = default;

bool CSkinManager::EnumerateSkins(const wchar_t* root) {
  if (root == nullptr || !IsFolder(root)) return false;
  // Trailing backslashes go because each path below adds its own: "C:\Skins\" becomes "C:\Skins"
  // and the pattern "C:\Skins\*.*".
  std::wstring base = root;
  while (!base.empty() && base.back() == L'\\') base.pop_back();

  m_folders.clear();
  FileSearch search(base + L"\\*.*");
  for (bool more = search.Found(); more; more = search.Next()) {
    const std::wstring name = search.Current().cFileName;
    if (!IsFolderEntry(search.Current()) || name == L"." || name == L"..") continue;
    const std::wstring folder = base + L"\\" + name;
    const std::wstring definition = FindDefinitionFile(folder);
    if (definition.empty()) continue;
    const CSkinIniFile file(definition);
    // Compared as text, not as a number: "2.0" or "2" is skipped, as is a file without the key.
    if (file.ReadString(kInfoSection, core::SkinKey::SpecVersion) != kSupportedVersion) continue;
    if (IsTrueIgnoringCase(file.ReadString(kInfoSection, core::SkinKey::IsDefaultSkin, L"F"))) {
      // Runs before the folder is added, so the count is the index this skin is about to get: with
      // two skins listed it is 2.
      m_defaultIndex = SkinCount();
    }
    m_folders.push_back(folder);
  }
  return !m_folders.empty();
}

bool CSkinManager::GetSkinInfo(int index, SkinCatalogEntry* entry) const {
  if (entry == nullptr || index < 0 || index >= SkinCount()) return false;
  const std::wstring& folder = m_folders[static_cast<std::size_t>(index)];
  // The list dates from the last scan and the folder may have been removed since.
  if (!IsFolder(folder)) return false;
  if (!core::CopyWholeText(entry->folder, folder)) return false;

  std::wstring definition = FindDefinitionFile(folder);
  if (definition.empty()) definition = folder + L"\\skin.ini";  // gone since the scan: reads as empty
  const CSkinIniFile file(definition);

  const std::wstring name = file.ReadString(kInfoSection, core::SkinKey::Name);
  // Copied before the test, so a missing name still overwrites what the field held.
  core::CopyCutText(entry->name, name);
  if (name.empty()) return false;

  const std::wstring preview = file.ReadString(kInfoSection, core::SkinKey::PreviewBmpFileName);
  if (preview.empty()) return false;
  const std::wstring previewFile = SkinFilePath(folder, preview);
  // A preview name that leads out of the skin's folder comes back as an empty path and ends the
  // description here.
  if (previewFile.empty() || !core::CopyWholeText(entry->preview, previewFile)) return false;

  core::CopyCutText(entry->copyright, file.ReadString(kInfoSection, core::SkinKey::Copyright));

  // The logo must be a file: an empty name would join to the skin folder itself.
  const std::wstring logo = SkinFilePath(folder, file.ReadString(kInfoSection, core::SkinKey::LogoBmpFileName));
  // The path is stored before the file is looked for, so the entry names the logo even when the
  // answer is false because the file is missing.
  if (!core::CopyWholeText(entry->logo, logo) || !IsFile(logo)) return false;

  const std::wstring about = SkinFilePath(folder, file.ReadString(kInfoSection, core::SkinKey::AboutBmpFileName));
  // Unlike the logo, this picture is not looked for on disk, so a complete entry may name a file
  // that does not exist.
  return core::CopyWholeText(entry->aboutPicture, about);
}

}  // namespace nsSkin
