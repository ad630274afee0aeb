#include "ShellIntegration.h"

#include <windows.h>
#include <shlobj.h>

#include "FileSystem.h"
#include "FrameworkModule.h"
#include "PathText.h"
#include "PlatformServices.h"
#include "ShellOpenCommand.h"
#include "TextCase.h"

const wchar_t kAccessDeniedText[] =
    L"\x62D2\x7EDD\x8BBF\x95EE\x3002\n\x5982\x679C\x60A8\x7528\x7684\x662FVista\xFF0C\x8BF7\x4EE5\x7BA1\x7406\x5458"
    L"\x8EAB\x4EFD\x8FD0\x884C\x6B64\x7A0B\x5E8F\x518D\x5C1D\x8BD5\x4FEE\x6539\x3002";
const wchar_t kAccessDeniedCaption[] = L"\x4FEE\x6539\x5931\x8D25";

namespace {

const wchar_t kEd2kKey[] = L"SOFTWARE\\Classes\\ed2k";
const wchar_t kEd2kCommandKey[] = L"SOFTWARE\\Classes\\ed2k\\shell\\open\\command";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

BOOL CALLBACK FindMainWindow(HWND window, LPARAM result) {
  if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == nullptr) {
    *reinterpret_cast<HWND*>(result) = window;
    // FALSE ends the enumeration, so the first match is kept.
    return FALSE;
  }
  return TRUE;
}

// The first visible top-level window of this thread that has no owner.
HWND ThreadMainWindow() {
  // Stays null if the thread has no such window; the caller then picks another caption.
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindMainWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The command that makes the host the handler of "ed2k" links.
std::wstring OwnOpenCommand() { return L"\"" + ModuleFilePath(nullptr) + L"\" \"%1\""; }

// Whether a saved handler may go back into the machine's command: the user's
// own key holds it, and any program of that user can change it.
bool IsProgramCommand(const std::wstring& command) {
  const std::wstring program = core::ProgramOfOpenCommand(command);
  if (program.empty()) return false;
  const DWORD attributes = GetFileAttributesW(program.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// The library's title: its file name without extension.
std::wstring ApplicationTitle() {
  const std::wstring name = core::NamePart(ModuleFilePath(FrameworkModuleInstance()));
  return name.substr(0, name.find_last_of(L'.'));
}

}  // namespace

bool CShellIntegration::RunShellCommand(const wchar_t* name, int value) {
  // A null name is treated like an unknown one: nothing runs and the result is still true.
  if (name == nullptr) return true;
  if (core::EqualsIgnoringCase(name, L"DownloadEd2kLink")) {
    if (value != 0) {
      TakeOverEd2kLinks();
    } else {
      GiveBackEd2kLinks();
    }
  } else if (core::EqualsIgnoringCase(name, L"AutoRunWithWindows")) {
    SetAutoRun(value != 0);
  } else if (core::EqualsIgnoringCase(name, L"CheckRealLibAndResore")) {
    RepairRealNetworksFolders();
  }
  return true;
}

void CShellIntegration::TakeOverEd2kLinks() {
  const std::wstring executable = ModuleFilePath(nullptr);
  const std::wstring openCommand = OwnOpenCommand();
  const std::wstring previous = m_registry.ReadText(HKEY_LOCAL_MACHINE, kEd2kCommandKey, L"");
  // Taken over already: the handler saved then is the one to give back.
  if (previous != openCommand) m_registry.WriteText(HKEY_CURRENT_USER, L"", L"EMulePath", previous.c_str());

  if (m_registry.WriteText(HKEY_LOCAL_MACHINE, kEd2kKey, L"", L"URL: ed2k Protocol") == ERROR_ACCESS_DENIED) {
    HWND mainWindow = ThreadMainWindow();
    const std::wstring title = ApplicationTitle();
    Platform().messageBox(mainWindow, kAccessDeniedText, mainWindow != nullptr ? kAccessDeniedCaption : title.c_str(),
                          MB_OK | MB_ICONINFORMATION);
    return;
  }
  m_registry.WriteText(HKEY_LOCAL_MACHINE, kEd2kKey, L"URL Protocol", L"");
  m_registry.WriteText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k\\DefaultIcon", L"", executable.c_str());
  m_registry.WriteText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k\\shell", L"", L"open");
  m_registry.WriteText(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\ed2k\\shell\\open", L"", L"open");
  m_registry.WriteText(HKEY_LOCAL_MACHINE, kEd2kCommandKey, L"", openCommand.c_str());
}

void CShellIntegration::GiveBackEd2kLinks() {
  // Links another program handles now are not the module's to give away.
  if (m_registry.ReadText(HKEY_LOCAL_MACHINE, kEd2kCommandKey, L"") != OwnOpenCommand()) return;
  // The machine's command takes back only a handler that runs an existing
  // program; with none (none was there, or the saved one is not such a
  // command) the protocol is left without a command, never with an empty one.
  const std::wstring saved = m_registry.ReadText(HKEY_CURRENT_USER, L"", L"EMulePath");
  if (IsProgramCommand(saved)) {
    m_registry.WriteText(HKEY_LOCAL_MACHINE, kEd2kCommandKey, L"", saved.c_str());
  } else {
    m_registry.DeleteText(HKEY_LOCAL_MACHINE, kEd2kCommandKey, L"");
  }
}

void CShellIntegration::SetAutoRun(bool enabled) {
  m_productName = m_registry.ProductName();
  if (m_productName.empty()) return;
  const std::wstring command = enabled ? L"\"" + ModuleFilePath(nullptr) + L"\"" : std::wstring();
  m_registry.WriteText(HKEY_CURRENT_USER, kRunKey, m_productName.c_str(), command.c_str());
}

void CShellIntegration::RepairRealNetworksFolders() {
  wchar_t common[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES_COMMON | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                              common)) ||
      common[0] == L'\0') {
    return;
  }
  const struct {
    const wchar_t* key;
    const wchar_t* folder;
  } folders[] = {{L"Software\\RealNetworks\\Preferences\\DT_Codecs", L"\\Real\\Codecs"},
                 {L"Software\\RealNetworks\\Preferences\\DT_Common", L"\\Real\\Common"},
                 {L"Software\\RealNetworks\\Preferences\\DT_Plugins", L"\\Real\\Plugins"}};
  for (const auto& entry : folders) {
    const std::wstring expected = std::wstring(common) + entry.folder;
    const std::wstring stored = m_registry.ReadText(HKEY_CLASSES_ROOT, entry.key, L"");
    if (CompareStringOrdinal(stored.c_str(), -1, expected.c_str(), -1, TRUE) != CSTR_EQUAL) {
      m_registry.WriteText(HKEY_CLASSES_ROOT, entry.key, L"", expected.c_str());
    }
  }
}
