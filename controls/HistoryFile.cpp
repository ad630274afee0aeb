#include "HistoryFile.h"

#include <windows.h>

#include <algorithm>

#include "FileSystem.h"
#include "HistoryList.h"
#include "ScopedHandles.h"
#include "AnsiText.h"
#include "UserTextCase.h"

namespace nsSkin {

namespace {

// Simplified Chinese, the code page the product has always written this file in.
constexpr UINT kHistoryCodePage = 936;

std::wstring DecodeHistory(const std::string& bytes) { return AnsiToWide(bytes, kHistoryCodePage); }

std::string EncodeHistory(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length = ::WideCharToMultiByte(kHistoryCodePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string bytes(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(kHistoryCodePage, 0, text.data(), size, &bytes[0], length, nullptr, nullptr);
  return bytes;
}

bool WriteAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count and may write less than asked, so the loop advances by what
    // was written. 2.5 MiB goes out as 1 MiB, 1 MiB and 0.5 MiB.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    // A successful write of zero bytes counts as failure; otherwise the loop would never end.
    if (!::WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

}  // namespace

std::wstring HistoryFilePath() {
  // Without the program folder the name would be relative to the current folder.
  const std::wstring folder = ProgramFolder();
  return folder.empty() ? folder : folder + L"config\\HistroyRecord.bin";
}

bool ReadHistoryFile(const std::wstring& path, std::vector<std::wstring>* entries) {
  entries->clear();
  const CFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size = {};
  if (file.IsNull() || !::GetFileSizeEx(file.Handle(), &size)) return false;
  // The newest entries are at the end: a large file is read from there.
  const bool cut = static_cast<unsigned long long>(size.QuadPart) > core::kMaxHistoryFileBytes;
  const DWORD wanted = cut ? static_cast<DWORD>(core::kMaxHistoryFileBytes) : static_cast<DWORD>(size.QuadPart);
  if (cut) {
    LARGE_INTEGER back = {};
    back.QuadPart = -static_cast<LONGLONG>(wanted);
    if (!::SetFilePointerEx(file.Handle(), back, nullptr, FILE_END)) return false;
  }
  std::string bytes(wanted, '\0');
  DWORD read = 0;
  if (wanted > 0 && !::ReadFile(file.Handle(), &bytes[0], wanted, &read, nullptr)) return false;
  bytes.resize(read);
  *entries =
      core::ParseHistoryText(DecodeHistory(core::HistoryFileText(std::move(bytes), cut)), UserTextEqualsIgnoringCase);
  return true;
}

bool WriteHistoryFile(const std::wstring& path, const std::vector<std::wstring>& entries) {
  // A replacement would go past a read-only file, which the user meant to keep.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
  // The new file lies in the same folder, so the move below is a rename within one volume.
  // CREATE_ALWAYS overwrites one left by an interrupted write.
  const std::wstring fresh = path + L".new";
  bool written = false;
  {
    // Opened without sharing, so the handle has to be closed by the end of this block before the
    // file can be moved or deleted.
    const CFileHandle file(
        ::CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.IsNull()) return false;
    written = WriteAll(file.Handle(), EncodeHistory(core::HistoryText(entries)));
  }
  if (written && ::MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  ::DeleteFileW(fresh.c_str());
  return false;
}

}  // namespace nsSkin
