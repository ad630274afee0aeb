// Opening the product's web pages and local help pages.
#pragma once

#include <string>

#include "ILanguageTranslater.h"

class CVersionInfo;

// Opens url with the shell when the machine is connected and url is a web
// address (http or https, core::IsWebAddress); otherwise the local
// "Helps\index.html" of the program folder, when it exists. Any other address
// is refused (a debug message says so): the shell would run programs for some.
// Whether a page was opened.
bool OpenWebPage(const std::wstring& url, const std::wstring& programFolder);
// The product's help: its index topic through the translation module's help
// display when "Helps\English.chm" is installed, otherwise the online help
// page the version information names (see OpenWebPage). translator is
// borrowed; without one nothing is shown, nor without a program folder.
void ShowHelpPages(const std::wstring& programFolder, const CVersionInfo& versionInfo, ILanguageTranslater* translator);
