// CBitmapProgress: a progress bar drawn from bitmaps that the user can also
// click and drag to seek (a media position bar). It reuses the four image
// slots of CBitmapBtn: 0 background (stretched over the bar), 1 limit bar
// (how far the user may seek), 2 fill (up to the position), 3 optional thumb
// (black is transparent). Position, limit and maximum are unsigned; a limit
// of 0 or 0xFFFF limits nothing. The images are borrowed.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BitmapBtn.h"
#include "MessageMap.h"
#include "PaintedControl.h"
#include "ProgressGeometry.h"

namespace nsSkin {

class CBitmapProgress : public CBitmapBtn, public CPaintedControlT<CBitmapProgress> {
 public:
  // Image slots.
  enum Slot { kBackgroundSlot = 0, kLimitSlot = 1, kFillSlot = 2, kThumbSlot = 3 };
  static constexpr COLORREF kThumbKey = RGB(0, 0, 0);

  // ---- attributes
  std::uint32_t GetPosition() const { return m_position; }
  std::uint32_t GetLimit() const { return m_limit; }
  std::uint32_t GetRangeMax() const { return m_maximum; }
  bool IsHorizontal() const { return m_horizontal; }
  bool IsDragging() const { return m_dragging; }
  bool IsAccepted() const { return m_accepted; }
  bool IsSeekable() const { return m_seekable; }
  bool NotifiesWhileDragging() const { return m_notifyWhileDragging; }
  const RECT& GetThumbRect() const { return m_thumbRect; }

  // ---- operations
  // Ignored while dragging, for the current position and beyond a set limit;
  // otherwise the position (at most the maximum) is taken and repainted.
  void SetPosition(std::uint32_t value);
  void SetLimit(std::uint32_t limit) { m_limit = limit; }
  void SetRangeMax(std::uint32_t maximum) { m_maximum = maximum; }
  void SetNotifyWhileDragging(BOOL notify) { m_notifyWhileDragging = notify != FALSE; }
  void SetHorizontal(BOOL horizontal) { m_horizontal = horizontal != FALSE; }
  void SetSeekable(BOOL seekable) { m_seekable = seekable != FALSE; }
  // Background, fill and limit-bar bitmaps, all at the rectangle; no thumb.
  void SetBarBitmaps(int left, int top, int right, int bottom, HBITMAP background, HBITMAP fill, HBITMAP limitBar);
  // A picture (through the bitmap cache) of background and fill halves; false
  // and nothing changed when the file cannot be loaded. No repaint.
  bool LoadProgressImage(const std::wstring& path);

  // ---- overridables
  // The button's own repaints (focus, press) draw the bar too.
  void DrawItem(LPDRAWITEMSTRUCT item) override { Paint(item->hDC); }

  BEGIN_MSG_MAP(CBitmapProgress)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  CHAIN_MSG_MAP(CPaintedControlT<CBitmapProgress>)
  MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  CHAIN_MSG_MAP(CBitmapBtn)
  END_MSG_MAP()

 protected:
  friend class CPaintedControlT<CBitmapProgress>;
  core::ProgressState BarState() const;
  void Paint(HDC dc);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 1; }
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  // ---- members, in the order the skin engine describes them
  bool m_horizontal = false;
  std::uint32_t m_position = 0;
  std::uint32_t m_limit = 0;
  RECT m_thumbRect = {};  // where the thumb was last drawn
  bool m_seekable = true;
  std::uint32_t m_maximum = 100;
  bool m_dragging = false;
  bool m_accepted = true;  // the current press may change the position
  bool m_notifyWhileDragging = true;
  POINT m_lastPoint = {};  // of the press or the last move
  bool m_moved = false;    // the last move moved: a still cursor also gets moves
  // The shared picture of the extension section, held while the bar may draw with it.
  std::shared_ptr<const CBitmap> m_picture;
};

}  // namespace nsSkin
