// The class of the running Windows (0-9); translucent windows are used from
// class 7 (Windows 2000) on.
#pragma once

namespace nsSkin {

// 0 when the version query fails. NT major versions above 6 (Windows 10 and 11
// report 10 to programs that declare them) count as class 9, like 6.x.
int GetWindowsVersionClass();

}  // namespace nsSkin
