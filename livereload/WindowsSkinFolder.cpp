#include "WindowsSkinFolder.h"

#include <windows.h>

#include <limits>

#include "AnsiText.h"
#include "FileSystem.h"
#include "GdiObjects.h"
#include "PictureFiles.h"
#include "PictureHeader.h"
#include "ProfileText.h"

namespace {

bool IsFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Why a file that a loader refused cannot be decoded, as far as its header tells.
std::wstring RefusalReason(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  switch (core::InspectPicture(data, bytes.size(), bytes.size()).verdict) {
    case core::PictureVerdict::Truncated: return L"the file is shorter than its header says";
    case core::PictureVerdict::TooLarge: return L"it is larger than a skin picture may be";
    case core::PictureVerdict::Malformed: return L"its header is malformed";
    case core::PictureVerdict::Unrecognised: return L"it is in no picture format the loader reads";
    case core::PictureVerdict::Acceptable: break;
  }
  return std::wstring();
}

}  // namespace

std::optional<std::string> CWindowsSkinFolder::FileBytes(const std::wstring& name) {
  const std::wstring path = m_folder + name;
  if (!IsFile(path)) return std::nullopt;
  return ReadFileBytes(path, std::numeric_limits<std::size_t>::max());
}

std::optional<std::wstring> CWindowsSkinFolder::ProfileFileText(const std::wstring& name) {
  const std::optional<std::string> bytes = FileBytes(name);
  if (!bytes) return std::nullopt;
  return core::DecodeProfileBytes(*bytes, [this](const std::string& text) { return FromAnsi(text); });
}

std::wstring CWindowsSkinFolder::FromAnsi(const std::string& text) { return AnsiToWide(text); }

core::PictureFacts CWindowsSkinFolder::Picture(const std::wstring& path, core::PictureLoader loader) {
  core::PictureFacts facts;
  const std::wstring full = m_folder + path;
  if (!IsFile(full)) return facts;
  facts.state = core::PictureFacts::State::Undecodable;
  SIZE size = {};
  switch (loader) {
    case core::PictureLoader::Decoder: {
      // Pictures in use answer from what is kept; the others are not kept.
      const CBitmap bitmap = nsSkin::LoadPictureFileUnkept(full, &size);
      if (bitmap.IsNull()) size = SIZE{-1, -1};
      break;
    }
    case core::PictureLoader::ImageFile: {
      // Not through the shared cache, which would keep every picture of the
      // folder checked (the other sections', those of other DPIs) for good.
      const CBitmap bitmap = nsSkin::LoadImageFile(full);
      size = bitmap.IsNull() ? SIZE{-1, -1} : bitmap.GetSize();
      break;
    }
    case core::PictureLoader::Cursor: {
      const HCURSOR cursor = ::LoadCursorFromFileW(full.c_str());
      if (cursor == nullptr) size = SIZE{-1, -1};
      if (cursor != nullptr) ::DestroyCursor(cursor);
      break;
    }
  }
  if (size.cx < 0) {
    facts.reason = RefusalReason(FileBytes(path).value_or(std::string()));
    return facts;
  }
  facts.state = core::PictureFacts::State::Loaded;
  facts.width = static_cast<std::uint32_t>(size.cx);
  facts.height = static_cast<std::uint32_t>(size.cy);
  return facts;
}
