#include "PlatformServices.h"

#include <shellapi.h>
#include <wininet.h>

namespace {

void ShellOpen(LPCWSTR target) { ShellExecuteW(nullptr, L"Open", target, nullptr, nullptr, SW_SHOWNORMAL); }

BOOL IsConnected() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0);
}

DWORD TickCount() { return GetTickCount(); }

LONG AllowRegistryWrite(HKEY, const std::wstring&) { return ERROR_SUCCESS; }

int ReceiveFrom(SOCKET socket, char* buffer, int length, int flags, sockaddr* from, int* fromLength) {
  return recvfrom(socket, buffer, length, flags, from, fromLength);
}

const PlatformServices kRealPlatform = {MessageBoxW, ShellOpen,          IsConnected,
                                        TickCount,   AllowRegistryWrite, ReceiveFrom};
PlatformServices g_platform = kRealPlatform;

}  // namespace

PlatformServices& Platform() { return g_platform; }
const PlatformServices& RealPlatform() { return kRealPlatform; }
