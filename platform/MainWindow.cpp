/*
 * Holds one window handle as given, without owning it; null clears it.
 */
#include "MainWindow.h"

namespace {
HWND g_mainWindow = nullptr;
}

HWND GetMainWindow() { return g_mainWindow; }

void SetMainWindow(HWND window) { g_mainWindow = window; }
