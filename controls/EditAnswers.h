// What screen readers hear of an edit control, as of the system's: its text
// is its value, but a password's is never read; a read-only or password
// edit says so in its state.
#pragma once

#include <windows.h>

#include <string>

namespace nsSkin {

long EditAccessibleState(HWND edit);
// False for a password edit.
bool EditAccessibleValue(HWND edit, std::wstring* value);

}  // namespace nsSkin
