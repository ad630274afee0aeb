// The skin cursor: the last cursor a skinned dialog chose, shown by skinned
// buttons and sliders while the pointer is over them. Shared by the process,
// used on the user-interface thread only.
#pragma once

#include <windows.h>

#include <string>

namespace nsSkin {

// The cursor of a cursor file, loaded on its first use and kept until the
// module unloads, so a cursor handed out never goes while a window shows it.
// None when the file cannot be loaded.
HCURSOR LoadSkinCursorFile(const std::wstring& path);

// Borrowed: a cached file cursor or a system cursor.
HCURSOR GetSkinCursor();
void SetSkinCursor(HCURSOR cursor);

}  // namespace nsSkin
