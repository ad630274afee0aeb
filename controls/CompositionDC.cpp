#include "CompositionDC.h"

namespace nsSkin {

HDC CompositionDC() {
  // Kept for the thread's life: a thread that paints keeps painting.
  thread_local HDC dc = nullptr;
  if (dc == nullptr) dc = ::CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace nsSkin
