// Version texts as version resources write them ("2, 0, 0, 17").
#pragma once

#include <string>

namespace core {
// Every ", " and then every remaining "," becomes ".": "2, 0, 0, 17" -> "2.0.0.17".
std::wstring DottedVersion(const std::wstring& fileVersion);
// Replaces every occurrence of a non-empty pattern.
std::wstring ReplaceAll(std::wstring text, const std::wstring& pattern, const std::wstring& replacement);
}  // namespace core
