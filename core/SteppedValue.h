// What a key does to the value of a slider or a seek bar: a line or a page
// further along, or to either end, always inside the range.
#pragma once

#include <cstdint>

namespace core {

enum class ValueStep { kLineUp, kLineDown, kPageUp, kPageDown, kMinimum, kMaximum };

// The value after step; up means towards the maximum. A line or page of 0
// counts as 1.
std::int64_t SteppedValue(ValueStep step, std::int64_t value, std::int64_t minimum, std::int64_t maximum,
                          std::int64_t line, std::int64_t page);

}  // namespace core
