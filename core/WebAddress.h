// Addresses the product opens in a browser or hands to its updater.
#pragma once

#include <string>

namespace core {

// Whether text is an "http://" or "https://" address (the scheme in any case)
// naming a host, without blanks, double quotes or control characters: the
// shell opens it as a web page and nothing else, and on a command line it is
// one argument.
bool IsWebAddress(const std::wstring& text);

}  // namespace core
