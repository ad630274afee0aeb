// Diagnostics of this module: fixed English messages to the debugger output.
#pragma once

#include <windows.h>

void DebugMessage(const wchar_t* text);
// printf-style; the result is cut at 1,023 characters.
void DebugMessageFormat(const wchar_t* format, ...);
