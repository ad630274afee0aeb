#include "SendOnlyMessages.h"

#include <algorithm>
#include <vector>

namespace {

struct SendOnlyEntry {
  HWND window;
  UINT message;
};

// One hook per thread that has such windows, removed with the last of them.
struct ThreadFilter {
  HHOOK hook = nullptr;
  std::vector<SendOnlyEntry> entries;
};

thread_local ThreadFilter* t_filter = nullptr;

// Sees every posted message as a loop of the thread takes or peeks it.
LRESULT CALLBACK DropPostedForms(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && t_filter != nullptr) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    for (const SendOnlyEntry& entry : t_filter->entries) {
      if (entry.window == msg->hwnd && entry.message == msg->message) {
        msg->message = WM_NULL;
        msg->wParam = 0;
        msg->lParam = 0;
        break;
      }
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void AcceptOnlySentForm(HWND window, UINT message) {
  if (window == nullptr) return;
  if (t_filter == nullptr) {
    const HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, DropPostedForms, nullptr, ::GetCurrentThreadId());
    if (hook == nullptr) return;
    t_filter = new ThreadFilter;
    t_filter->hook = hook;
  }
  t_filter->entries.push_back({window, message});
}

void ForgetSendOnlyWindow(HWND window) {
  ThreadFilter* filter = t_filter;
  if (filter == nullptr) return;
  auto& entries = filter->entries;
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [window](const SendOnlyEntry& entry) { return entry.window == window; }),
                entries.end());
  if (!entries.empty()) return;
  ::UnhookWindowsHookEx(filter->hook);
  delete filter;
  t_filter = nullptr;
}
