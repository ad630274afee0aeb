/*
 * Start opens a change notification and a stop event and hands both to a thread, which posts a
 * message per wake-up; Stop signals the event, joins the thread and then closes the handles.
 */
#include "FolderWatch.h"

namespace {

constexpr DWORD kWatchedChanges =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

}  // namespace

bool CFolderWatch::Start(const std::wstring& folder, HWND target, UINT message) {
  Stop();
  const HANDLE change = ::FindFirstChangeNotificationW(folder.c_str(), FALSE, kWatchedChanges);
  if (change == INVALID_HANDLE_VALUE) return false;
  CFileHandle stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (stop.IsNull()) {
    ::FindCloseChangeNotification(change);
    return false;
  }
  m_folder = folder;
  m_change = change;
  m_stop = std::move(stop);
  // Copied by value, so the thread never reads the object's members.
  const HANDLE handles[2] = {m_stop.Handle(), m_change};
  m_thread = std::thread([handles, target, message] {
    for (;;) {
      const DWORD woke = ::WaitForMultipleObjects(2, handles, FALSE, INFINITE);
      // If both handles are signalled, the lower index is reported, so stopping wins.
      if (woke != WAIT_OBJECT_0 + 1) return;  // stopped, or the wait failed
      ::PostMessageW(target, message, 0, 0);
      if (!::FindNextChangeNotification(handles[1])) return;
    }
  });
  return true;
}

void CFolderWatch::Stop() {
  if (m_thread.joinable()) {
    ::SetEvent(m_stop.Handle());
    // The thread must have ended before the handles it waits on are closed.
    m_thread.join();
  }
  if (m_change != INVALID_HANDLE_VALUE) ::FindCloseChangeNotification(m_change);
  m_change = INVALID_HANDLE_VALUE;
  m_stop.Close();
  m_folder.clear();
}
