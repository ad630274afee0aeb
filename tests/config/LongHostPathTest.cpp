// A host whose path does not fit MAX_PATH: the module cannot hold its program
// folder, and every installed file would become a name relative to the
// current folder. Neither Windows nor Wine starts a program from such a path
// by its long name; the loader's record of this program's name is made that
// long instead, which is what the module asks the platform for.
#include <gtest/gtest.h>

#include <windows.h>
#include <winternl.h>

#include <string>

#include "HistoryFile.h"
#include "ModuleUnderTest.h"
#include "TestPaths.h"

namespace {

// For the object's life the loader names this program by a path of more
// than MAX_PATH characters.
class LongProgramName {
 public:
  explicit LongProgramName(std::wstring name) : m_name(std::move(name)) {
    using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    if (query == nullptr || query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0) {
      return;
    }
    LIST_ENTRY* list = &basic.PebBaseAddress->Ldr->InMemoryOrderModuleList;
    for (LIST_ENTRY* link = list->Flink; link != list; link = link->Flink) {
      auto* entry = CONTAINING_RECORD(link, LDR_DATA_TABLE_ENTRY, InMemoryOrderLinks);
      if (entry->DllBase == GetModuleHandleW(nullptr)) m_entry = entry;
    }
    if (m_entry == nullptr) return;
    m_saved = m_entry->FullDllName;
    m_entry->FullDllName.Buffer = &m_name[0];
    m_entry->FullDllName.Length = static_cast<USHORT>(m_name.size() * sizeof(wchar_t));
    m_entry->FullDllName.MaximumLength = static_cast<USHORT>((m_name.size() + 1) * sizeof(wchar_t));
  }
  ~LongProgramName() {
    if (m_entry != nullptr) m_entry->FullDllName = m_saved;
  }
  LongProgramName(const LongProgramName&) = delete;
  LongProgramName& operator=(const LongProgramName&) = delete;
  bool Active() const { return m_entry != nullptr; }

 private:
  std::wstring m_name;
  LDR_DATA_TABLE_ENTRY* m_entry = nullptr;
  UNICODE_STRING m_saved = {};
};

}  // namespace

TEST(LongHostPath, TheModuleRefusesToStartAndNamesNoFileOfTheCurrentFolder) {
  // The current folder holds an updater and a help page: relative names would open them.
  ScratchFolder current;
  ASSERT_TRUE(CopyFileW((BuildBinFolder() + L"Ostrel.exe").c_str(), (current.Path() + L"Ostrel.exe").c_str(), FALSE));
  CreateDirectoryW((current.Path() + L"Helps").c_str(), nullptr);
  WriteTextFile(current.Path() + L"Helps\\index.html", L"<html></html>");
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  SetCurrentDirectoryW(current.Path().c_str());
  {
    std::wstring path = L"C:\\";
    while (path.size() < MAX_PATH + 20) path += std::wstring(60, L'd') + L"\\";
    LongProgramName longName(path + L"TorvaHost.exe");
    ASSERT_TRUE(longName.Active());
    wchar_t cut[MAX_PATH] = {};
    ASSERT_EQ(GetModuleFileNameW(nullptr, cut, MAX_PATH), static_cast<DWORD>(MAX_PATH));

    ModuleUnderTest module;
    EXPECT_EQ(module.Initialize(), HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE));
    module.Config()->CheckForUpdate();
    EXPECT_EQ(module.Object()->UpdaterProcess(), nullptr);
    module.Config()->ShowHelp();
    EXPECT_TRUE(PlatformOverride::Opened().empty());
    EXPECT_EQ(nsSkin::HistoryFilePath(), L"");
    module.Finish();
  }
  SetCurrentDirectoryW(previous);
  Sleep(500);
  EXPECT_FALSE(FileExists(current.Path() + L"Ostrel.log"));
}
