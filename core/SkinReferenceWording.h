// Wording that rows of several tables of the skin format share.
#pragma once

namespace core {

// The values that make sense for the three fields of a colour.
inline constexpr wchar_t kEachComponentRange[] = L"0-255 each";
// ... and for a rectangle in a window.
inline constexpr wchar_t kInsideWindowRange[] = L"width and height 0-32767";

}  // namespace core
