#include "WindowsVersionClass.h"

namespace core {

int WindowsVersionClass(std::uint32_t platformId, std::uint32_t major, std::uint32_t minor) {
  if (platformId == kPlatformWin32s) return 1;
  if (platformId == kPlatformWindowsNT) {
    // Windows 10 and 11 report major version 10 to programs that declare them in
    // their manifest; they support layered windows as well as 6.x does.
    if (major >= 6) return 9;
    if (major == 4) return 6;
    if (major == 5) {
      if (minor == 0) return 7;
      if (minor == 1) return 8;
    }
    return 5;
  }
  // The 9x family, and any platform identifier not known here.
  if (major == 4) {
    if (minor == 10) return 3;
    if (minor == 90) return 4;
  }
  return 2;
}

}  // namespace core
