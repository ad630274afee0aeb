// Painting steps shared by the bitmap-drawn controls: parts of skin bitmaps
// copied (plain, stretched or colour-keyed) without ever reading outside the
// bitmap, and a control's region as clip.
#pragma once

#include <windows.h>

#include "BlitClip.h"
#include "PictureGrowth.h"
#include "GdiObjects.h"
#include "SkinRectConversion.h"
#include "Window.h"

namespace nsSkin {

// Shows whole.source of bitmap (borrowed) over whole.dest grown or shrunk at
// its middle (core::GrowAtMiddle), as a control that stretches with its
// window draws its skin's pictures; only inside clip (whole.dest when none).
// False when nothing was drawn.
bool DrawBitmapGrown(HDC dc, HBITMAP bitmap, const core::BlitRects& whole, const core::SkinRect* clip = nullptr);

// The colour of the pixel (x, y) of bitmap; fallback outside it.
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y, COLORREF fallback);

// Copies the blit's source part of bitmap (borrowed) onto dc, stretched when
// the sizes differ. Only the part inside the bitmap is read, and it lands
// where it would have. False when nothing was drawn.
bool DrawBitmapPart(HDC dc, HBITMAP bitmap, const core::BlitRects& blit);

// The same, leaving dc unchanged where the bitmap has the key colour.
bool DrawBitmapPartKeyed(HDC dc, HBITMAP bitmap, const core::BlitRects& blit, COLORREF key);

// Narrows the clipping of dc to region, given in client coordinates of the
// control that paints, also when dc prints the control with a moved viewport.
// Undo it with a saved DC state.
void ClipToControlRegion(HDC dc, HRGN region);

// A control takes part of a skin bitmap as its background: a copy made with a
// DC of the control replaces *background (which stays when the copy fails),
// and the control loses its border and tab stop.
bool TakeSkinBackground(CWnd& control, CBitmap* background, HBITMAP bitmap, const RECT& part);

// A new bitmap holding the part of bitmap inside part (clipped to the
// bitmap); none when nothing of part lies inside it.
CBitmap CopyBitmapInside(HBITMAP bitmap, const RECT& part);

}  // namespace nsSkin
