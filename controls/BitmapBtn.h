// CBitmapBtn: the owner-drawn push button of the skin engine and the base of
// every bitmap-drawn control that is a button window underneath (labels,
// progress bars, combo boxes). It draws one of four state images (normal,
// hover, pressed, disabled), cross-fades between them when the state changes,
// and draws its caption with a colour per state, an optional shadow and text
// offsets per state, clipped to its window region.
//
// Creators give the window the owner-draw style (BS_OWNERDRAW). The state
// images are borrowed: they belong to the dialog, the skin tables or the
// bitmap cache and must outlive the button.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "Button.h"
#include "ButtonFade.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "SkinFonts.h"

namespace nsSkin {

class CBitmapBtn : public CButton {
 public:
  // Text colours, indexed by state, then the shadow.
  enum TextColour { kNormalText = 0, kHoverText, kPressedText, kDisabledText, kShadowText, kTextColourCount };
  static constexpr UINT kFadeTimer = 0;
  static constexpr UINT kDefaultTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

  CBitmapBtn();

  // ---- attributes
  int GetState() const { return m_state; }
  int GetPreviousState() const { return m_previousState; }
  bool IsAnimating() const { return m_animating; }
  bool GetChecked() const { return m_checked; }
  bool IsLatched() const { return m_latched; }
  HBITMAP GetStateImage(int state) const { return m_stateImages[state]; }
  const RECT& GetStateRect(int state) const { return m_stateRects[state]; }
  const SkinFontKey& GetFontKey() const { return m_fontKey; }

  // ---- operations
  // Every state takes bitmap, each its own rectangle (only left and top
  // place the picture; the fade uses the whole rectangle).
  void SetStateImages(HBITMAP bitmap, const RECT& normal, const RECT& hover, const RECT& pressed, const RECT& disabled);
  // Each state its own bitmap, all with the rectangle (left, top, right, bottom).
  void SetStateBitmaps(int left, int top, int right, int bottom, HBITMAP normal, HBITMAP hover, HBITMAP pressed,
                       HBITMAP disabled);
  // The four frames of a strip picture (through the bitmap cache); false and
  // nothing changed when the file cannot be loaded.
  bool LoadImageStrip(const std::wstring& path);
  // The same picture, every state showing frame (0-3).
  bool LoadImageStripFrame(const std::wstring& path, int frame);
  // Keeps a copy for clipping the drawing and gives the region to the window.
  void SetWindowRegion(CRgn region, BOOL redraw);
  void SetChecked(BOOL checked);
  // The image follows the check mark instead of the mouse, without fades.
  void SetLatched(BOOL latched) { m_latched = latched != FALSE; }
  void SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF disabled, COLORREF shadow);
  void SetTextFormat(UINT format) { m_textFormat = format; }
  void SetTextMargins(const RECT& margins) { m_textMargins = margins; }
  void SetStateTextOffsets(const RECT& hover, const RECT& pressed);
  void SetShadow(BOOL on) { m_shadowOn = on != FALSE; }
  void SetShadowOffset(POINT offset) { m_shadowOffset = offset; }
  void SetFadeEnabled(BOOL on) { m_fadeOn = on != FALSE; }
  void SetCaptionEnabled(BOOL on) { m_captionOn = on != FALSE; }
  void SetSkinCursorEnabled(BOOL on) { m_skinCursorOn = on != FALSE; }
  void SetFontKey(const SkinFontKey& key) { m_fontKey = key; }
  void SetFontFromLogFont(const LOGFONTW& font) { m_fontKey = SkinFontKeyFromLogFont(font); }
  // A height in pixels and a face (none: empty, the base font's face); weight,
  // italic and underline stay.
  void SetFontSize(int height, const wchar_t* face = nullptr);

  // ---- overridables
  // Draws the window text in rectangle (left, top, right, bottom); nothing
  // for an empty text.
  virtual void DrawCaption(HDC dc, int left, int top, int right, int bottom, COLORREF colour, UINT format);
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // Visual styles off, no tab stop.
  void PreSubclassWindow() override;

  BEGIN_MSG_MAP(CBitmapBtn)
    MESSAGE_HANDLER(WM_KILLFOCUS, OnKillFocus)
    MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
    MESSAGE_HANDLER(WM_CAPTURECHANGED, OnCaptureChanged)
    MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
    MESSAGE_HANDLER(WM_SETCURSOR, OnSetCursor)
    MESSAGE_HANDLER(WM_TIMER, OnTimer)
    MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
    MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
    MESSAGE_HANDLER(WM_ENABLE, OnEnable)
    CHAIN_MSG_MAP(CButton)
  END_MSG_MAP()

 protected:
  // A fade from the previous state's image to the current one's, unless
  // latched or fades are off.
  void StartFade();
  void RepaintNow();
  // Copies a client-sized block of the state's image, from its rectangle's
  // top-left, to the origin of dc.
  void DrawStateImage(HDC dc, int slot);
  // The text rectangle of the current state: margins and state offsets.
  RECT CaptionRect() const;

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  LRESULT OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEnable(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  // ---- members, in the order the skin engine describes them
  bool m_checked = false;
  bool m_latched = false;
  CRgn m_regionCopy;  // of the window region, for clipping
  bool m_captionOn = true;
  bool m_skinCursorOn = true;
  std::array<HBITMAP, core::kButtonStateCount> m_stateImages{};  // borrowed
  std::array<RECT, core::kButtonStateCount> m_stateRects{};
  SkinFontKey m_fontKey;
  std::array<COLORREF, kTextColourCount> m_textColours{};
  bool m_shadowOn = false;
  UINT m_textFormat = kDefaultTextFormat;
  RECT m_textMargins = {};
  RECT m_hoverTextOffsets = {};
  RECT m_pressedTextOffsets = {};
  bool m_animating = false;
  bool m_fadeOn = false;
  int m_fadeCounter = 0;
  int m_state = core::kButtonNormal;
  int m_previousState = core::kButtonNormal;
  POINT m_shadowOffset = {0, 0};

 private:
  bool LoadStrip(const std::wstring& path, int onlyFrame);
  void StopFade();
};

}  // namespace nsSkin
