#include "BitmapBtn.h"

#include <optional>

#include "BitmapDrawing.h"
#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "FadeStep.h"
#include "ImageStrip.h"
#include "MessagePoint.h"
#include "PictureFiles.h"
#include "SkinCursor.h"

namespace nsSkin {

namespace {

using SetWindowThemeFunction = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

// Resolved once: the system may lack the visual-styles library.
SetWindowThemeFunction SetWindowThemeEntry() {
  static const SetWindowThemeFunction entry = [] {
    HMODULE library = ::LoadLibraryW(L"UxTheme.dll");  // kept loaded for the process
    if (library == nullptr) return SetWindowThemeFunction();
    return reinterpret_cast<SetWindowThemeFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library, "SetWindowTheme")));
  }();
  return entry;
}

void Inset(RECT& rect, const RECT& by) {
  rect.left += by.left;
  rect.top += by.top;
  rect.right -= by.right;
  rect.bottom -= by.bottom;
}

}  // namespace

CBitmapBtn::CBitmapBtn() {
  m_textColours[kNormalText] = ::GetSysColor(COLOR_BTNTEXT);
  m_textColours[kHoverText] = ::GetSysColor(COLOR_BTNTEXT);
  m_textColours[kPressedText] = ::GetSysColor(COLOR_BTNTEXT);
  m_textColours[kDisabledText] = ::GetSysColor(COLOR_GRAYTEXT);
  m_textColours[kShadowText] = ::GetSysColor(COLOR_BTNHIGHLIGHT);
}

// ---- operations

void CBitmapBtn::SetStateImages(HBITMAP bitmap, const RECT& normal, const RECT& hover, const RECT& pressed,
                                const RECT& disabled) {
  m_stateImages.fill(bitmap);
  m_stateRects = {normal, hover, pressed, disabled};
  ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
}

void CBitmapBtn::SetStateBitmaps(int left, int top, int right, int bottom, HBITMAP normal, HBITMAP hover,
                                 HBITMAP pressed, HBITMAP disabled) {
  m_stateImages = {normal, hover, pressed, disabled};
  m_stateRects.fill(RECT{left, top, right, bottom});
  ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
}

bool CBitmapBtn::LoadImageStrip(const std::wstring& path) { return LoadStrip(path, -1); }

bool CBitmapBtn::LoadImageStripFrame(const std::wstring& path, int frame) {
  if (frame < 0 || frame >= core::kImageStripFrames) return false;
  return LoadStrip(path, frame);
}

bool CBitmapBtn::LoadStrip(const std::wstring& path, int onlyFrame) {
  const CBitmap* strip = GetCachedBitmap(path);
  if (strip == nullptr) return false;
  const SIZE size = strip->GetSize();
  const RECT client = GetClientRect();
  m_stateImages.fill(strip->Handle());
  for (int state = 0; state < core::kButtonStateCount; ++state) {
    const int frame = onlyFrame >= 0 ? onlyFrame : state;
    m_stateRects[state] = ToRect(core::ImageStripFrame(size.cx, size.cy, client.right, client.bottom, frame));
  }
  Invalidate();
  return true;
}

void CBitmapBtn::SetWindowRegion(CRgn region, BOOL redraw) {
  m_regionCopy.DeleteObject();
  if (!region.IsNull()) {
    CRgn copy(::CreateRectRgn(0, 0, 0, 0));
    if (::CombineRgn(copy, region, nullptr, RGN_COPY) != ERROR) m_regionCopy = std::move(copy);
  }
  SetWindowRgn(std::move(region), redraw);
}

void CBitmapBtn::SetChecked(BOOL checked) {
  const bool check = checked != FALSE;
  if (check == m_checked) return;
  m_animating = false;  // a running fade timer goes on, to no effect
  if (check) {
    m_previousState = m_state;
    m_state = core::kButtonPressed;
  } else {
    m_previousState = core::kButtonNormal;
    m_state = core::kButtonNormal;
  }
  m_checked = check;
  RepaintNow();
}

