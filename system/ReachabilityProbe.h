// "InternetStatus": whether the vendor's web host answers echo requests. The
// answer is cached for 1,000 minutes; the probe itself runs on a worker thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>

#include "Ping.h"
#include "PlatformServices.h"
#include "ScopedHandles.h"

class CReachabilityProbe {
 public:
  static constexpr DWORD kCacheMilliseconds = 60000000;

  CReachabilityProbe() = default;
  ~CReachabilityProbe() { Stop(); }
  CReachabilityProbe(const CReachabilityProbe&) = delete;
  CReachabilityProbe& operator=(const CReachabilityProbe&) = delete;

  // 1 reachable, 0 not (or offline), -1 while the first probe runs. host is
  // asked for only when a probe starts; an empty host makes no probe (status 0).
  template <class HostSource>
  int Status(HostSource&& host) {
    if (StatusIsCached()) return m_status;
    if (!Platform().isConnected()) return 0;
    return StartProbe(host());
  }

  // Stops a probe thread that still runs and forgets it.
  void Stop();
  bool HasThread() const { return !m_thread.IsNull(); }

 private:
  bool StatusIsCached();
  int StartProbe(const std::wstring& host);
  static DWORD WINAPI ProbeThread(void* self);

  CPing m_ping;
  CFileHandle m_thread;
  DWORD m_startTick = 0;
  std::atomic<LONG> m_status{-1};  // written by the worker, read without a lock
};
