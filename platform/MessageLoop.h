// Our message loop: each message is first offered to PreTranslateMessage of the
// window objects from its target window up to the target's top-level window
// (CWnd::WalkPreTranslateTree); what none of them takes is translated and
// dispatched. Modal dialogs run the same loop.
#pragma once

#include <windows.h>

// Pre-translates, translates and dispatches one message.
void PumpMessage(MSG& msg);

// Runs until WM_QUIT; returns its exit code.
int RunMessageLoop();

// Dispatches every message already queued, without waiting. Returns false when
// a WM_QUIT was met; it is posted again for the loop that owns it.
bool DispatchPendingMessages();
