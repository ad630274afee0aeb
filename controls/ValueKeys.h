// The keys that move a slider or seek a progress bar, as the system's track
// bar takes them: right and up a line towards the maximum, left and down
// towards the minimum, Page Up and Page Down a page, Home and End to the ends.
// (The skin's vertical controls have their maximum at the top.)
#pragma once

#include <windows.h>

#include <optional>

#include "SteppedValue.h"

namespace nsSkin {

inline std::optional<core::ValueStep> ValueStepOfKey(WPARAM key) {
  switch (key) {
    case VK_RIGHT:
    case VK_UP: return core::ValueStep::kLineUp;
    case VK_LEFT:
    case VK_DOWN: return core::ValueStep::kLineDown;
    case VK_PRIOR: return core::ValueStep::kPageUp;
    case VK_NEXT: return core::ValueStep::kPageDown;
    case VK_HOME: return core::ValueStep::kMinimum;
    case VK_END: return core::ValueStep::kMaximum;
    default: return std::nullopt;
  }
}

}  // namespace nsSkin
