// The application's main window as this module knows it (none until someone
// names it): skin fonts start from its font. Process-wide, user-interface
// thread only.
#pragma once

#include <windows.h>

HWND GetMainWindow();
void SetMainWindow(HWND window);
