// The skinned dialog a skinned control reports its user actions to.
#pragma once

#include <windows.h>

namespace nsSkin {

class CSkinDialog;

// The object of the control's parent window when that is a skinned dialog,
// else null. Borrowed; a notification may destroy the control, so callers
// make it their last step.
CSkinDialog* ParentSkinDialog(HWND control);

}  // namespace nsSkin
