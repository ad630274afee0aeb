// Owners of Winsock objects: this process's use of the library, and a socket.
// Each has one owner; owners move, never copy.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <utility>

// Winsock started (WSAStartup) until End or the owner goes (WSACleanup).
class CWinsockSession {
 public:
  CWinsockSession() = default;
  ~CWinsockSession() { End(); }
  CWinsockSession(const CWinsockSession&) = delete;
  CWinsockSession& operator=(const CWinsockSession&) = delete;
  CWinsockSession(CWinsockSession&& other) noexcept : m_started(std::exchange(other.m_started, false)) {}
  CWinsockSession& operator=(CWinsockSession&& other) noexcept {
    if (this != &other) {
      End();
      m_started = std::exchange(other.m_started, false);
    }
    return *this;
  }

  // Starts version 2.2; whether Winsock accepted.
  bool Start() {
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0) return false;
    m_started = true;
    return true;
  }
  void End() {
    if (m_started) ::WSACleanup();
    m_started = false;
  }

 private:
  bool m_started = false;
};

// A socket (closesocket). INVALID_SOCKET is none.
class CSocketHandle {
 public:
  CSocketHandle() = default;
  explicit CSocketHandle(SOCKET socket) : m_socket(socket) {}
  ~CSocketHandle() { Close(); }
  CSocketHandle(const CSocketHandle&) = delete;
  CSocketHandle& operator=(const CSocketHandle&) = delete;
  CSocketHandle(CSocketHandle&& other) noexcept : m_socket(std::exchange(other.m_socket, INVALID_SOCKET)) {}
  CSocketHandle& operator=(CSocketHandle&& other) noexcept {
    if (this != &other) {
      Close();
      m_socket = std::exchange(other.m_socket, INVALID_SOCKET);
    }
    return *this;
  }

  SOCKET Handle() const { return m_socket; }
  bool IsNull() const { return m_socket == INVALID_SOCKET; }
  void Close() {
    if (m_socket != INVALID_SOCKET) ::closesocket(m_socket);
    m_socket = INVALID_SOCKET;
  }

 private:
  SOCKET m_socket = INVALID_SOCKET;
};
