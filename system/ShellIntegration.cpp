/*
 * Carries out settings that act on Windows by writing registry entries. RunShellCommand picks a
 * private method by name, and these methods read and write the registry through the owning
 * CTorvaConfig. Taking over "ed2k" links first stores the previous open command as "EMulePath"
 * under the current user, which is where giving them back looks for it. The link entries are
 * machine-wide and may be denied to ordinary users, while the Run entry belongs to the current
 * user.
 */
#include "ShellIntegration.h"

#include <windows.h>
#include <shlobj.h>

#include "PlatformServices.h"
#include "TextCase.h"
#include "TorvaConfig.h"
#include "TorvaConfigApp.h"

const wchar_t kAccessDeniedText[] =
    L"\x62D2\x7EDD\x8BBF\x95EE\x3002\n\x5982\x679C\x60A8\x7528\x7684\x662FVista\xFF0C\x8BF7\x4EE5\x7BA1\x7406\x5458"
    L"\x8EAB\x4EFD\x8FD0\x884C\x6B64\x7A0B\x5E8F\x518D\x5C1D\x8BD5\x4FEE\x6539\x3002";
const wchar_t kAccessDeniedCaption[] = L"\x4FEE\x6539\x5931\x8D25";

namespace {

const wchar_t kEd2kKey[] = L"SOFTWARE\\Classes\\ed2k";
const wchar_t kEd2kCommandKey[] = L"SOFTWARE\\Classes\\ed2k\\shell\\open\\command";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// A null module means the program that started the process, so the registry entries name the host
// and not this library.
std::wstring HostExecutablePath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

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

// The library's title: its file name without extension.
std::wstring ApplicationTitle() {
  wchar_t path[MAX_PATH] = {};
  CTorvaConfigApp::ModuleFileName(path, MAX_PATH);
  std::wstring name = path;
  // "C:\App\TorvaConfig.dll" becomes "TorvaConfig.dll" and then "TorvaConfig". Without a backslash
  // npos + 1 wraps to 0, which keeps the whole name.
  name = name.substr(name.find_last_of(L'\\') + 1);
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
  const std::wstring executable = HostExecutablePath();
  // The quotes keep a path with spaces in one piece, and the shell puts the clicked link in place
  // of %1: "C:\My App\Host.exe" "%1".
  const std::wstring openCommand = L"\"" + executable + L"\" \"%1\"";
  // Must be read before the writes below replace it.
  const std::wstring previous = m_owner.ReadRegString(L"", FALSE, L"", kEd2kCommandKey, HKEY_LOCAL_MACHINE);
  m_owner.WriteRegString(L"EMulePath", previous.c_str(), FALSE, L"", L"", HKEY_CURRENT_USER);

  // The first machine-wide write doubles as the permission check. If access is denied, the user is
  // told and the remaining keys are not attempted; other errors do not stop the sequence.
  if (m_owner.WriteRegString(L"", L"URL: ed2k Protocol", FALSE, L"", kEd2kKey, HKEY_LOCAL_MACHINE) ==
      ERROR_ACCESS_DENIED) {
    HWND mainWindow = ThreadMainWindow();
    const std::wstring title = ApplicationTitle();
    Platform().messageBox(mainWindow, kAccessDeniedText, mainWindow != nullptr ? kAccessDeniedCaption : title.c_str(),
                          MB_OK | MB_ICONINFORMATION);
    return;
  }
  // Windows recognises a URL scheme by the presence of this value; its text may be empty.
  m_owner.WriteRegString(L"URL Protocol", L"", FALSE, L"", kEd2kKey, HKEY_LOCAL_MACHINE);
  m_owner.WriteRegString(L"", executable.c_str(), FALSE, L"", L"SOFTWARE\\Classes\\ed2k\\DefaultIcon",
                         HKEY_LOCAL_MACHINE);
  // The default value of "shell" names the verb Windows runs, here the "open" key whose command is
  // written last.
  m_owner.WriteRegString(L"", L"open", FALSE, L"", L"SOFTWARE\\Classes\\ed2k\\shell", HKEY_LOCAL_MACHINE);
  m_owner.WriteRegString(L"", L"open", FALSE, L"", L"SOFTWARE\\Classes\\ed2k\\shell\\open", HKEY_LOCAL_MACHINE);
  m_owner.WriteRegString(L"", openCommand.c_str(), FALSE, L"", kEd2kCommandKey, HKEY_LOCAL_MACHINE);
}

// Puts back only the open command; the protocol name, icon and verb entries stay as they are.
void CShellIntegration::GiveBackEd2kLinks() {
  const std::wstring saved = m_owner.ReadRegString(L"EMulePath", FALSE, L"", L"", HKEY_CURRENT_USER);
  m_owner.WriteRegString(L"", saved.c_str(), FALSE, L"", kEd2kCommandKey, HKEY_LOCAL_MACHINE);
}

void CShellIntegration::SetAutoRun(bool enabled) {
  wchar_t appName[512] = {};
  m_owner.GetStringParameter(L"AppName", appName, 512, 0);
  m_productName = appName;
  // An empty value name would address the default value of the Run key instead of an entry of its
  // own.
  if (m_productName.empty()) return;
  // Switching off keeps the entry but writes an empty command, so nothing is started through it.
  const std::wstring command = enabled ? L"\"" + HostExecutablePath() + L"\"" : std::wstring();
  m_owner.WriteRegString(m_productName.c_str(), command.c_str(), FALSE, L"", kRunKey, HKEY_CURRENT_USER);
}

void CShellIntegration::RepairRealNetworksFolders() {
  wchar_t common[MAX_PATH] = {};
  // The flag creates the common files folder if it does not exist. Without a usable path nothing
  // is compared or written.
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
    // With "C:\Program Files\Common Files" the first entry should hold "C:\Program Files\Common
    // Files\Real\Codecs".
    const std::wstring expected = std::wstring(common) + entry.folder;
    const std::wstring stored = m_owner.ReadRegString(L"", FALSE, L"", entry.key, HKEY_CLASSES_ROOT);
    // Paths are compared ignoring case, as Windows treats them, so an entry that differs only in
    // case is left alone.
    if (CompareStringOrdinal(stored.c_str(), -1, expected.c_str(), -1, TRUE) != CSTR_EQUAL) {
      m_owner.WriteRegString(L"", expected.c_str(), FALSE, L"", entry.key, HKEY_CLASSES_ROOT);
    }
  }
}