void CBitmapBtn::SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF disabled, COLORREF shadow) {
  m_textColours = {normal, hover, pressed, disabled, shadow};
}

void CBitmapBtn::SetStateTextOffsets(const RECT& hover, const RECT& pressed) {
  m_hoverTextOffsets = hover;
  m_pressedTextOffsets = pressed;
}

void CBitmapBtn::SetFontSize(int height, const wchar_t* face) {
  m_fontKey = core::ResizedSkinFontKey(m_fontKey, FontHeightToPoints(height), face != nullptr ? face : L"");
}

// ---- drawing

void CBitmapBtn::PreSubclassWindow() {
  if (const SetWindowThemeFunction setTheme = SetWindowThemeEntry()) setTheme(m_hWnd, L"", L"");
  ModifyStyle(WS_TABSTOP, 0);
}

void CBitmapBtn::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  // Saving the DC costs a round trip on some systems: only for the clip.
  std::optional<CSavedDCState> clipped;
  if (!m_regionCopy.IsNull()) {
    clipped.emplace(dc);
    ClipToControlRegion(dc, m_regionCopy);
  }
  if (item->itemState & ODS_DISABLED) m_state = core::kButtonDisabled;
  if (!m_animating) DrawStateImage(dc, core::DrawnImageSlot(m_state, m_latched, m_checked));
  if (m_captionOn) {
    const RECT text = CaptionRect();
    DrawCaption(dc, text.left, text.top, text.right, text.bottom, m_textColours[m_state], m_textFormat);
  }
}

void CBitmapBtn::DrawStateImage(HDC dc, int slot) {
  const RECT& from = m_stateRects[slot];
  if (::IsRectEmpty(&from)) return;  // no picture for this state
  const RECT client = GetClientRect();
  DrawBitmapPart(dc, m_stateImages[slot],
                 {core::RectAt(0, 0, client.right, client.bottom),
                  core::RectAt(from.left, from.top, client.right, client.bottom)});
}

RECT CBitmapBtn::CaptionRect() const {
  RECT rect = GetClientRect();
  Inset(rect, m_textMargins);
  if (m_state == core::kButtonHover) Inset(rect, m_hoverTextOffsets);
  if (m_state == core::kButtonPressed) Inset(rect, m_pressedTextOffsets);
  return rect;
}

void CBitmapBtn::DrawCaption(HDC dc, int left, int top, int right, int bottom, COLORREF colour, UINT format) {
  const std::wstring text = GetWindowText();
  if (text.empty()) return;
  CSavedDCState state(dc);
  ::SetBkMode(dc, TRANSPARENT);
  if (const CFont* font = GetSkinFont(m_fontKey)) ::SelectObject(dc, font->Handle());
  if (m_shadowOn && IsWindowEnabled()) {
    RECT shadow = {left + m_shadowOffset.x, top + m_shadowOffset.y, right + m_shadowOffset.x,
                   bottom + m_shadowOffset.y};
    ::SetTextColor(dc, m_textColours[kShadowText]);
    ::DrawTextW(dc, text.c_str(), -1, &shadow, format);
  }
  RECT rect = {left, top, right, bottom};
  ::SetTextColor(dc, colour);
  ::DrawTextW(dc, text.c_str(), -1, &rect, format);
}

void CBitmapBtn::RepaintNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

// ---- fade

void CBitmapBtn::StartFade() {
  if (m_latched || !m_fadeOn) return;
  m_animating = true;
  KillTimer(kFadeTimer);
  m_fadeCounter = 0;
  SetTimer(kFadeTimer, core::kFadeTimerPeriodMs);
}

void CBitmapBtn::StopFade() {
  KillTimer(kFadeTimer);
  m_fadeCounter = 0;
  m_animating = false;
}

