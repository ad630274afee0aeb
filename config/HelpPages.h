// Opening the product's web pages and local help pages.
#pragma once

#include <string>

// Opens url with the shell when the machine is connected and url has the form
// of a URL; otherwise the local "Helps\index.html" of the program folder, when
// it exists.
void OpenWebPage(const std::wstring& url, const std::wstring& programFolder);
