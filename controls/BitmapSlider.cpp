/*
 * Draws a track bar from bitmap copies and turns mouse input into position changes and scroll
 * messages. The native control keeps range and position, and the thumb rectangle is worked out
 * from them and the track ends, for painting and hit testing alike. Presses and drags go through
 * SetPosition and then invalidate, so the new look appears with the next paint. Create must come
 * before SetSliderImages, because the ends depend on the window's size as well as on the normal
 * thumb's.
 */
#include "BitmapSlider.h"

#include <optional>

#include "AccessibleObject.h"
#include "BitmapDrawing.h"
#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "MessagePoint.h"
#include "PictureHeader.h"
#include "SkinCursor.h"

namespace nsSkin {

namespace {

core::SliderPoint ToSliderPoint(const POINT& p) { return {p.x, p.y}; }

}  // namespace

// ---- attributes

RECT CBitmapSlider::GetThumbRect() const {
  // The normal image's size counts in every state, so the rectangle does not change when the thumb
  // is pressed, hovered or disabled.
  const SIZE thumb = GetThumbSize();
  return ToRect(core::SliderThumbRect(IsVertical(), m_ends, Range(), GetPos(), thumb.cx, thumb.cy));
}

// ---- operations

BOOL CBitmapSlider::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
  if (!CSliderCtrl::Create(style, rect, parent, id)) return FALSE;
  const RECT window = GetWindowRect();
  const core::SliderPoint centre = {(window.left + window.right) / 2, (window.top + window.bottom) / 2};
  m_ends = {centre, centre};
  return TRUE;
}

void CBitmapSlider::SetSliderImages(HBITMAP background, const RECT& part, HBITMAP normal, HBITMAP pressed,
                                    HBITMAP hover, HBITMAP disabled) {
  m_track = CopyBitmapInside(background, part);
  // The images given are one column and one row larger than the thumb.
  const SIZE given = BitmapSize(normal);
  // A normal image of 21 x 31 gives a part of 20 x 30, and the other three images are cut to that
  // same part.
  const RECT thumb = {0, 0, given.cx - 1, given.cy - 1};
  const HBITMAP images[kThumbImageCount] = {normal, pressed, hover, disabled};
  for (int i = 0; i < kThumbImageCount; ++i) m_thumbs[i] = CopyBitmapInside(images[i], thumb);
  // Must follow the thumb copies, since the ends are computed from the new thumb size.
  ComputeTrackEnds();
  ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
}

void CBitmapSlider::SetTrackImages(const RECT& part, HBITMAP track, HBITMAP filled, HBITMAP range) {
  m_track = CopyBitmapInside(track, part);
  m_filledTrack = CopyBitmapInside(filled, part);
  m_range = CopyBitmapInside(range, part);
}

void CBitmapSlider::SetPosition(int value) {
  // The old values are kept for the comparisons below. With a range of 0 to 100, the value
  // 0x0A14001E lies outside it and unpacks to mark A 10, mark B 20 and position 30, while 30 alone
  // just moves the position.
  const core::SliderValue current = {GetPos(), m_markA, m_markB};
  const core::SliderValue next = core::ApplySliderValue(value, Range(), current);
  const bool marksChanged = next.markA != m_markA || next.markB != m_markB;
  m_markA = next.markA;
  m_markB = next.markB;
  SetPos(next.position);
  // The track bar repaints only when its position moves.
  if (marksChanged) Invalidate();
  // A change of the marks alone repaints but raises no accessibility event, because the value that
  // is announced is the position.
  if (next.position != current.position) NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
}

void CBitmapSlider::ComputeTrackEnds() {
  // This rectangle is in screen coordinates, so only its width and height are passed on.
  const RECT window = GetWindowRect();
  const SIZE thumb = GetThumbSize();
  m_ends =
      core::SliderTrackEnds(IsVertical(), window.right - window.left, window.bottom - window.top, thumb.cx, thumb.cy);
}

// ---- painting

