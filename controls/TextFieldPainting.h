// The background of a text field the skin draws (an edit box, a list box, a
// combo box's typing field): its own colour, or the picture made for its
// skin rectangle, grown at its middle when the field stretches with its
// window. The text sits inside a margin of that background (the window's
// non-client area), which the field paints itself.
#pragma once

#include <windows.h>

#include <optional>

#include "SkinValueSyntax.h"
#include "TextFieldStyle.h"

namespace nsSkin {

struct FieldBackground {
  HBITMAP picture = nullptr;     // borrowed
  RECT part = {};                // of picture, drawn for the field's skin rectangle
  bool grows = false;            // the field stretches: the part grows at its middle
  std::optional<COLORREF> fill;  // the skin's colour, instead of the picture
};

// The background of a window lying at `window` on dc.
void DrawFieldBackground(HDC dc, const FieldBackground& background, const core::SkinRect& window);
// The colour the field's text is read against: the fill, else the picture's
// middle pixel, else fallback.
COLORREF FieldColour(const FieldBackground& background, COLORREF fallback);
// The margin between the edges of a window of size and its insets, on dc at
// the window's coordinates (its window DC, or a DC printing it).
void DrawFieldMargin(HDC dc, const FieldBackground& background, SIZE size, const core::TextFieldInsets& insets);
// The rectangle a WM_NCCALCSIZE proposes for the client area.
RECT& ProposedClientRect(WPARAM wParam, LPARAM lParam);
// Takes the insets off it.
void InsetBy(RECT& rect, const core::TextFieldInsets& insets);

}  // namespace nsSkin
