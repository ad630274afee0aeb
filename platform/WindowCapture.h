// Pictures of windows and bitmaps for review: a window is copied into a 32-bit
// bitmap and written as a BMP file, which scripts/render.sh turns into a PNG.
#pragma once

#include <windows.h>

#include <string>

#include "GdiObjects.h"

// What the window shows, frame included, as a 32-bit top-down DIB section. A
// visible window is repainted and copied from its window DC; a hidden one is
// asked to print itself and its children (WM_PRINT). Pixels outside the
// window's region are white. None for no window.
CBitmap CaptureWindow(HWND window);

// The same, always printed: what the window would show on a screen large
// enough for it, visible or not, wherever it lies.
CBitmap PrintWindowPicture(HWND window);

// Writes a bitmap as a 24-bit BMP file (bottom-up rows, no alpha channel, so
// every viewer shows it alike). False when the bitmap or the file fails.
bool SaveBitmapFile(HBITMAP bitmap, const std::wstring& path);
