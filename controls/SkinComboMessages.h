// Messages private to the skinned combo box, its search edit and its pop-up
// list. The values are fixed: other modules of the product send them too.
#pragma once

#include <windows.h>

namespace nsSkin {

// To a list's owner when the list closes (posted), and from the search edit
// to its combo box: choose an item. wParam: the index, or -1 for none;
// lParam: the list's reply value.
constexpr UINT WM_SKIN_SELECTITEM = WM_APP + 1001;
// From the search edit to its combo box on Enter: commit the typed text.
// wParam: the key code (13); lParam: the key message's lParam.
constexpr UINT WM_SKIN_COMMITTEXT = WM_USER + 1000;
// A text was chosen or committed. wParam: an index, or 0; lParam: the text
// (const wchar_t*), valid while the message is handled.
constexpr UINT WM_SKIN_TEXTCHOSEN = WM_USER + 1001;

}  // namespace nsSkin