void CBitmapSlider::Paint(HDC dc) {
  const RECT client = GetClientRect();
  // Reset first, so that the early returns and the direct drawing below leave 0 x 0.
  m_lastComposed = SIZE{0, 0};
  if (client.right <= 0 || client.bottom <= 0) return;
  // Only what the DC can show is composed: a skin may make a slider far
  // larger than any screen.
  RECT area = client, visible = {};
  // When the clip box cannot be had, area stays the whole client area. Otherwise it shrinks to the
  // overlap: a client 5000 wide with 0 to 1920 visible composes 1920 columns. An empty overlap
  // leaves nothing to paint.
  if (::GetClipBox(dc, &visible) != ERROR && !::IntersectRect(&area, &client, &visible)) return;
  const int width = area.right - area.left, height = area.bottom - area.top;
  // Composed off screen, so the track never shows without its thumb; a part
  // larger than any picture is drawn straight on.
  if (!core::WithinPictureLimits(width, height)) {
    DrawSlider(dc, client);
    return;
  }
  CMemoryDC canvas(dc);
  CBitmap picture(::CreateCompatibleBitmap(dc, width, height));
  if (canvas.IsNull() || picture.IsNull()) return;
  // Declared after the DC and the bitmap, so it is undone before either of them is destroyed.
  CDCSelection selection(canvas, picture);
  m_lastComposed = SIZE{width, height};
  ::SetViewportOrgEx(canvas, -area.left, -area.top, nullptr);
  // The shifted origin lets DrawSlider keep using client coordinates: with area.left at 300,
  // client column 300 lands in column 0 of the picture.
  DrawSlider(canvas, client);
  ::BitBlt(dc, area.left, area.top, width, height, canvas, area.left, area.top, SRCCOPY);
}

void CBitmapSlider::DrawSlider(HDC dc, const RECT& client) {
  const int width = client.right, height = client.bottom;
  // The one size measures all the track pictures; the filled track supplies it when there is no
  // plain track.
  const SIZE track = BitmapSize(m_track.IsNull() ? m_filledTrack.Handle() : m_track.Handle());
  const core::SliderRange range = Range();
  const core::BlitRects whole = {core::RectAt(0, 0, width, height), core::RectAt(0, 0, track.cx, track.cy)};
  // A slider stretched with its window shows each track picture grown at its
  // middle, the filled part and the marked range cut from it.
  const auto draw = [&](HBITMAP picture, const std::optional<core::BlitRects>& part) {
    if (!part) return;
    if (m_picturesGrow) {
      // The whole mapping is passed with the part only as clip, so the filled part and the marked
      // range grow exactly as the track does and stay aligned with it.
      DrawBitmapGrown(dc, picture, whole, &part->dest);
    } else {
      DrawBitmapPart(dc, picture, *part);
    }
  };
  // The order is the stacking order: each picture covers those before it, and the thumb and focus
  // cue come last.
  draw(m_track, whole);
  draw(m_filledTrack, core::SliderFilledBlit(width, height, track.cx, track.cy, range, GetPos()));
  draw(m_range, core::SliderMarkedBlit(width, height, track.cy, range, m_markA, m_markB));
  DrawThumb(dc);
  m_focusCue.DrawIfShown(dc, m_hWnd, client, nullptr);
}

void CBitmapSlider::DrawThumb(HDC dc) {
  ThumbImage image = kThumbNormal;
  // Disabled wins over a drag, and a drag over hovering. A state without an image shows no thumb,
  // as there is no fallback to the normal one.
  if (!IsWindowEnabled())
    image = kThumbDisabled;
  else if (m_dragging)
    image = kThumbPressed;
  else if (m_hover)
    image = kThumbHover;
  if (m_thumbs[image].IsNull()) return;
  const RECT thumb = GetThumbRect();
  DrawTransparentBitmap(dc, m_thumbs[image], kThumbKey, thumb.left, thumb.top);
}

LRESULT CBitmapSlider::OnEraseBackground(UINT, WPARAM wParam, LPARAM, BOOL&) {
  DrawThumb(reinterpret_cast<HDC>(wParam));
  return 0;
}

// ---- mouse

