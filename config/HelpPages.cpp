#include "HelpPages.h"

#include <windows.h>

#include "DebugOutput.h"
#include "FileSystem.h"
#include "PlatformServices.h"
#include "ScopedHandles.h"
#include "VersionInfo.h"
#include "WebAddress.h"

bool OpenWebPage(const std::wstring& url, const std::wstring& programFolder) {
  // The address comes from the data folder's copy of the version file: the
  // shell would run a program for "file:" and the like.
  if (!url.empty() && !core::IsWebAddress(url)) {
    DebugMessage(L"The online help address is not a web address: it is not opened.\n");
  }
  if (Platform().isConnected() && core::IsWebAddress(url)) {
    Platform().shellOpen(url.c_str());
    return true;
  }
  const std::wstring localPage = programFolder + L"Helps\\index.html";
  if (!PathExists(localPage)) return false;
  Platform().shellOpen(localPage.c_str());
  return true;
}

void ShowHelpPages(const std::wstring& programFolder, const CVersionInfo& versionInfo,
                   ILanguageTranslater* translator) {
  // Without the program folder the help files would be looked for in the current folder.
  if (programFolder.empty()) return;
  if (!PathExists(programFolder + L"Helps\\English.chm")) {
    OpenWebPage(versionInfo.InfoString(L"OnlineHelpURL"), programFolder);
    return;
  }
  if (translator == nullptr) return;
  CComPtr<IHelpDisplay> help;
  if (FAILED(translator->QueryInterface(IID_IHelpDisplay, reinterpret_cast<void**>(help.Receive()))) || help.IsNull()) {
    return;
  }
  help->ShowHelpTopic(0, L"index.htm");
}
