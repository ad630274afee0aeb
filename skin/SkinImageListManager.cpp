/*
 * Keeps one skin picture and a list of named rectangles in it, and hands out the picture or copies
 * of single parts for a window's DPI. LoadImageList has to run first; it reads both from the
 * folder's "skin.ini" and replaces what an earlier skin left. Requests look the name up, scale its
 * rectangle and take the picture from PictureAt, which caches a version per DPI and use. Names and
 * rectangles are parallel lists: the same index belongs to the same part.
 */
#include "SkinImageListManager.h"

#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "DisplayScale.h"
#include "PictureFiles.h"
#include "SkinIniFile.h"
#include "SkinRectConversion.h"
#include "SkinTableLines.h"
#include "TextCase.h"

namespace nsSkin {

bool CSkinImageListManager::LoadImageList(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // A path that does not exist counts as a file too, so its last component is cut off:
  // "C:\Skins\Blue\skin.ini" gives "C:\Skins\Blue".
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    m_folder = path;
  } else {
    const std::size_t slash = path.find_last_of(L'\\');
    m_folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
  }
  if (!m_folder.empty() && m_folder.back() == L'\\') m_folder.pop_back();
  m_names.clear();
  m_parts.clear();

  const CSkinIniFile skin(m_folder + L"\\skin.ini");
  const std::wstring pictureName = skin.ReadString(L"SKININFO", core::SkinKey::ImageList);
  if (pictureName.empty()) return true;
  const std::wstring pictureFile = SkinFilePath(m_folder, pictureName);
  CBitmap picture = LoadPictureFile(pictureFile);
  if (picture.IsNull()) return true;
  m_picture = std::move(picture);
  m_pictureFile = pictureFile;
  // The cache is keyed by DPI and use only, so without this the old skin's scaled pictures would
  // be served for the new one.
  m_scaledPictures.clear();
  for (const std::wstring& line : skin.ReadNumberedList(L"IMAGELISTINFO")) {
    const core::ImagePartLine part = core::ParseImagePartLine(line);
    m_names.push_back(part.name);
    m_parts.push_back(ToRect(part.rect));
  }
  return true;
}

// The first of several equal names wins. The pointer goes into m_parts and is valid only until the
// next LoadImageList.
const RECT* CSkinImageListManager::FindPart(const std::wstring& name) const {
  for (std::size_t i = 0; i < m_names.size(); ++i) {
    if (core::EqualsIgnoringCase(m_names[i], name)) return &m_parts[i];
  }
  return nullptr;
}

HBITMAP CSkinImageListManager::PictureAt(int dpi, PictureUse use) {
  if (dpi == core::kDefaultDpi || m_picture.IsNull()) return m_picture;
  // The lookup inserts an empty entry, filled below; if loading fails it stays empty and the next
  // request tries again.
  CBitmap& scaled = m_scaledPictures[{dpi, use}];
  if (scaled.IsNull()) scaled = LoadPictureFileAt(m_pictureFile, dpi, use);
  return scaled;
}

HBITMAP CSkinImageListManager::GetImagePart(const std::wstring& name, RECT* part, int dpi) {
  const RECT* found = FindPart(name);
  if (part != nullptr) {
    core::SkinRect scaled;
    if (found != nullptr) scaled = core::ScaleRect({found->left, found->top, found->right, found->bottom}, dpi);
    *part = ToRect(scaled);
  }
  // The picture is returned even when the name is unknown; only the empty rectangle tells the
  // caller so.
  return PictureAt(dpi, PictureUse::kShown);
}

CBitmap CSkinImageListManager::CopyImagePart(const std::wstring& name, int dpi, PictureUse use) {
  CBitmap copy;
  const RECT* found = FindPart(name);
  const HBITMAP picture = found != nullptr ? PictureAt(dpi, use) : nullptr;
  if (picture == nullptr) return copy;
  const core::SkinRect scaled = core::ScaleRect({found->left, found->top, found->right, found->bottom}, dpi);
  const RECT part = ToRect(scaled);
  CClientDC screen(nullptr);
  CopyBitmapPart(screen, &copy, picture, &part);
  return copy;
}

CSkinImageListManager& SkinImageList() {
  static CSkinImageListManager imageList;
  return imageList;
}

}  // namespace nsSkin
