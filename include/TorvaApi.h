// What the library exports for the product's other modules: the window
// framework, the module dialog base and its bases, built with the same
// compiler (GCC's C++ ABI). Inside the library (and the tests that link its
// code) they are exported; a sibling module imports them.
#pragma once

#include <windows.h>

#if defined(TORVA_LIBRARY)
#define TORVA_API __declspec(dllexport)
#else
#define TORVA_API __declspec(dllimport)
#endif

// The linker's name for the start of the module being linked.
extern "C" IMAGE_DOS_HEADER __ImageBase;

// The module (program or DLL) whose code calls this: inline, so each module
// answers with itself. Dialog templates are looked up there by default.
inline HINSTANCE TorvaCallingModule() { return reinterpret_cast<HINSTANCE>(&__ImageBase); }
