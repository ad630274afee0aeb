/*
 * Draws and copies parts of bitmaps for controls that paint themselves. The drawing functions
 * select the bitmap into a temporary memory DC, cut source and destination together to what the
 * bitmap holds, and then blit. GDI allows a bitmap in only one DC at a time, so a caller must not
 * have it selected elsewhere during a call. The caller's DC gets its stretch mode back, whereas
 * ClipToControlRegion changes its clipping until the caller restores it.
 */
#include "ControlPainting.h"

#include <optional>

#include "BitmapDrawing.h"
#include "DeviceContexts.h"

namespace nsSkin {

namespace {

// The blit limited to bitmap, with the bitmap selected into a memory DC.
class BitmapSource {
 public:
  BitmapSource(HBITMAP bitmap, const core::BlitRects& blit) : m_selection(m_dc, bitmap) {
    const SIZE size = BitmapSize(bitmap);
    // The blit stays empty for a null bitmap, a failed selection or a part wholly outside, so
    // callers need to test only Blit(). If a source of 0 to 100 goes to 0 to 200 and the bitmap is
    // 50 wide, 0 to 50 goes to 0 to 100.
    if (bitmap != nullptr && m_selection.Succeeded()) m_blit = core::ClipBlitToSource(blit, size.cx, size.cy);
  }
  HDC DC() const { return m_dc; }
  const std::optional<core::BlitRects>& Blit() const { return m_blit; }

 private:
  CMemoryDC m_dc;  // compatible with the screen
  // Must stay declared after m_dc: it is built on that DC and has to be undone before the DC is
  // deleted.
  CDCSelection m_selection;
  std::optional<core::BlitRects> m_blit;
};

int Width(const core::SkinRect& r) { return r.right - r.left; }
int Height(const core::SkinRect& r) { return r.bottom - r.top; }

}  // namespace

bool DrawBitmapPart(HDC dc, HBITMAP bitmap, const core::BlitRects& blit) {
  if (dc == nullptr) return false;
  const BitmapSource source(bitmap, blit);
  if (!source.Blit()) return false;
  const core::SkinRect& d = source.Blit()->dest;
  const core::SkinRect& s = source.Blit()->source;
  if (Width(d) == Width(s) && Height(d) == Height(s))
    return ::BitBlt(dc, d.left, d.top, Width(d), Height(d), source.DC(), s.left, s.top, SRCCOPY) != FALSE;
  // This mode simply drops surplus pixels when shrinking; the default mode would combine them with
  // AND and darken the picture.
  const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
  const BOOL drawn =
      ::StretchBlt(dc, d.left, d.top, Width(d), Height(d), source.DC(), s.left, s.top, Width(s), Height(s), SRCCOPY);
  ::SetStretchBltMode(dc, oldMode);
  return drawn != FALSE;
}

bool DrawBitmapGrown(HDC dc, HBITMAP bitmap, const core::BlitRects& whole, const core::SkinRect* clip) {
  if (dc == nullptr || bitmap == nullptr) return false;
  const SIZE size = BitmapSize(bitmap);
  CMemoryDC source;
  // One selection serves all the pieces drawn in the loop.
  CDCSelection selection(source, bitmap);
  if (!selection.Succeeded()) return false;
  const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
  bool drawn = false;
  for (const core::BlitRects& piece : core::GrowAtMiddle(whole, clip != nullptr ? *clip : whole.dest)) {
    // Each piece is cut to the bitmap separately, so one that lies outside is skipped while the
    // others are still drawn.
    const std::optional<core::BlitRects> inside = core::ClipBlitToSource(piece, size.cx, size.cy);
    if (!inside) continue;
    const core::SkinRect& d = inside->dest;
    const core::SkinRect& s = inside->source;
    // One successful piece is enough for the result to be true.
    drawn |= (Width(d) == Width(s) && Height(d) == Height(s)
                  ? ::BitBlt(dc, d.left, d.top, Width(d), Height(d), source, s.left, s.top, SRCCOPY)
                  : ::StretchBlt(dc, d.left, d.top, Width(d), Height(d), source, s.left, s.top, Width(s), Height(s),
                                 SRCCOPY)) != FALSE;
  }
  ::SetStretchBltMode(dc, oldMode);
  return drawn;
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y, COLORREF fallback) {
  const SIZE size = BitmapSize(bitmap);
  // Valid coordinates run from 0 to size minus 1, so x equal to the width already gives the
  // fallback.
  if (bitmap == nullptr || x < 0 || y < 0 || x >= size.cx || y >= size.cy) return fallback;
  CMemoryDC source;
  CDCSelection selection(source, bitmap);
  if (!selection.Succeeded()) return fallback;
  const COLORREF pixel = ::GetPixel(source, x, y);
  // CLR_INVALID reports a failed read and must not be passed on as a colour.
  return pixel == CLR_INVALID ? fallback : pixel;
}

bool DrawBitmapPartKeyed(HDC dc, HBITMAP bitmap, const core::BlitRects& blit, COLORREF key) {
  if (dc == nullptr) return false;
  const BitmapSource source(bitmap, blit);
  if (!source.Blit()) return false;
  const core::SkinRect& d = source.Blit()->dest;
  const core::SkinRect& s = source.Blit()->source;
  StretchTransparentBlt(dc, d.left, d.top, Width(d), Height(d), source.DC(), s.left, s.top, Width(s), Height(s), key);
  return true;
}

void ClipToControlRegion(HDC dc, HRGN region) {
  if (dc == nullptr || region == nullptr) return;
  // CombineRgn needs an existing region to write to. The copy is what gets shifted below, so the
  // caller's region stays where it is: with a viewport origin of (40, 10), columns 0 to 100 become
  // 40 to 140.
  CRgn clip(::CreateRectRgn(0, 0, 0, 0));
  if (clip.IsNull() || ::CombineRgn(clip, region, nullptr, RGN_COPY) == ERROR) return;
  // Clip regions are in device units; a DC that prints the control into a
  // larger picture has its viewport moved to the control.
  POINT origin = {0, 0};
  ::GetViewportOrgEx(dc, &origin);
  ::OffsetRgn(clip, origin.x, origin.y);
  ::ExtSelectClipRgn(dc, clip, RGN_AND);
}

CBitmap CopyBitmapInside(HBITMAP bitmap, const RECT& part) {
  const SIZE size = BitmapSize(bitmap);
  // The copy can be smaller than part: columns 50 to 150 of a bitmap 100 wide give a copy 50 wide.
  const std::optional<core::SkinRect> inside = core::ClipRectToBitmap(ToSkinRect(part), size.cx, size.cy);
  if (!inside) return CBitmap();
  const RECT rect = ToRect(*inside);
  CClientDC screen(nullptr);
  CBitmap copy;
  if (!CopyBitmapPart(screen, &copy, bitmap, &rect)) return CBitmap();
  return copy;
}

bool TakeSkinBackground(CWnd& control, CBitmap* background, HBITMAP bitmap, const RECT& part) {
  CBitmap copy;
  bool copied = false;
  {
    // The inner block gives the DC back before the control's style changes.
    CClientDC dc(control);
    copied = CopyBitmapPart(dc, &copy, bitmap, &part);
  }
  if (copied) *background = std::move(copy);
  // This happens even when the copy failed. SWP_FRAMECHANGED makes Windows recompute the frame;
  // without it the removed border would keep its space.
  control.ModifyStyle(WS_BORDER | WS_TABSTOP, 0, SWP_FRAMECHANGED);
  return copied;
}

}  // namespace nsSkin
