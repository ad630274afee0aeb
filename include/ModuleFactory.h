// The factory that sibling libraries (translation module, version-information
// module) export by ordinal 1.
#pragma once

#include <windows.h>

typedef HRESULT(STDAPICALLTYPE* PFN_ModuleFactory)(REFIID interfaceId, void** object);
