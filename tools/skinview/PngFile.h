// Bitmaps written as PNG files.
#pragma once

#include <windows.h>

#include <string>

// False when the bitmap's pixels or the file fail.
bool SavePngFile(HBITMAP bitmap, const std::wstring& path);
