/*
 * Chooses between a web address and the local index page, which is joined on without a separator,
 * so programFolder must end in a backslash.
 */
#include "HelpPages.h"

#include <windows.h>
#include <shlwapi.h>

#include "PlatformServices.h"

void OpenWebPage(const std::wstring& url, const std::wstring& programFolder) {
  std::wstring target = url;
  if (!Platform().isConnected() || url.empty() || !PathIsURLW(url.c_str())) {
    target = programFolder + L"Helps\\index.html";
  }
  if (PathIsURLW(target.c_str()) || GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    Platform().shellOpen(target.c_str());
  }
}
