// 8-bit text of a code page made wide.
#pragma once

#include <windows.h>

#include <string>

// The text decoded from a code page (by default the system's ANSI code page);
// empty for an empty text or one the code page cannot decode.
std::wstring AnsiToWide(const std::string& text, UINT codePage = CP_ACP);
