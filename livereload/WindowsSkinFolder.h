// A skin folder on disk, as the engine sees it: files read and pictures
// loaded with the engine's own loaders.
#pragma once

#include <string>

#include "SkinLint.h"

class CWindowsSkinFolder : public core::SkinFolder {
 public:
  // folder: ends in a separator.
  explicit CWindowsSkinFolder(std::wstring folder) : m_folder(std::move(folder)) {}

  std::optional<std::wstring> ProfileFileText(const std::wstring& name) override;
  std::optional<std::string> FileBytes(const std::wstring& name) override;
  std::wstring FromAnsi(const std::string& text) override;
  core::PictureFacts Picture(const std::wstring& path, core::PictureLoader loader) override;

 private:
  std::wstring m_folder;
};
