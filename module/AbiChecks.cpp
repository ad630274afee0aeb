// Layouts that hosts rely on. The product is the 32-bit build; the 64-bit build
// (tests only) widens pointers and handles.
#include <windows.h>

#include "ParameterMaps.h"

static_assert(sizeof(GUID) == 16, "module identifiers are 16 bytes");
static_assert(sizeof(wchar_t) == 2, "texts are UTF-16");
static_assert(sizeof(int) == 4 && sizeof(LONG) == 4 && sizeof(UINT) == 4, "interface values are 32-bit");
static_assert(sizeof(core::IntParameter) == 8, "an integer parameter is two 32-bit values");
#if !defined(_WIN64)
static_assert(sizeof(void*) == 4, "the product is a 32-bit library");
#endif
