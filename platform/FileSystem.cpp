#include "FileSystem.h"

#include "PathText.h"
#include "ScopedHandles.h"

std::wstring ModuleFilePath(HMODULE module, bool* complete) {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  if (complete != nullptr) *complete = length > 0 && length < MAX_PATH;
  return path;
}

std::wstring ProgramFolder() {
  bool complete = false;
  const std::wstring path = ModuleFilePath(nullptr, &complete);
  return complete ? core::FolderPart(path) : std::wstring();
}

bool PathExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool ReadFileStamp(const std::wstring& path, FileStamp* stamp) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
  stamp->size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  stamp->written =
      (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return true;
}

std::optional<std::string> ReadFileBytes(const std::wstring& path, std::size_t maxBytes) {
  const CFileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.IsNull()) return std::nullopt;
  std::string bytes;
  char chunk[65536];
  while (bytes.size() < maxBytes) {
    const std::size_t wanted = maxBytes - bytes.size() < sizeof(chunk) ? maxBytes - bytes.size() : sizeof(chunk);
    DWORD read = 0;
    if (!ReadFile(file.Handle(), chunk, static_cast<DWORD>(wanted), &read, nullptr) || read == 0) break;
    bytes.append(chunk, read);
  }
  return bytes;
}
