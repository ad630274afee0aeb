// Watching one folder for changes to its files through the platform's change
// notifications: a thread waits on the notification and posts a message to a
// window for each batch of changes, so whatever message loop the window lives
// in learns of them. Nothing is polled.
#pragma once

#include <windows.h>

#include <string>
#include <thread>

#include "ScopedHandles.h"

class CFolderWatch {
 public:
  CFolderWatch() = default;
  ~CFolderWatch() { Stop(); }
  CFolderWatch(const CFolderWatch&) = delete;
  CFolderWatch& operator=(const CFolderWatch&) = delete;

  // Watches folder (its files, not its subfolders: names, sizes and times of
  // writing) and posts message to target after each change; a watch already
  // running stops first. False when the folder cannot be watched.
  bool Start(const std::wstring& folder, HWND target, UINT message);
  void Stop();
  bool IsWatching() const { return m_thread.joinable(); }
  const std::wstring& Folder() const { return m_folder; }

 private:
  std::wstring m_folder;
  HANDLE m_change = INVALID_HANDLE_VALUE;  // FindCloseChangeNotification, not CloseHandle
  CFileHandle m_stop;                      // an event that ends the thread
  std::thread m_thread;
};
