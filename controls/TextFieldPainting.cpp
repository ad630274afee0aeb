#include "TextFieldPainting.h"

#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "GdiObjects.h"

namespace nsSkin {

void DrawFieldBackground(HDC dc, const FieldBackground& background, const core::SkinRect& window) {
  if (background.fill) {
    CBrush brush(::CreateSolidBrush(*background.fill));
    const RECT rect = ToRect(window);
    ::FillRect(dc, &rect, brush);
    return;
  }
  if (background.picture == nullptr || ::IsRectEmpty(&background.part)) return;
  const core::SkinRect part = ToSkinRect(background.part);
  if (background.grows) {
    DrawBitmapGrown(dc, background.picture, {window, part});
  } else {
    DrawBitmapPart(dc, background.picture,
                   {core::RectAt(window.left, window.top, part.right - part.left, part.bottom - part.top), part});
  }
}

COLORREF FieldColour(const FieldBackground& background, COLORREF fallback) {
  if (background.fill) return *background.fill;
  const RECT& part = background.part;
  return BitmapPixel(background.picture, (part.left + part.right) / 2, (part.top + part.bottom) / 2, fallback);
}

void DrawFieldMargin(HDC dc, const FieldBackground& background, SIZE size, const core::TextFieldInsets& insets) {
  CSavedDCState state(dc);
  ::ExcludeClipRect(dc, insets.left, insets.top, size.cx - insets.right, size.cy - insets.bottom);
  DrawFieldBackground(dc, background, core::RectAt(0, 0, size.cx, size.cy));
}

RECT& ProposedClientRect(WPARAM wParam, LPARAM lParam) {
  return wParam != FALSE ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<RECT*>(lParam);
}

void InsetBy(RECT& rect, const core::TextFieldInsets& insets) {
  rect.left += insets.left;
  rect.top += insets.top;
  rect.right -= insets.right;
  rect.bottom -= insets.bottom;
}

}  // namespace nsSkin