void CBitmapSlider::CaptureMouse() {
  if (::GetCapture() != m_hWnd) SetCapture();
  m_captured = true;
}

void CBitmapSlider::ReleaseMouse() {
  // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED to this window
  // before it returns.
  m_captured = false;
  // Capture held by another window is left alone.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CBitmapSlider::SendScroll(WORD code) {
  // The message carries only the low 16 bits of the position: 70000 arrives as 4464. A parent of a
  // slider with a larger range has to ask the control itself.
  const UINT message = IsVertical() ? WM_VSCROLL : WM_HSCROLL;
  ::SendMessageW(GetParent(), message, MAKEWPARAM(code, static_cast<WORD>(GetPos())), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CBitmapSlider::OnLButtonDown(UINT, WPARAM, LPARAM lParam, BOOL&) {
  m_lastPoint = m_pressPoint = PointFromPacked(lParam);
  SetFocus();
  m_dragging = false;
  m_hover = false;
  const RECT thumb = GetThumbRect();
  if (::PtInRect(&thumb, m_pressPoint)) {
    m_dragging = true;
    // A press on the thumb moves nothing; later moves are measured from this position.
    m_positionAtPress = GetPos();
  } else {
    // A press beside the thumb jumps there at once and then drags on from the new value. The
    // parent gets no scroll message until the first move or the release.
    const int value = core::SliderPointToValue(IsVertical(), m_ends, Range(), ToSliderPoint(m_pressPoint));
    SetPosition(value);
    m_dragging = true;
    m_positionAtPress = value;
  }
  CaptureMouse();
  Invalidate();
  return 0;
}

LRESULT CBitmapSlider::OnMouseMove(UINT, WPARAM, LPARAM lParam, BOOL&) {
  const POINT point = PointFromPacked(lParam);
  m_moved = point.x != m_lastPoint.x || point.y != m_lastPoint.y;
  m_lastPoint = point;
  if (m_dragging) {
    // Without this test a still cursor would send the parent repeated thumb-track messages.
    if (!m_moved) return 0;
    // Reckoned from the press rather than from the previous move, so rounding errors do not add up
    // during a long drag.
    SetPosition(core::SliderDragValue(IsVertical(), m_ends, Range(), m_positionAtPress, ToSliderPoint(m_pressPoint),
                                      ToSliderPoint(point)));
    SendScroll(TB_THUMBTRACK);
  } else {
    const RECT thumb = GetThumbRect();
    m_hover = ::PtInRect(&thumb, point) != FALSE;
    // Hovering takes the capture so that the move that leaves the thumb still arrives here, even
    // from outside the window, and can end the hover.
    if (m_hover)
      CaptureMouse();
    else
      ReleaseMouse();
  }
  Invalidate();
  return 0;
}

LRESULT CBitmapSlider::OnLButtonUp(UINT, WPARAM, LPARAM, BOOL&) {
  // The state is cleared before the capture is released and the parent told, since both run other
  // handlers at once, and these must find the drag over.
  m_dragging = false;
  m_hover = false;
  ReleaseMouse();
  SendScroll(TB_ENDTRACK);
  Invalidate();
  return 0;
}

LRESULT CBitmapSlider::OnCaptureChanged(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  // The capture has gone elsewhere already; only our note of it is left.
  if (reinterpret_cast<HWND>(lParam) != m_hWnd) m_captured = false;
  if (m_dragging) Invalidate();
  // Leaves the message unhandled, so that processing goes on after this handler.
  handled = FALSE;
  return 0;
}

LRESULT CBitmapSlider::OnFocusChange(UINT, WPARAM, LPARAM, BOOL& handled) {
  if (m_focusCue.IsEnabled()) Invalidate();
  handled = FALSE;
  return 0;
}

LRESULT CBitmapSlider::OnSetCursor(UINT, WPARAM, LPARAM, BOOL&) {
  if (const HCURSOR cursor = GetSkinCursor()) ::SetCursor(cursor);
  // TRUE ends the cursor processing, so the class cursor does not replace the skin's.
  return TRUE;
}

}  // namespace nsSkin
