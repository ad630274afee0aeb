#include "UpdaterCommandLine.h"

namespace core {

namespace {

// A path as the first argument of a command line: blanks would split it.
std::wstring ProgramArgument(const std::wstring& path) {
  return path.find_first_of(L" \t") == std::wstring::npos ? path : L"\"" + path + L"\"";
}

}  // namespace

std::wstring BuildUpdaterCommandLine(const std::wstring& updaterPath, const std::wstring& address, bool automatic,
                                     std::uint32_t processId, const std::wstring& hostPath) {
  return ProgramArgument(updaterPath) + L" " + L" " + address + (automatic ? L" 1" : L" 0") + L" " +
         std::to_wstring(processId) + L" " + L"\"" + hostPath + L"\"";
}

}  // namespace core
