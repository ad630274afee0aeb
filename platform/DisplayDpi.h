// The DPI the platform gives a window, which the skin engine lays the
// window's skin out for.
#pragma once

#include <windows.h>

// Where the platform knows DPIs per window (GetDpiForWindow, from Windows 10
// version 1607, looked up at run time: the product builds for Windows 7),
// the window's own: 96 for a window of a host that did not declare itself
// DPI-aware, whose window the platform scales. Elsewhere the system DPI when
// the process declared itself aware (IsProcessDPIAware), else 96.
int WindowDpi(HWND window);
