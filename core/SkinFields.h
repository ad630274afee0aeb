// Splitting skin values into comma-separated fields. Both splitters take the
// next field off the front of the text and leave the rest in place.
// Characters are compared as code units, so the rules are the same with
// Windows' 16-bit and Linux' 32-bit wchar_t. Given a findings record, a
// splitter counts the field it took there (SkinValueFindings.h).
#pragma once

#include <string>

namespace core {

class SkinValueFindings;

// White space as the "C" locale classifies it: space, tab, line feed,
// vertical tab, form feed, carriage return. Fixed here rather than taken from
// iswspace, whose answer for other characters depends on the platform.
bool IsSkinWhiteSpace(wchar_t c);
std::wstring TrimSkinWhiteSpace(const std::wstring& text);

// The field list splitter used by every skin section:
// - a comma preceded by a backslash belongs to the field (the backslash goes);
// - the field is trimmed, then one pair of enclosing double quotes is removed
//   (quotes keep white space at the ends, they do not protect commas);
// - the field and its comma leave the text, whose rest is trimmed.
// An empty text yields an empty field.
std::wstring NextField(std::wstring& text, SkinValueFindings* findings = nullptr);

// The plain splitter of image-list and enumeration lines: the text before the
// first comma, unchanged (no trimming, escapes or quotes); the rest is trimmed.
// Without a comma the whole text is the field and the text becomes empty.
std::wstring NextSimpleField(std::wstring& text, SkinValueFindings* findings = nullptr);

}  // namespace core
