// CAnimatedLabel: a text label drawn on a piece of a skin bitmap. A text wider
// than the label scrolls sideways one character at a time (a marquee) on
// timer 1. The label uses its own font and only the normal text colour of
// CBitmapBtn; the background bitmap is borrowed.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "BitmapBtn.h"
#include "LabelMarquee.h"
#include "MessageMap.h"

namespace nsSkin {

class CAnimatedLabel : public CBitmapBtn {
 public:
  static constexpr UINT kMarqueeTimer = 1;

  // ---- attributes
  const std::wstring& GetText() const { return m_text; }
  std::size_t GetScrollPosition() const { return m_scroll; }
  int GetVisibleCount() const { return m_visibleCount; }
  bool IsMarqueeRunning() const { return m_marqueeRunning; }
  bool IsMarqueeOn() const { return m_marqueeOn; }
  const SkinFontKey& GetLabelFont() const { return m_labelFont; }

  // ---- operations
  // Window text and label text; the marquee starts again from the front.
  void SetText(const std::wstring& text);
  // The label draws itself from bitmap, starting at source's top-left.
  void SetBackground(const RECT& source, HBITMAP bitmap);
  // Off stops a running marquee at its next step; on takes effect at the next SetText.
  void SetMarquee(BOOL on) { m_marqueeOn = on != FALSE; }
  void SetLabelFont(const SkinFontKey& key) { m_labelFont = key; }

  // ---- overridables
  // A still label is composed once (background and text) and copied; a
  // running marquee is drawn straight on, as every step changes it.
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  std::size_t ComposedPictureBytes() const override;
  void DropComposedPictures() override;

  BEGIN_MSG_MAP(CAnimatedLabel)
  MESSAGE_HANDLER(WM_TIMER, OnTimer)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(WM_SIZE, OnSize)
  CHAIN_MSG_MAP(CBitmapBtn)
  END_MSG_MAP()

 protected:
  // Visible count, whether the marquee runs, scroll position back to 0.
  void LayOutMarquee();
  // Selects the label font into dc: the skin font of the key, else the
  // window's own font (the one the button's paint selects).
  void SelectLabelFont(HDC dc) const;
  // Background and text of one frame, straight onto dc.
  void DrawLabel(HDC dc, const RECT& client, const core::LabelFrame& frame) const;

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  // A label stretched with its window shows as much of its text as now fits.
  LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  std::wstring m_text;
  HBITMAP m_background = nullptr;  // borrowed
  RECT m_backgroundRect = {};
  std::size_t m_scroll = 0;  // characters cut off the front
  int m_visibleCount = 0;
  bool m_marqueeOn = true;
  bool m_marqueeRunning = false;
  SkinFontKey m_labelFont;

 private:
  // What a still label's picture is made of.
  struct PictureInputs {
    HBITMAP background;
    POINT origin;
    SIZE size;
    std::wstring text;
    UINT format;
    SkinFontKey font;
    HFONT windowFont;
    COLORREF colour;
    bool operator==(const PictureInputs& o) const {
      return background == o.background && origin.x == o.origin.x && origin.y == o.origin.y && size.cx == o.size.cx &&
             size.cy == o.size.cy && text == o.text && format == o.format && font == o.font &&
             windowFont == o.windowFont && colour == o.colour;
    }
  };
  CComposedPicture m_picture;
  PictureInputs m_pictureInputs = {};
};

}  // namespace nsSkin
