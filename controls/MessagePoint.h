// The signed point that mouse messages pack into one value (x in the low 16
// bits): lParam in client coordinates, or GetMessagePos in screen coordinates.
#pragma once

#include <windows.h>

namespace nsSkin {

inline POINT PointFromPacked(DWORD_PTR packed) {
  return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

}  // namespace nsSkin
