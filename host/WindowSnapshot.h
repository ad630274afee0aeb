// The sample host's own pictures of the windows it shows.
#pragma once

#include <windows.h>

#include <string>

// Writes what the screen shows of a visible window, frame included, freshly
// painted, as a 24-bit BMP file. False when the window or the file fails.
bool SaveWindowSnapshot(HWND window, const std::wstring& path);

// Writes what the screen shows in area (screen coordinates), whichever
// windows lie there, as a 24-bit BMP file.
bool SaveScreenSnapshot(const RECT& area, const std::wstring& path);
