// CBitmapSlider: a track bar drawn entirely from bitmaps: a track image, a
// filled-track image up to the position, an optional marked range between
// marks A and B (an A-B repeat range) and a thumb with four state images
// (pure blue is transparent). Range and position are the track bar's own.
// It reports drags to its parent as scroll messages: thumb-track steps while
// dragging, end-of-scroll on release. The images are copies it owns.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

#include "FocusCue.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "PaintedControl.h"
#include "SliderCtrl.h"
#include "SliderGeometry.h"

namespace nsSkin {

class CBitmapSlider : public CSliderCtrl, public CPaintedControlT<CBitmapSlider> {
 public:
  enum ThumbImage { kThumbNormal = 0, kThumbPressed, kThumbHover, kThumbDisabled, kThumbImageCount };
  static constexpr COLORREF kThumbKey = RGB(0, 0, 255);

  // ---- attributes
  std::uint8_t GetMarkA() const { return m_markA; }
  std::uint8_t GetMarkB() const { return m_markB; }
  bool IsDragging() const { return m_dragging; }
  bool IsHovering() const { return m_hover; }
  const core::SliderTrack& GetTrackEnds() const { return m_ends; }
  SIZE GetThumbSize() const { return m_thumbs[kThumbNormal].GetSize(); }
  // The thumb's rectangle at the current position.
  RECT GetThumbRect() const;
  // The keyboard focus cue (off unless the dialog has keyboard access).
  CFocusCue& FocusCue() { return m_focusCue; }
  // The size of the picture the last paint composed off screen (0 x 0 when
  // it drew straight on): no more than its DC could show.
  SIZE GetLastComposedSize() const { return m_lastComposed; }

  // ---- operations
  // Creates the track bar; until images are given both track ends lie at the
  // centre of the window rectangle (screen coordinates).
  BOOL Create(DWORD style, const RECT& rect, HWND parent, UINT id) override;
  // The track: a copy of part of the dialog's background. Each thumb: a copy
  // of its top-left pixels one column and one row smaller than the normal
  // thumb. Computes the track ends.
  void SetSliderImages(HBITMAP background, const RECT& part, HBITMAP normal, HBITMAP pressed, HBITMAP hover,
                       HBITMAP disabled);
  // Copies of part of each bitmap replace the track, filled-track and range images.
  void SetTrackImages(const RECT& part, HBITMAP track, HBITMAP filled, HBITMAP range);
  // A value outside the range is packed: mark A in bits 24-31, mark B in
  // 16-23, the position in 0-15. 0 clears the marks; any other value inside
  // the range is the position.
  void SetPosition(int value);
  // The track pictures are drawn for the skin rectangle and grow or shrink at
  // their middle to the window's size: a slider stretched with its window.
  void SetPicturesGrowAtMiddle(bool on) { m_picturesGrow = on; }
  bool PicturesGrowAtMiddle() const { return m_picturesGrow; }

  BEGIN_MSG_MAP(CBitmapSlider)
  CHAIN_MSG_MAP(CPaintedControlT<CBitmapSlider>)
  MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_CAPTURECHANGED, OnCaptureChanged)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(WM_SETCURSOR, OnSetCursor)
  MESSAGE_HANDLER(WM_SETFOCUS, OnFocusChange)
  MESSAGE_HANDLER(WM_KILLFOCUS, OnFocusChange)
  MESSAGE_HANDLER(WM_UPDATEUISTATE, OnUiState)
  MESSAGE_HANDLER(WM_QUERYUISTATE, OnUiState)
  END_MSG_MAP()

 protected:
  bool IsVertical() const { return (GetStyle() & TBS_VERT) != 0; }
  core::SliderRange Range() const { return {GetRangeMin(), GetRangeMax()}; }
  friend class CPaintedControlT<CBitmapSlider>;
  void ComputeTrackEnds();
  void Paint(HDC dc);
  // Track, fill, marked range and thumb onto dc, in client coordinates.
  void DrawSlider(HDC dc, const RECT& client);
  void DrawThumb(HDC dc);
  void CaptureMouse();
  void ReleaseMouse();
  // WM_HSCROLL or WM_VSCROLL to the parent with code and the position.
  void SendScroll(WORD code);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnFocusChange(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnUiState(UINT message, WPARAM wParam, LPARAM, BOOL& handled) {
    return m_focusCue.HandleUiState(m_hWnd, message, wParam, handled);
  }

  // ---- members, in the order the skin engine describes them
  CBitmap m_track;
  CBitmap m_filledTrack;
  CBitmap m_range;
  std::array<CBitmap, kThumbImageCount> m_thumbs;
  POINT m_pressPoint = {0, 0};
  POINT m_lastPoint = {0, 0};  // of the press or the last move
  bool m_moved = false;        // the last move moved: a still cursor also gets moves
  int m_positionAtPress = 0;
  core::SliderTrack m_ends;
  bool m_dragging = false;
  bool m_hover = false;
  bool m_captured = false;
  std::uint8_t m_markA = 0;
  std::uint8_t m_markB = 0;
  bool m_picturesGrow = false;
  CFocusCue m_focusCue;
  SIZE m_lastComposed = {0, 0};
};

}  // namespace nsSkin
