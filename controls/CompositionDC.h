// Memory DCs kept for the thread that paints composed pictures: a picture is
// selected into one for a copy and taken out again at once, instead of a DC
// made and deleted for every paint. Two per thread, so that one picture can
// be drawn into another. Never keep a picture selected past the copy.
#pragma once

#include <windows.h>

namespace nsSkin {

enum class CompositionSlot { kSource = 0, kTarget = 1 };

// The calling thread's DC of that slot (made on first use, kept for the
// thread's life); null when none can be made.
HDC CompositionDC(CompositionSlot slot);

// Copies the whole of picture (borrowed) to (0, 0) of dc.
bool CopyPicture(HDC dc, HBITMAP picture);

}  // namespace nsSkin
