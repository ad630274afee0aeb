#include "LiveObjects.h"

#include <windows.h>

namespace {

// USER handles: the table slot is (low word - 0x20) / 2, so only even low
// words from 0x20 name distinct slots.
constexpr ULONG_PTR kFirstUserHandle = 0x20;

}  // namespace

LiveObjectCounts CountLiveObjects() {
  LiveObjectCounts counts;
  for (ULONG_PTR slot = 1; slot <= 0xFFFF; ++slot) {
    if (::GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0) ++counts.gdiObjects;
  }
  for (ULONG_PTR slot = kFirstUserHandle; slot <= 0xFFFF; slot += 2) {
    if (::IsWindow(reinterpret_cast<HWND>(slot))) ++counts.windows;
    if (::IsMenu(reinterpret_cast<HMENU>(slot))) ++counts.menus;
  }
  return counts;
}
