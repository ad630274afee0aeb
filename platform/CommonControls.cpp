/*
 * A function-local static runs the registration on the first call; later calls don't repeat it.
 */
#include "CommonControls.h"

#include <windows.h>
#include <commctrl.h>

void EnsureCommonControls() {
  static const bool registered = [] {
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_WIN95_CLASSES};
    return ::InitCommonControlsEx(&classes) != FALSE;
  }();
  static_cast<void>(registered);
}
