// How the sibling module's dialogs are made for the tests: modeless, shown
// without taking the activation. Each finds its template in this module
// without being told where it is.
#pragma once

#include <windows.h>

#include "IConfig.h"
#include "ITorvaAppModuleView.h"

// The dialog made and shown, or null when its window cannot be made.
template <class Dialog>
ITorvaAppModuleView* CreateModuleView(IConfigEx* config) {
  auto* dialog = new Dialog();
  dialog->SetConfig(config);
  if (!dialog->CreateModeless()) {
    delete dialog;
    return nullptr;
  }
  dialog->ShowWindow(SW_SHOWNOACTIVATE);
  return dialog;
}
