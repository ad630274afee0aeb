// CBitmapBtn: the owner-drawn push button of the skin engine and the base of
// every bitmap-drawn control that is a button window underneath (labels,
// progress bars, combo boxes). It draws one of four state images (normal,
// hover, pressed, disabled), cross-fades between them when the state changes,
// and draws its caption with a colour per state, an optional shadow and text
// offsets per state, clipped to its window region.
//
// Each state's complete picture (image and caption) is composed once, when
// what it is made of changes, and painted by one copy; a fade blends the two
// composed pictures, so the caption fades with its image. A state whose image
// does not cover the button (or a button too large to compose) is drawn
// directly instead. DrawCaption overrides must draw from the caption's inputs
// only (text, font, colours, format, rectangle), as the picture is kept.
//
// Creators give the window the owner-draw style (BS_OWNERDRAW). The state
// images are borrowed: they belong to the dialog, the skin tables or the
// bitmap cache and must outlive the button.
#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "Button.h"
#include "ButtonFade.h"
#include "ComposedPicture.h"
#include "FocusCue.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "RecentPictures.h"
#include "SkinFonts.h"

namespace nsSkin {

class CBitmapBtn : public CButton {
 public:
  // Text colours, indexed by state, then the shadow.
  enum TextColour { kNormalText = 0, kHoverText, kPressedText, kDisabledText, kShadowText, kTextColourCount };
  static constexpr UINT kFadeTimer = 0;
  static constexpr UINT kDefaultTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  // Larger buttons are drawn directly: a composed picture would cost more
  // memory than it saves time (a full-HD button's picture is 8 MB).
  static constexpr long long kMaxComposedPixels = 1920LL * 1080;

  CBitmapBtn();
  ~CBitmapBtn() override;

  // ---- attributes
  int GetState() const { return m_state; }
  int GetPreviousState() const { return m_previousState; }
  bool IsAnimating() const { return m_animating; }
  bool GetChecked() const { return m_checked; }
  bool IsLatched() const { return m_latched; }
  HBITMAP GetStateImage(int state) const { return m_stateImages[state]; }
  const RECT& GetStateRect(int state) const { return m_stateRects[state]; }
  const SkinFontKey& GetFontKey() const { return m_fontKey; }
  COLORREF GetTextColor(TextColour which) const { return m_textColours[which]; }
  UINT GetTextFormat() const { return m_textFormat; }
  const RECT& GetTextMargins() const { return m_textMargins; }
  const RECT& GetHoverTextOffsets() const { return m_hoverTextOffsets; }
  const RECT& GetPressedTextOffsets() const { return m_pressedTextOffsets; }
  bool HasShadow() const { return m_shadowOn; }
  POINT GetShadowOffset() const { return m_shadowOffset; }
  bool IsFadeEnabled() const { return m_fadeOn; }
  // Pushed by the mouse or the keyboard, or latched and checked: what screen
  // readers hear as pressed.
  bool LooksPressed() const { return m_latched ? m_checked : m_state == core::kButtonPressed; }
  // The keyboard focus cue (off unless the dialog has keyboard access).
  CFocusCue& FocusCue() { return m_focusCue; }
  const CFocusCue& FocusCue() const { return m_focusCue; }
  // Bytes held by composed pictures.
  virtual std::size_t ComposedPictureBytes() const;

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
  // The DPI of the window the control is laid out for: its strip pictures
  // and fonts are made for it.
  void SetLayoutDpi(int dpi) {
    m_layoutDpi = dpi;
    m_fontKey.dpi = dpi;
  }
  int GetLayoutDpi() const { return m_layoutDpi; }
  // The state pictures are drawn for the skin rectangle and grow or shrink
  // at their middle to the window's size: a control stretched with its window.
  virtual void SetPicturesGrowAtMiddle(bool on);
  bool PicturesGrowAtMiddle() const { return m_picturesGrow; }
  void SetFontFromLogFont(const LOGFONTW& font) { m_fontKey = SkinFontKeyFromLogFont(font); }
  // A height in pixels and a face (none: empty, the base font's face); weight,
  // italic and underline stay.
  void SetFontSize(int height, const wchar_t* face = nullptr);
  // Lets go of the composed pictures (a hidden window needs none); the next
  // paint makes them again.
  virtual void DropComposedPictures();

  // ---- overridables
  // Draws the window text in rectangle (left, top, right, bottom); nothing
  // for an empty text.
  virtual void DrawCaption(HDC dc, int left, int top, int right, int bottom, COLORREF colour, UINT format);
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // Visual styles off, no tab stop.
  void PreSubclassWindow() override;

