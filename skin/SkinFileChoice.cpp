#include "SkinFileChoice.h"

#include <windows.h>

#include "LanguageSkinFiles.h"

namespace nsSkin {

namespace {

bool PathExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A small text file's bytes (the first megabyte of a larger one).
std::string ReadWholeFile(const std::wstring& path, bool* opened) {
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  *opened = file != INVALID_HANDLE_VALUE;
  if (!*opened) return std::string();
  std::string bytes(1 << 20, '\0');
  DWORD read = 0;
  ::ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr);
  ::CloseHandle(file);
  bytes.resize(read);
  return bytes;
}

}  // namespace

std::wstring ChooseDefinitionFile(const std::wstring& folder,
                                  const std::function<std::optional<unsigned long>()>& language) {
  const std::wstring listFile = folder + L"LanguangeAssociatedFiles.ini";
  const std::optional<unsigned long> chosen = PathExists(listFile) ? language() : std::nullopt;
  if (chosen) {
    bool opened = false;
    const std::string text = ReadWholeFile(listFile, &opened);
    const std::string name = opened ? core::FindLanguageSkinFile(text, *chosen) : std::string();
    if (!name.empty()) {
      const int length = ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
      std::wstring wide(static_cast<std::size_t>(length), L'\0');
      ::MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), &wide[0], length);
      if (PathExists(folder + wide)) return folder + wide;
    }
  }
  return folder + L"skin.ini";
}

}  // namespace nsSkin
