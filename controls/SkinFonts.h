// Skin fonts: the compact key that describes one, and the process-wide cache
// that makes each font once.
#pragma once

#include <windows.h>

#include <string>

#include "GdiObjects.h"
#include "SkinFontKey.h"

namespace nsSkin {

using core::MakeSkinFontKey;
using core::SkinFontKey;

// The font for key, made on its first use from the main window's font (or the
// default GUI font) with the key's weight, italic, underline, size and face
// (when not empty, at most 31 characters), for a window at the key's DPI.
// Shared and owned by the cache until the module unloads; callers never
// delete it. None for a key of size 0.
CFont* GetSkinFont(const SkinFontKey& key);

// The system font, which a control without a font of its own shows, for a
// window at dpi: its height scaled from the screen's DPI, its width the
// face's natural one (Wine makes the stock font taller at a higher system DPI
// but no wider, so it looks squeezed). None when it cannot be made.
CFont SystemFontAt(int dpi);

// Font height for a LOGFONT: negative, in pixels of a window at dpi (0: of
// the screen).
int PointsToFontHeight(int points, int dpi = 0);

// Points of a font height in pixels of a window at dpi (0: of the screen;
// either sign).
int FontHeightToPoints(int height, int dpi = 0);

// The key that describes a LOGFONT (the size converted back to points).
SkinFontKey SkinFontKeyFromLogFont(const LOGFONTW& font);

}  // namespace nsSkin
