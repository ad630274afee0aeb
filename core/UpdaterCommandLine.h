// The command line the updater program is started with.
#pragma once

#include <cstdint>
#include <string>

namespace core {

// "<updater> " + " <address>" + " 0|1" + " <process id> " + "\"<host>\"": the
// address unchanged (an empty one leaves its blanks), 1 for the automatic launch.
std::wstring BuildUpdaterCommandLine(const std::wstring& updaterPath, const std::wstring& address, bool automatic,
                                     std::uint32_t processId, const std::wstring& hostPath);

}  // namespace core
