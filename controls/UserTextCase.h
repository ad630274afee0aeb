// Text that users type (playlist names, history entries) is compared without
// regard to case the way the platform compares it: ordinal, folding all of
// Unicode, not only A-Z.
#pragma once

#include <cstddef>

namespace nsSkin {

// core::CaseInsensitiveEquals through the platform's ordinal comparison.
bool UserTextEqualsIgnoringCase(const wchar_t* a, const wchar_t* b, std::size_t count);

}  // namespace nsSkin
