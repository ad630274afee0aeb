// A memory DC kept for the thread that composes pictures: a picture is
// selected into it while it is drawn and taken out again at once, instead of
// a DC made and deleted for every picture. Never keep a picture selected.
#pragma once

#include <windows.h>

namespace nsSkin {

// The calling thread's DC (made on first use, kept for the thread's life);
// null when none can be made.
HDC CompositionDC();

}  // namespace nsSkin
