#include "SteppedValue.h"

#include <algorithm>

namespace core {

std::int64_t SteppedValue(ValueStep step, std::int64_t value, std::int64_t minimum, std::int64_t maximum,
                          std::int64_t line, std::int64_t page) {
  if (maximum < minimum) std::swap(minimum, maximum);
  line = std::max<std::int64_t>(line, 1);
  page = std::max<std::int64_t>(page, 1);
  std::int64_t next = value;
  switch (step) {
    case ValueStep::kLineUp: next = value + line; break;
    case ValueStep::kLineDown: next = value - line; break;
    case ValueStep::kPageUp: next = value + page; break;
    case ValueStep::kPageDown: next = value - page; break;
    case ValueStep::kMinimum: next = minimum; break;
    case ValueStep::kMaximum: next = maximum; break;
  }
  return std::clamp(next, minimum, maximum);
}

}  // namespace core
