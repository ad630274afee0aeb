#include "ReachabilityProbe.h"

#include "PlatformServices.h"

bool CReachabilityProbe::StatusIsCached() {
  if (m_startTick == 0) return false;
  if (Platform().tickCount() - m_startTick > kCacheMilliseconds) m_startTick = 0;
  return true;
}

int CReachabilityProbe::StartProbe(const std::wstring& host) {
  Stop();
  if (host.empty()) {
    // No host is set (yet: before the start-up there is no version file):
    // nothing to probe and nothing cached, so a later question probes.
    return 0;
  }
  m_startTick = Platform().tickCount();
  std::string narrowHost;
  for (wchar_t c : host) narrowHost.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  // A probe that is already open keeps its setup.
  m_ping.Open(narrowHost.c_str(), 2, 3);
  m_thread = CFileHandle(CreateThread(nullptr, 0, ProbeThread, this, 0, nullptr));
  if (m_thread.IsNull()) m_status = 0;
  return -1;
}

DWORD WINAPI CReachabilityProbe::ProbeThread(void* self) {
  auto* probe = static_cast<CReachabilityProbe*>(self);
  const int unanswered = probe->m_ping.Ping();
  probe->m_status = (unanswered == 0 || unanswered == 1) ? 1 : 0;
  return 0;
}

void CReachabilityProbe::Stop() {
  if (m_thread.IsNull()) return;
  if (WaitForSingleObject(m_thread.Handle(), 0) == WAIT_TIMEOUT) {
    // Closing the socket ends the pending receive; the probe is opened afresh
    // next time instead of keeping a closed socket.
    m_ping.Interrupt();
    WaitForSingleObject(m_thread.Handle(), INFINITE);
    m_ping.Close();
  }
  m_thread.Close();
}