LRESULT CBitmapBtn::OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  m_animating = true;
  // The last blended frame stays until the next repaint.
  if (m_fadeCounter > core::kFadeCounterLast) {
    StopFade();
    return 0;
  }
  const std::optional<core::FadeImages> images = core::FadeImagesFor(m_state, m_previousState);
  if (!images) {
    StopFade();
    return 0;
  }
  // Each image's rectangle, kept inside its bitmap; an image without one draws nothing.
  const auto part = [this](int slot) {
    const SIZE size = BitmapSize(m_stateImages[slot]);
    const auto inside = core::ClipRectToBitmap(ToSkinRect(m_stateRects[slot]), size.cx, size.cy);
    return inside ? ToRect(*inside) : RECT{0, 0, 0, 0};
  };
  {
    CClientDC dc(m_hWnd);
    // A button's DC may be its parent's (CS_PARENTDC): the frame is kept on
    // the button, and inside its region.
    const RECT client = GetClientRect();
    CRgn clip(::CreateRectRgnIndirect(&client));
    if (!m_regionCopy.IsNull()) ::CombineRgn(clip, clip, m_regionCopy, RGN_AND);
    AlphaFadeStep(dc, m_stateImages[images->from], part(images->from), m_stateImages[images->to], part(images->to),
                  static_cast<BYTE>(m_fadeCounter & 0xFF), clip);
  }
  m_fadeCounter += core::kFadeCounterStep;
  return DefWindowProc(message, wParam, lParam);
}

// ---- state machine

LRESULT CBitmapBtn::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  const bool leftHeld = (wParam & MK_LBUTTON) != 0;
  if ((leftHeld && m_state != core::kButtonHover) || m_checked) return result;
  const bool hasOwnerOrParent = ::GetWindow(m_hWnd, GW_OWNER) != nullptr || GetParent() != nullptr;
  if (::GetCapture() != m_hWnd && ::GetActiveWindow() != nullptr && hasOwnerOrParent) {
    if (m_previousState == core::kButtonHover) m_previousState = core::kButtonNormal;
    m_state = core::kButtonHover;
    SetCapture();
    StartFade();
    RepaintNow();
    return result;
  }
  const HWND under = ::WindowFromPoint(PointFromPacked(::GetMessagePos()));
  if (under == nullptr || under == m_hWnd) return result;
  if (m_state == core::kButtonHover) {
    m_previousState = core::kButtonHover;
    m_state = core::kButtonNormal;
    StartFade();
    Invalidate();
  }
  if (!leftHeld) {
    m_previousState = core::kButtonHover;
    m_state = core::kButtonNormal;
    StartFade();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  return result;
}

LRESULT CBitmapBtn::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (m_state == core::kButtonHover) {
    m_previousState = core::kButtonHover;
    m_state = core::kButtonPressed;
    StartFade();
    Invalidate();
  }
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CBitmapBtn::OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  if (m_state == core::kButtonPressed && !m_checked) {
    m_previousState = core::kButtonPressed;
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    if (::WindowFromPoint(cursor) != m_hWnd) {
      m_state = core::kButtonNormal;
      m_previousState = core::kButtonNormal;
    } else {
      m_state = core::kButtonHover;
    }
    StartFade();
    Invalidate();
  }
  return result;
}

LRESULT CBitmapBtn::OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  if (!m_latched) {
    m_previousState = m_state;
    m_state = core::kButtonNormal;
    // The timer too: its next tick would fade from the pressed image, as after
    // a press released outside (both states normal), on a button not pressed.
    StopFade();
  }
  Invalidate();
  return result;
}

LRESULT CBitmapBtn::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (m_state == core::kButtonHover) {
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    RepaintNow();
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CBitmapBtn::OnEnable(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  if (wParam) {
    m_state = m_latched ? core::kButtonPressed : core::kButtonNormal;
  } else {
    m_animating = false;
    m_state = core::kButtonDisabled;
  }
  handled = FALSE;
  return 0;
}

LRESULT CBitmapBtn::OnSetCursor(UINT, WPARAM, LPARAM, BOOL&) {
  const HCURSOR cursor = GetSkinCursor();
  if (cursor != nullptr && m_skinCursorOn) ::SetCursor(cursor);
  return TRUE;
}

}  // namespace nsSkin
