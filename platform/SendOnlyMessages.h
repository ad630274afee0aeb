// Messages whose lParam points into the sender's memory (a text, a name) are
// read only when the receiving window's own thread sent them: an address from
// another thread's send means what that thread meant, one from another process
// means anything, and any process on the desktop can post.
#pragma once

#include <windows.h>

// Drops every posted form of message to window (the message becomes WM_NULL
// as the window's thread takes it from its queue) until the window is
// destroyed or its object lets it go. Called on the window's thread.
void AcceptOnlySentForm(HWND window, UINT message);
// Ends what AcceptOnlySentForm began for the window; the framework calls it.
void ForgetSendOnlyWindow(HWND window);

// Whether the message being handled was sent from this thread; another
// thread's or process's send is not.
inline bool IsSentByOwnThread() { return ::InSendMessageEx(nullptr) == ISMEX_NOSEND; }
