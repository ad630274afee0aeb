// The command line the updater program is started with.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// "<updater> " + " <address>" + " 0|1" + " <process id> " + "\"<host>\"": the
// updater's path in quotes when it holds a blank (so that it stays one
// argument), the address unchanged (an empty one leaves its blanks; the caller
// passes only web addresses, core::IsWebAddress), 1 for the automatic launch.
std::wstring BuildUpdaterCommandLine(const std::wstring& updaterPath, const std::wstring& address, bool automatic,
                                     std::uint32_t processId, const std::wstring& hostPath);

}  // namespace core
