/*
 * Maps a control's parent window to its object by run-time cast.
 */
#include "SkinControlParent.h"

#include "SkinDialog.h"

namespace nsSkin {

CSkinDialog* ParentSkinDialog(HWND control) {
  return dynamic_cast<CSkinDialog*>(CWnd::FromHandlePermanent(::GetParent(control)));
}

}  // namespace nsSkin
