#include "UserTextCase.h"

#include <windows.h>

#include <climits>

namespace nsSkin {

bool UserTextEqualsIgnoringCase(const wchar_t* a, const wchar_t* b, std::size_t count) {
  // The platform takes int lengths; no text a user types comes near.
  if (count > static_cast<std::size_t>(INT_MAX)) return false;
  const int length = static_cast<int>(count);
  return ::CompareStringOrdinal(a, length, b, length, TRUE) == CSTR_EQUAL;
}

}  // namespace nsSkin
