// Drawing helpers of the skinned controls: a window region cut from a mask
// bitmap, colour-keyed (transparent) drawing, one frame of a cross-fade and a
// copy of part of a bitmap. Handles passed in are borrowed; what is returned as
// CBitmap or CRgn belongs to the caller.
#pragma once

#include <windows.h>

#include "GdiObjects.h"

namespace nsSkin {

// A region covering the pixels of bitmap outside the colour range low ..
// low + tolerance (per channel, capped at 255). An all-transparent mask gives
// an empty region; no bitmap, or a failure to make the region, gives none.
CRgn CreateRegionFromBitmap(HBITMAP bitmap, COLORREF low, COLORREF tolerance);

// Copies the source rectangle to the destination rectangle (stretched when the
// sizes differ), leaving the destination unchanged where the source has the
// key colour.
void StretchTransparentBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                           int sourceWidth, int sourceHeight, COLORREF key);

// Draws the whole bitmap with its top-left corner at (x, y), key-coloured
// pixels transparent; the destination is written in one copy. The bitmap is
// not changed.
void DrawTransparentBitmap(HDC dest, HBITMAP bitmap, COLORREF key, int x, int y);

// One frame of a cross-fade at the destination's origin: for steps below 128
// the from part at opacity 255 - 2 * step, otherwise the to part at opacity
// 2 * (step - 127) (8-bit arithmetic). A clip region, when given, is selected
// into the destination first and stays selected. True when a frame was drawn.
bool AlphaFadeStep(HDC dest, HBITMAP from, const RECT& fromRect, HBITMAP to, const RECT& toRect, BYTE step, HRGN clip);

// A new 32-bit DIB section holding part of source (all of it when part is
// null), copied through dc's format; a part larger than any picture (it reaches past the bitmap) gives
// only what lies inside. The new bitmap is stored in *out at once, replacing what out held,
// and stays the caller's even when the copy fails; pass an empty owner to keep
// an older bitmap on failure. False when an argument is missing, the part is
// empty or the copy fails.
bool CopyBitmapPart(HDC dc, CBitmap* out, HBITMAP source, const RECT* part);

}  // namespace nsSkin
