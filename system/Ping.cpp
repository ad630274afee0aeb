#include "Ping.h"

#include "IcmpPacket.h"
#include "PlatformServices.h"

namespace {

constexpr int kBufferSize = 1024;
constexpr int kAttempts = 2;
constexpr DWORD kPauseBetweenAttemptsMs = 500;

// The ICMP identifier field is 16 bits wide, so process 70000 uses 4464. The request template and
// the reply decoder must be given the same value.
std::uint16_t ProcessIdentifier() { return static_cast<std::uint16_t>(GetCurrentProcessId() & 0xFFFFu); }

}  // namespace

CPing::CPing() = default;

CPing::~CPing() { Close(); }

int CPing::Open(const char* host, int sendTimeoutSeconds, int receiveTimeoutSeconds) {
  if (m_ready || host == nullptr || *host == '\0' || sendTimeoutSeconds <= 0 || receiveTimeoutSeconds <= 0) return -1;
  if (!m_winsock.Start()) return -1;
  m_sequence = 0;
  m_sourceLength = sizeof(sockaddr_in);

  m_socket = CSocketHandle(WSASocketW(AF_INET, SOCK_RAW, IPPROTO_ICMP, nullptr, 0, WSA_FLAG_OVERLAPPED));
  if (m_socket.IsNull()) {
    Close();
    return -1;
  }
  const DWORD receiveMs = static_cast<DWORD>(receiveTimeoutSeconds) * 1000;
  const DWORD sendMs = static_cast<DWORD>(sendTimeoutSeconds) * 1000;
  m_lastResult = setsockopt(m_socket.Handle(), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&receiveMs),
                            sizeof(receiveMs));
  if (m_lastResult == SOCKET_ERROR) {
    Close();
    return -1;
  }
  m_lastResult =
      setsockopt(m_socket.Handle(), SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendMs), sizeof(sendMs));
  if (m_lastResult == SOCKET_ERROR) {
    Close();
    return -1;
  }

  m_destination = {};
  const hostent* entry = gethostbyname(host);
  if (entry != nullptr && entry->h_addr_list != nullptr && entry->h_addr_list[0] != nullptr) {
    memcpy(&m_destination.sin_addr, entry->h_addr_list[0], sizeof(m_destination.sin_addr));
    m_destination.sin_family = static_cast<ADDRESS_FAMILY>(entry->h_addrtype);
  } else {
    const unsigned long address = inet_addr(host);
    if (address == INADDR_NONE) {
      Close();
      return -1;
    }
    m_destination.sin_addr.s_addr = address;
    m_destination.sin_family = AF_INET;
  }

  m_receiveBuffer = CHeapBlock(kBufferSize);
  m_sendBuffer = CHeapBlock(kBufferSize);
  if (m_receiveBuffer.IsNull() || m_sendBuffer.IsNull()) {
    Close();
    return -1;
  }
  core::BuildEchoTemplate(m_sendBuffer.As<std::uint8_t>(), ProcessIdentifier());
  m_packetSize = static_cast<int>(core::kEchoRequestSize);
  m_ready = 1;
  return 0;
}

int CPing::Ping() {
  if (!m_ready) return -1;
  int unanswered = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    core::StampEchoRequest(m_sendBuffer.As<std::uint8_t>(), Platform().tickCount(), m_sequence++);
    if (sendto(m_socket.Handle(), m_sendBuffer.As<const char>(), m_packetSize, 0,
               reinterpret_cast<const sockaddr*>(&m_destination), sizeof(m_destination)) == SOCKET_ERROR) {
      return -2;
    }
    m_sourceLength = sizeof(m_source);
    m_lastResult = Platform().receiveFrom(m_socket.Handle(), m_receiveBuffer.As<char>(), kBufferSize, 0,
                                          reinterpret_cast<sockaddr*>(&m_source), &m_sourceLength);
    if (m_lastResult == SOCKET_ERROR) {
      if (WSAGetLastError() != WSAETIMEDOUT) return -3;
      ++unanswered;
      continue;
    }
    // Any packet counts as an answer; decoding is only for diagnostics, and
    // never reads past what was received.
    core::DecodeEchoReply(m_receiveBuffer.As<std::uint8_t>(), static_cast<std::size_t>(m_lastResult),
                          ProcessIdentifier());
    if (attempt + 1 < kAttempts) Sleep(kPauseBetweenAttemptsMs);
  }
  return unanswered;
}

void CPing::Interrupt() { m_socket.Close(); }

void CPing::Close() {
  Interrupt();
  m_receiveBuffer.Free();
  m_sendBuffer.Free();
  m_ready = 0;
  m_winsock.End();
}
