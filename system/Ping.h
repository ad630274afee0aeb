// ICMP echo probe of one host: two echo requests, each answered or not.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <cstdint>

#include "ScopedHandles.h"
#include "SocketHandles.h"

class CPing {
 public:
  CPing();
  virtual ~CPing();
  CPing(const CPing&) = delete;
  CPing& operator=(const CPing&) = delete;

  // 0 when the probe is ready; -1 when it already was, the host is empty or
  // unresolvable, a timeout is not positive, or the raw socket is refused.
  int Open(const char* host, int sendTimeoutSeconds, int receiveTimeoutSeconds);
  // Unanswered attempts (0, 1 or 2); -1 not opened, -2 send failed, -3 receive
  // failed other than by a time-out.
  int Ping();
  // Closes the socket, so that a receive waiting on another thread fails at
  // once. The rest stays until Close, when that thread has ended.
  void Interrupt();
  // Releases the socket, the buffers and Winsock; a later Open starts afresh.
  void Close();
  bool IsReady() const { return m_ready != 0; }

 private:
  int m_ready = 0;
  int m_lastResult = 0;
  int m_sourceLength = 16;
  std::uint16_t m_sequence = 0;
  int m_packetSize = 44;
  CHeapBlock m_receiveBuffer;  // 1,024 bytes
  CHeapBlock m_sendBuffer;     // 1,024 bytes
  CSocketHandle m_socket;
  sockaddr_in m_destination = {};
  sockaddr_in m_source = {};
  CWinsockSession m_winsock;
};
