// The few platform calls that would block, leave the machine, or depend on the
// machine's state. They go through this table so tests can stand in for them;
// everything else calls the platform directly.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <string>

struct PlatformServices {
  // A modal message box (blocks until the user answers).
  int(WINAPI* messageBox)(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
  // Opens a document or URL with the shell's "Open" verb.
  void (*shellOpen)(LPCWSTR target);
  // Whether the machine has an Internet connection.
  BOOL (*isConnected)();
  // Milliseconds since the system started.
  DWORD (*tickCount)();
  // Refuses a registry write below a root key (ERROR_ACCESS_DENIED, say) as a
  // user without rights there would be refused; ERROR_SUCCESS lets it go on.
  LONG (*registryWriteCheck)(HKEY root, const std::wstring& path);
  // Receives one packet on the probe's socket.
  int (*receiveFrom)(SOCKET socket, char* buffer, int length, int flags, sockaddr* from, int* fromLength);
};

// The services in use: the platform's own unless a test replaced them.
PlatformServices& Platform();
// The platform's own services.
const PlatformServices& RealPlatform();
