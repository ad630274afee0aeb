// What the library exports for the product's other modules: the module dialog
// base and the classes it hands out (its bases, the skinned controls), built
// with the same compiler. Inside the library (and the tests that link its
// code) they are exported; a sibling module imports them.
#pragma once

#if defined(TORVA_LIBRARY)
#define TORVA_API __declspec(dllexport)
#else
#define TORVA_API __declspec(dllimport)
#endif
