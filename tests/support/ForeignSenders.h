// A message for a window of this thread from senders that are not that
// thread: a second thread of this process, and a second process (this test
// program run again). This thread keeps dispatching while they wait.
#pragma once

#include <windows.h>

#include <string>

enum class ForeignSender {
  kThisThreadPosting,    // PostMessage here, then the queue is dispatched
  kOtherThreadSending,   // SendMessage from a new thread
  kOtherThreadPosting,   // PostMessage from a new thread
  kOtherProcessSending,  // SendMessage from a second process
  kOtherProcessPosting,  // PostMessage from a second process
};

inline constexpr ForeignSender kForeignSenders[] = {
    ForeignSender::kThisThreadPosting, ForeignSender::kOtherThreadSending, ForeignSender::kOtherThreadPosting,
    ForeignSender::kOtherProcessSending, ForeignSender::kOtherProcessPosting};

const char* ForeignSenderName(ForeignSender sender);

// Delivers the message as sender does and dispatches until it was handled
// (or dropped). lParam is passed as a number: an address in this process
// that another process sends means nothing there, and the same here.
void SendAsForeigner(ForeignSender sender, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
