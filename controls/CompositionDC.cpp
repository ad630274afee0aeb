#include "CompositionDC.h"

#include "DeviceContexts.h"
#include "GdiObjects.h"

namespace nsSkin {

HDC CompositionDC(CompositionSlot slot) {
  // Kept for the thread's life: a thread that paints keeps painting.
  thread_local HDC dcs[2] = {nullptr, nullptr};
  HDC& dc = dcs[static_cast<int>(slot)];
  if (dc == nullptr) dc = ::CreateCompatibleDC(nullptr);
  return dc;
}

bool CopyPicture(HDC dc, HBITMAP picture) {
  HDC source = CompositionDC(CompositionSlot::kSource);
  if (dc == nullptr || picture == nullptr || source == nullptr) return false;
  const SIZE size = BitmapSize(picture);
  CDCSelection select(source, picture);
  return select.Succeeded() && ::BitBlt(dc, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY) != FALSE;
}

}  // namespace nsSkin
