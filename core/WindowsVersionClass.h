// Classifies the running Windows from its extended version numbers; the class
// decides whether translucent (layered) windows may be used (class 7 and up).
#pragma once

#include <cstdint>

namespace core {

// Platform identifiers of the version query.
inline constexpr std::uint32_t kPlatformWin32s = 0;
inline constexpr std::uint32_t kPlatformWindows9x = 1;
inline constexpr std::uint32_t kPlatformWindowsNT = 2;

// Class of a failed version query.
inline constexpr int kVersionQueryFailed = 0;

// 1 Win32s; 2 other 9x; 3 Windows 98; 4 Windows Me; 5 unlisted NT (5.2, below 4);
// 6 NT 4; 7 Windows 2000; 8 Windows XP; 9 NT 6.x and every later major version.
int WindowsVersionClass(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor);

}  // namespace core
