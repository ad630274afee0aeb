// The scroll-bar skin library ("SkinScrollBar.Dll"), imported by name: after
// SkinSB_LoadSkin the scroll bars of the process's windows are drawn from the
// given section of the skin file.
#pragma once

#include <windows.h>

extern "C" {
// path and section are 8-bit strings; the result is not used.
__declspec(dllimport) BOOL WINAPI SkinSB_LoadSkin(const char* path, const char* section);
// Offered every WM_NOTIFY of a skinned parent window first; non-zero ends its handling.
__declspec(dllimport) LONG WINAPI SkinSB_ParentWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}
