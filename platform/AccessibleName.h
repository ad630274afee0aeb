// The accessible object a window gives screen readers when it has a name of
// its own: bitmap-drawn controls have no caption the platform could read.
// It answers the name, a role, the state and the location, and nothing else.
#pragma once

#include <windows.h>

#include <string>

// The answer to WM_GETOBJECT for the client object of window: a new
// accessible object named name with role (ROLE_SYSTEM_*), handed over with
// LresultFromObject; 0 when it cannot be made.
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, const std::wstring& name, LONG role);
