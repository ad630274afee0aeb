/*
 * Joins the parts by plain concatenation. Two blanks precede the address, so an empty address
 * leaves three in a row.
 */
#include "UpdaterCommandLine.h"

namespace core {

std::wstring BuildUpdaterCommandLine(const std::wstring& updaterPath, const std::wstring& address, bool automatic,
                                     std::uint32_t processId, const std::wstring& hostPath) {
  return updaterPath + L" " + L" " + address + (automatic ? L" 1" : L" 0") + L" " + std::to_wstring(processId) + L" " +
         L"\"" + hostPath + L"\"";
}

}  // namespace core
