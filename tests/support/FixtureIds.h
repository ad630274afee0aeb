// Identifiers shared by the fixture libraries and the tests that load them.
#pragma once

#include <windows.h>

// {A3B0C2D1-5E6F-4A7B-8C9D-0E1F2A3B4C5D}
inline constexpr GUID IID_IFixture = {0xA3B0C2D1, 0x5E6F, 0x4A7B, {0x8C, 0x9D, 0x0E, 0x1F, 0x2A, 0x3B, 0x4C, 0x5D}};

typedef void(__cdecl* ReleaseObserver)();
typedef void(__cdecl* PFN_SetReleaseObserver)(ReleaseObserver observer);
