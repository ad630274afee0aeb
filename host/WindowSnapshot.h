// The sample host's own pictures of the windows it shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Writes what the screen shows of a visible window, frame included, freshly
// painted, as a 24-bit BMP file. False when the window or the file fails.
bool SaveWindowSnapshot(HWND window, const std::wstring& path);

// Writes what the screen shows in area (screen coordinates), whichever
// windows lie there, as a 24-bit BMP file.
bool SaveScreenSnapshot(const RECT& area, const std::wstring& path);

// What the screen shows of a visible window now, frame included, as rows of
// 24-bit pixels, without painting it afresh; empty when it is hidden.
std::vector<char> WindowPixels(HWND window);

// What the screen shows in area (screen coordinates) now, as rows of 24-bit
// pixels; empty when it cannot be read.
std::vector<char> ScreenPixels(const RECT& area);