  BEGIN_MSG_MAP(CBitmapBtn)
  MESSAGE_HANDLER(WM_PAINT, OnPaint)
  MESSAGE_HANDLER(WM_PRINTCLIENT, OnPaint)
  MESSAGE_HANDLER(WM_SETTEXT, OnSetText)
  MESSAGE_HANDLER(WM_SETFONT, OnSetFont)
  MESSAGE_HANDLER(WM_SETFOCUS, OnSetFocus)
  MESSAGE_HANDLER(BM_SETSTATE, OnSetPushed)
  MESSAGE_HANDLER(WM_SHOWWINDOW, OnShowWindow)
  MESSAGE_HANDLER(WM_DESTROY, OnDestroyPictures)
  MESSAGE_HANDLER(WM_KILLFOCUS, OnKillFocus)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_CAPTURECHANGED, OnCaptureChanged)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(WM_SETCURSOR, OnSetCursor)
  MESSAGE_HANDLER(WM_TIMER, OnTimer)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
  MESSAGE_HANDLER(WM_LBUTTONDBLCLK, OnLButtonDoubleClick)
  MESSAGE_HANDLER(WM_ENABLE, OnEnable)
  MESSAGE_HANDLER(WM_UPDATEUISTATE, OnUiState)
  MESSAGE_HANDLER(WM_QUERYUISTATE, OnUiState)
  CHAIN_MSG_MAP(CButton)
  END_MSG_MAP()

 protected:
  // A fade from the previous state's image to the current one's, unless
  // latched, fades are off or the focus cue shows (a fade would blend it away).
  void StartFade();
  // The pushed look of a press from the keyboard, and its end (state hover
  // while the pointer is over the button, else normal).
  void ShowKeyPress();
  void EndKeyPress();
  // Tells screen readers when what they hear of the state changed.
  void NoteStateChange();
  void RepaintNow();
  // Copies a client-sized block of the state's image, from its rectangle's
  // top-left, to the origin of dc.
  void DrawStateImage(HDC dc, int slot);
  // The text rectangle of a state: margins and the state's offsets.
  RECT CaptionRect(int state) const;
  RECT CaptionRect(int state, const RECT& client) const;
  // What a state shows, straight onto dc: its image (as the check mark has
  // it, for a latched button), then the caption in the state's colour.
  void DrawState(HDC dc, int state);
  // The state's composed picture (kept by the button); none when the state
  // cannot be composed.
  std::shared_ptr<const CComposedPicture> ComposedPicture(int state);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetText(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetFont(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetPushed(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnShowWindow(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnDestroyPictures(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  LRESULT OnSetCursor(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // The second of two quick clicks is a press like the first (the system's
  // owner-drawn button would only report a double-click).
  LRESULT OnLButtonDoubleClick(UINT, WPARAM wParam, LPARAM lParam, BOOL&) {
    return SendMessage(WM_LBUTTONDOWN, wParam, lParam);
  }
  LRESULT OnEnable(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnUiState(UINT message, WPARAM wParam, LPARAM, BOOL& handled) {
    return m_focusCue.HandleUiState(m_hWnd, message, wParam, handled);
  }

  // ---- members, in the order the skin engine describes them
  bool m_checked = false;
  bool m_latched = false;
  CRgn m_regionCopy;  // of the window region, for clipping
  bool m_captionOn = true;
  bool m_skinCursorOn = true;
  std::array<HBITMAP, core::kButtonStateCount> m_stateImages{};  // borrowed
  // The shared strip the state images were last taken from, held while the
  // button may draw with it.
  std::shared_ptr<const CBitmap> m_strip;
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
  int m_layoutDpi = 96;
  bool m_picturesGrow = false;
  // Kept as it changes, so that a paint asks the window nothing.
  HFONT m_windowFont = nullptr;  // borrowed: the window's font
  CFocusCue m_focusCue;

 private:
  // Everything a state's picture is made of. Compared at every paint, so a
  // change of any of it (also a derived class writing the members) makes the
  // picture anew.
  struct PictureInputs {
    HBITMAP image;
    RECT imageRect;
    SIZE size;
    bool caption;
    unsigned textVersion;
    HFONT windowFont;
    SkinFontKey font;
    COLORREF colour, shadowColour;
    bool shadow;
    POINT shadowOffset;
    UINT format;
    RECT textRect;
    bool operator==(const PictureInputs& other) const;
  };

  // A running fade's two pictures held ready in DCs of their own, and a DC of
  // the window taken for the whole fade: each frame is then one blend.
  struct FadeSession;

  bool LoadStrip(const std::wstring& path, int onlyFrame);
  void StopFade();
  // Ends a running fade and shows the complete state.
  void EndFade();
  // Draws one fade frame from the composed pictures; false when they cannot be made.
  bool DrawComposedFadeFrame(int from, int to, BYTE step);
  // The frames drawn so far by the running fade, as the window shows them.
  void DrawFadeSoFar(HDC dc) const;

  core::RecentPictures<PictureInputs, std::shared_ptr<const CComposedPicture>, 3> m_pictures;
  std::unique_ptr<FadeSession> m_fade;
  unsigned m_textVersion = 0;
  bool m_hasFocus = false;
  bool m_pushed = false;
  int m_toldState = -1;  // the state screen readers were last told of
};

}  // namespace nsSkin
