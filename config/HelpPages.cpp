#include "HelpPages.h"

#include <windows.h>
#include <shlwapi.h>

#include "FileSystem.h"
#include "PlatformServices.h"
#include "ScopedHandles.h"
#include "VersionInfo.h"

void OpenWebPage(const std::wstring& url, const std::wstring& programFolder) {
  std::wstring target = url;
  if (!Platform().isConnected() || url.empty() || !PathIsURLW(url.c_str())) {
    target = programFolder + L"Helps\\index.html";
  }
  if (PathIsURLW(target.c_str()) || PathExists(target)) Platform().shellOpen(target.c_str());
}

void ShowHelpPages(const std::wstring& programFolder, const CVersionInfo& versionInfo,
                   ILanguageTranslater* translator) {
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
