/*
 * Shows a position as a filled part of a bar, with an optional limit part and thumb, and lets the
 * user seek with the mouse. The painting and mouse code both take their geometry from BarState, so
 * what is drawn and what a click means follow the same numbers. A press starts a drag and decides
 * in m_accepted whether it may seek; moves and the release then set the position. Paint also
 * records where the thumb was drawn, which the next press tests against.
 */
#include "BitmapProgress.h"

#include <algorithm>
#include <optional>

#include "AccessibleObject.h"
#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "MessagePoint.h"
#include "PictureFiles.h"
#include "ScaledPictures.h"

namespace nsSkin {

// ---- operations

void CBitmapProgress::SetPosition(std::uint32_t value) {
  // During a drag the mouse owns the position, so values set from the program are dropped, not
  // queued.
  if (m_dragging || value == m_position) return;
  if (core::ProgressHasLimit(m_limit) && value > m_limit) return;
  // Above the maximum a value is cut, above a limit it is refused: with a maximum of 100 and no
  // limit, 130 becomes 100, but with a limit of 60 in force, 70 changes nothing.
  m_position = std::min(value, m_maximum);
  m_accepted = true;
  Invalidate();
  NotifyAccessibleEvent(EVENT_OBJECT_VALUECHANGE, m_hWnd);
}

void CBitmapProgress::SetBarBitmaps(int left, int top, int right, int bottom, HBITMAP background, HBITMAP fill,
                                    HBITMAP limitBar) {
  const RECT rect = {left, top, right, bottom};
  // The slots run background, limit, fill, thumb, which is not the order of the parameters.
  m_stateImages = {background, limitBar, fill, nullptr};
  m_stateRects = {rect, rect, rect, RECT{0, 0, 0, 0}};
  ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
}

bool CBitmapProgress::LoadProgressImage(const std::wstring& path) {
  std::shared_ptr<const CBitmap> picture = GetCachedBitmapAt(path, m_layoutDpi);
  if (picture == nullptr) return false;
  // The cache can return the picture already in use; its composed pictures are then kept.
  if (picture != m_picture) DropComposedPictures();
  const SIZE size = picture->GetSize();
  const core::ProgressImageHalves halves = core::SplitProgressImage(size.cx, size.cy, GetClientRect().bottom);
  // The slots hold plain handles into this one picture, so m_picture has to keep it alive as long
  // as they are in use. The rectangles pick each slot's half.
  m_stateImages.fill(picture->Handle());
  m_stateRects = {ToRect(halves.background), RECT{0, 0, 0, 0}, ToRect(halves.fill), RECT{0, 0, 0, 0}};
  m_picture = std::move(picture);
  return true;
}

// ---- painting

core::ProgressState CBitmapProgress::BarState() const {
  const RECT client = GetClientRect();
  core::ProgressState bar;
  bar.width = client.right;
  bar.height = client.bottom;
  bar.horizontal = m_horizontal;
  bar.position = m_position;
  bar.limit = m_limit;
  bar.maximum = m_maximum;
  return bar;
}

void CBitmapProgress::Paint(HDC dc) {
  CSavedDCState state(dc);
  if (!m_regionCopy.IsNull()) ClipToControlRegion(dc, m_regionCopy);
  const core::ProgressState bar = BarState();
  const core::SkinRect whole = core::RectAt(0, 0, bar.width, bar.height);
  // A bar stretched with its window shows each picture grown at its middle,
  // the filled and limit parts cut from it where they end.
  const auto draw = [&](int slot, const std::optional<core::BlitRects>& part) {
    if (!part) return;
    if (m_picturesGrow) {
      // The picture is always grown to the whole bar and only clipped to the part, so its pattern
      // stays still while the position moves.
      DrawBitmapGrown(dc, m_stateImages[slot], {whole, ToSkinRect(m_stateRects[slot])}, &part->dest);
    } else {
      DrawBitmapPart(dc, m_stateImages[slot], *part);
    }
  };
  draw(kBackgroundSlot, core::BlitRects{whole, ToSkinRect(m_stateRects[kBackgroundSlot])});
  draw(kLimitSlot, core::ProgressLimitBlit(bar, ToSkinRect(m_stateRects[kLimitSlot])));
  draw(kFillSlot, core::ProgressFillBlit(bar, ToSkinRect(m_stateRects[kFillSlot])));
  if (m_stateImages[kThumbSlot] != nullptr && IsWindowEnabled()) {
    const core::BlitRects thumb = core::ProgressThumbBlit(bar, ToSkinRect(m_stateRects[kThumbSlot]));
    DrawBitmapPartKeyed(dc, m_stateImages[kThumbSlot], thumb, kThumbKey);
    m_thumbRect = ToRect(thumb.dest);
  }
  if (m_captionOn) DrawCaption(dc, 0, 0, bar.width, bar.height, m_textColours[kNormalText], m_textFormat);
  m_focusCue.DrawIfShown(dc, m_hWnd, RECT{0, 0, bar.width, bar.height}, m_regionCopy);
}

// ---- seeking

LRESULT CBitmapProgress::OnLButtonDown(UINT, WPARAM, LPARAM lParam, BOOL&) {
  if (!m_seekable) return 0;
  // Remembered so that a mouse message at the same point, which Windows can send without movement,
  // does not count as a drag.
  const POINT point = m_lastPoint = PointFromPacked(lParam);
  std::int64_t value = core::ProgressPressValue(BarState(), point.x, point.y);
  // Pressing the thumb stands for the current position, not the value under the pointer, so
  // grabbing it off-centre near the limit is not refused.
  if (!::IsRectEmpty(&m_thumbRect) && ::PtInRect(&m_thumbRect, point)) value = m_position;
  // With a limit of 60 in force, a press at 80 is not accepted, and the moves and release that
  // follow leave the position alone.
  m_accepted = !(core::ProgressHasLimit(m_limit) && value > m_limit);
  m_dragging = true;
  Invalidate();
  return 0;
}

LRESULT CBitmapProgress::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT result = CBitmapBtn::OnMouseMove(message, wParam, lParam, handled);
  const POINT point = PointFromPacked(lParam);
  m_moved = point.x != m_lastPoint.x || point.y != m_lastPoint.y;
  m_lastPoint = point;
  if (!m_seekable || !m_dragging || !m_accepted || !m_moved) return result;
  m_position = core::ProgressSeekValue(BarState(), point.x, point.y);
  m_accepted = true;
  Invalidate();
  return result;
}

LRESULT CBitmapProgress::OnLButtonUp(UINT, WPARAM, LPARAM lParam, BOOL&) {
  if (!m_seekable) return 0;
  m_dragging = false;
  if (m_accepted) {
    const POINT point = PointFromPacked(lParam);
    // Sets the position from the release point even without a move, so a plain click seeks too.
    m_position = core::ProgressSeekValue(BarState(), point.x, point.y);
    Invalidate();
  }
  return 0;
}

}  // namespace nsSkin
