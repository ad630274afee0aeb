#include "BitmapBtn.h"

#include <optional>
#include <utility>
#include <vector>

#include "BitmapDrawing.h"
#include "ButtonFadeSession.h"
#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "FadeStep.h"
#include "AccessibleObject.h"
#include "ImageStrip.h"
#include "MessagePoint.h"
#include "PictureFiles.h"
#include "ScaledPictures.h"
#include "SkinCursor.h"
#include "TextFormat.h"

namespace nsSkin {

namespace {

using SetWindowThemeFunction = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);

// Resolved once: the system may lack the visual-styles library.
SetWindowThemeFunction SetWindowThemeEntry() {
  // The static local runs its initialiser once, also with several threads, and a failed lookup is
  // remembered as null like a found one.
  static const SetWindowThemeFunction entry = [] {
    HMODULE library = ::LoadLibraryW(L"UxTheme.dll");  // kept loaded for the process
    if (library == nullptr) return SetWindowThemeFunction();
    // GetProcAddress returns null when the library has no such entry, so the caller has to test
    // the result before calling it.
    return reinterpret_cast<SetWindowThemeFunction>(
        reinterpret_cast<void*>(::GetProcAddress(library, "SetWindowTheme")));
  }();
  return entry;
}

// The second argument holds four distances, not a rectangle. {4, 2, 4, 2} turns (0, 0, 100, 30)
// into (4, 2, 96, 28), while {1, 1, -1, -1} keeps the size and moves the rectangle one pixel right
// and down.
void Inset(RECT& rect, const RECT& by) {
  rect.left += by.left;
  rect.top += by.top;
  rect.right -= by.right;
  rect.bottom -= by.bottom;
}

}  // namespace

// System colours are read once here; a later change of the system's colours is not followed.
CBitmapBtn::CBitmapBtn() {
  m_textColours[kNormalText] = ::GetSysColor(COLOR_BTNTEXT);
  m_textColours[kHoverText] = ::GetSysColor(COLOR_BTNTEXT);
  m_textColours[kPressedText] = ::GetSysColor(COLOR_BTNTEXT);
  m_textColours[kDisabledText] = ::GetSysColor(COLOR_GRAYTEXT);
  m_textColours[kShadowText] = ::GetSysColor(COLOR_BTNHIGHLIGHT);
}

// Defined here because the unique_ptr to FadeSession needs the complete type to delete it, and the
// header only declares it.
CBitmapBtn::~CBitmapBtn() = default;

// ---- operations

void CBitmapBtn::SetStateImages(HBITMAP bitmap, const RECT& normal, const RECT& hover, const RECT& pressed,
                                const RECT& disabled) {
  // No repaint is asked for: the new images show at the next paint, when the composed picture's
  // inputs no longer match.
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
  // Checked before LoadStrip, to which a negative frame means one frame per state.
  if (frame < 0 || frame >= core::kImageStripFrames) return false;
  return LoadStrip(path, frame);
}

bool CBitmapBtn::LoadStrip(const std::wstring& path, int onlyFrame) {
  std::shared_ptr<const CBitmap> strip = GetCachedBitmapAt(path, m_layoutDpi);
  if (strip == nullptr) return false;
  // Pictures composed from the strip held before go with it: a new bitmap
  // may get its handle.
  if (strip != m_strip) DropComposedPictures();
  const SIZE size = strip->GetSize();
  const RECT client = GetClientRect();
  m_stateImages.fill(strip->Handle());
  for (int state = 0; state < core::kButtonStateCount; ++state) {
    const int frame = onlyFrame >= 0 ? onlyFrame : state;
    m_stateRects[state] = ToRect(core::ImageStripFrame(size.cx, size.cy, client.right, client.bottom, frame));
  }
  m_strip = std::move(strip);
  Invalidate();
  return true;
}

// A null region removes the clip: the old copy is gone and no new one is made.
void CBitmapBtn::SetWindowRegion(CRgn region, BOOL redraw) {
  m_regionCopy.DeleteObject();
  if (!region.IsNull()) {
    // SetWindowRgn hands the region to the system, which then owns it, so drawing needs a copy.
    // CombineRgn writes into an existing region, hence the empty one made first.
    CRgn copy(::CreateRectRgn(0, 0, 0, 0));
    if (::CombineRgn(copy, region, nullptr, RGN_COPY) != ERROR) m_regionCopy = std::move(copy);
  }
  SetWindowRgn(std::move(region), redraw);
}

void CBitmapBtn::SetChecked(BOOL checked) {
  const bool check = checked != FALSE;
  if (check == m_checked) return;
  m_animating = false;  // a running fade timer goes on, blending into the new state
  if (check) {
    m_previousState = m_state;
    m_state = core::kButtonPressed;
  } else {
    m_previousState = core::kButtonNormal;
    m_state = core::kButtonNormal;
  }
  m_checked = check;
  RepaintNow();
  NoteStateChange();
}

void CBitmapBtn::SetTextColors(COLORREF normal, COLORREF hover, COLORREF pressed, COLORREF disabled, COLORREF shadow) {
  m_textColours = {normal, hover, pressed, disabled, shadow};
}

void CBitmapBtn::SetStateTextOffsets(const RECT& hover, const RECT& pressed) {
  m_hoverTextOffsets = hover;
  m_pressedTextOffsets = pressed;
}

void CBitmapBtn::SetFontSize(int height, const wchar_t* face) {
  m_fontKey =
      core::ResizedSkinFontKey(m_fontKey, FontHeightToPoints(height, m_fontKey.dpi), face != nullptr ? face : L"");
}

// ---- drawing

void CBitmapBtn::PreSubclassWindow() {
  // Where the library or its entry is absent, this step is skipped and the rest of the set-up goes
  // on.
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
  if (m_animating) {
    // The fade's frames as the window shows them; without composed pictures
    // (a state that cannot be composed), only the caption over the window.
    if (m_fade != nullptr) {
      DrawFadeSoFar(dc);
    } else if (m_captionOn) {
      const RECT text = CaptionRect(m_state);
      DrawCaption(dc, text.left, text.top, text.right, text.bottom, m_textColours[m_state], m_textFormat);
    }
    return;
  }
  if (const auto picture = ComposedPicture(m_state)) {
    picture->CopyTo(dc);
  } else {
    DrawState(dc, m_state);
  }
  m_focusCue.DrawIfShown(dc, m_hWnd, GetClientRect(), m_regionCopy);
}

// Slot and state can differ: the check mark may choose another image for a latched button, while
// caption colour and offsets still follow the state. Also used to compose pictures, so it must not
// rely on what dc already shows.
void CBitmapBtn::DrawState(HDC dc, int state) {
  DrawStateImage(dc, core::DrawnImageSlot(state, m_latched, m_checked));
  if (m_captionOn) {
    const RECT text = CaptionRect(state);
    DrawCaption(dc, text.left, text.top, text.right, text.bottom, m_textColours[state], m_textFormat);
  }
}

void CBitmapBtn::SetPicturesGrowAtMiddle(bool on) {
  if (on == m_picturesGrow) return;
  m_picturesGrow = on;
  DropComposedPictures();
}

void CBitmapBtn::DrawStateImage(HDC dc, int slot) {
  const RECT& from = m_stateRects[slot];
  if (::IsRectEmpty(&from)) return;  // no picture for this state
  const RECT client = GetClientRect();
  if (m_picturesGrow) {
    DrawBitmapGrown(dc, m_stateImages[slot], {core::RectAt(0, 0, client.right, client.bottom), ToSkinRect(from)});
    return;
  }
  DrawBitmapPart(dc, m_stateImages[slot],
                 {core::RectAt(0, 0, client.right, client.bottom),
                  core::RectAt(from.left, from.top, client.right, client.bottom)});
}

RECT CBitmapBtn::CaptionRect(int state) const { return CaptionRect(state, GetClientRect()); }

// Margins come first, then the state's offsets. For a 100 by 30 client, margins {4, 2, 4, 2} give
// (4, 2, 96, 28); pressed offsets {1, 1, -1, -1} then give (5, 3, 97, 29).
RECT CBitmapBtn::CaptionRect(int state, const RECT& client) const {
  RECT rect = client;
  Inset(rect, m_textMargins);
  if (state == core::kButtonHover) Inset(rect, m_hoverTextOffsets);
  if (state == core::kButtonPressed) Inset(rect, m_pressedTextOffsets);
  return rect;
}

// ---- composed pictures

bool CBitmapBtn::PictureInputs::operator==(const PictureInputs& o) const {
  // Images and fonts are compared by handle, so drawing into the same bitmap goes unnoticed. The
  // text is compared by its version count, which spares asking the window for it.
  return image == o.image && ::EqualRect(&imageRect, &o.imageRect) && size.cx == o.size.cx && size.cy == o.size.cy &&
         caption == o.caption && textVersion == o.textVersion && windowFont == o.windowFont && font == o.font &&
         colour == o.colour && shadowColour == o.shadowColour && shadow == o.shadow &&
         shadowOffset.x == o.shadowOffset.x && shadowOffset.y == o.shadowOffset.y && format == o.format &&
         ::EqualRect(&textRect, &o.textRect);
}

std::shared_ptr<const CComposedPicture> CBitmapBtn::ComposedPicture(int state) {
  const int slot = core::DrawnImageSlot(state, m_latched, m_checked);
  const RECT client = GetClientRect();
  const HBITMAP image = m_stateImages[slot];
  const RECT& part = m_stateRects[slot];
  // Only a state whose image paints every pixel has a picture of its own: the
  // rest shows what was under the button.
  if (image == nullptr || ::IsRectEmpty(&part) || ::IsRectEmpty(&client) ||
      static_cast<long long>(client.right) * client.bottom > kMaxComposedPixels) {
    // The product is taken in long long so that large sides cannot overflow an int. The limit is
    // 2,073,600 pixels: a 2000 by 1100 button has 2,200,000 and is drawn directly.
    return nullptr;
  }
  PictureInputs inputs = {};
  inputs.image = image;
  inputs.imageRect = part;
  inputs.size = SIZE{client.right, client.bottom};
  inputs.caption = m_captionOn;
  // With the caption off these inputs stay zero, so a new text, font or colour does not make the
  // picture anew.
  if (m_captionOn) {
    inputs.textVersion = m_textVersion;
    inputs.windowFont = m_windowFont;
    inputs.font = m_fontKey;
    inputs.colour = m_textColours[state];
    inputs.shadowColour = m_textColours[kShadowText];
    // The same condition as in DrawCaption. If the two differed, a kept picture could show a
    // shadow that a direct paint would not.
    inputs.shadow = m_shadowOn && IsWindowEnabled();
    inputs.shadowOffset = m_shadowOffset;
    inputs.format = m_textFormat;
    inputs.textRect = CaptionRect(state, client);
  }
  if (const auto* kept = m_pictures.Find(inputs)) return *kept;
  const SIZE imageSize = BitmapSize(image);
  // A block reaching past the bitmap's edge leaves pixels unpainted, and a memory DC has no window
  // content to show there. A 100 pixel wide button reading from x = 300 of a 380 pixel wide bitmap
  // gets only 80 columns.
  if (!core::BlitCoversDestination({core::RectAt(0, 0, client.right, client.bottom),
                                    core::RectAt(part.left, part.top, client.right, client.bottom)},
                                   imageSize.cx, imageSize.cy)) {
    return nullptr;
  }
  auto picture = std::make_shared<const CComposedPicture>(
      CComposedPicture::Compose(client.right, client.bottom, [this, &inputs, state](HDC dc) {
        // As a paint has it: the window's font, an opaque background.
        if (inputs.windowFont != nullptr) ::SelectObject(dc, inputs.windowFont);
        ::SetBkMode(dc, OPAQUE);
        // DrawCaption is virtual, so a derived class's caption becomes part of the kept picture.
        DrawState(dc, state);
      }));
  if (picture->IsNull()) return nullptr;
  return m_pictures.Insert(inputs, std::move(picture));
}

// A dropped picture that only a running fade still holds is not counted.
std::size_t CBitmapBtn::ComposedPictureBytes() const {
  std::size_t bytes = 0;
  m_pictures.ForEach([&bytes](const PictureInputs&, const std::shared_ptr<const CComposedPicture>& picture) {
    bytes += picture->Bytes();
  });
  return bytes;
}

void CBitmapBtn::DropComposedPictures() {
  // A running fade keeps its two pictures until it ends.
  m_pictures.Clear();
}

LRESULT CBitmapBtn::OnPaint(UINT message, WPARAM wParam, LPARAM, BOOL& handled) {
  // The system's button would ask the parent to have the button draw itself;
  // the button draws itself at once, from what it knows of its state.
  if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) {
    // Leaves the message to the rest of the message map, so a button without the owner-draw style
    // gets its usual paint.
    handled = FALSE;
    return 0;
  }
  UINT state = 0;
  if (!IsWindowEnabled()) state |= ODS_DISABLED;
  if (m_hasFocus) state |= ODS_FOCUS;
  if (m_pushed) state |= ODS_SELECTED;
  // Both messages can bring a DC of the caller's in wParam. It is drawn into as it is; BeginPaint
  // is kept for an ordinary paint, where it validates the update region so that WM_PAINT does not
  // come again.
  if (wParam != 0 || message == WM_PRINTCLIENT) {
    DrawItemInto(reinterpret_cast<HDC>(wParam), state, m_windowFont);
  } else {
    CPaintDC dc(m_hWnd);
    DrawItemInto(dc, state, m_windowFont);
  }
  return 0;
}

LRESULT CBitmapBtn::OnSetFont(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // The handle is kept, not the font: whoever sent it must keep it alive while the button may
  // still paint.
  m_windowFont = reinterpret_cast<HFONT>(wParam);
  handled = FALSE;
  return 0;
}

LRESULT CBitmapBtn::OnSetFocus(UINT, WPARAM, LPARAM, BOOL& handled) {
  m_hasFocus = true;
  if (m_focusCue.IsEnabled()) Invalidate();
  handled = FALSE;
  return 0;
}

LRESULT CBitmapBtn::OnSetPushed(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // Reported to DrawItem as ODS_SELECTED only; the image follows m_state.
  m_pushed = wParam != 0;
  handled = FALSE;
  return 0;
}

// Even an equal text counts as new, and the next paint with a caption composes its picture again.
LRESULT CBitmapBtn::OnSetText(UINT, WPARAM, LPARAM, BOOL& handled) {
  ++m_textVersion;  // before the system's button repaints with the new text
  handled = FALSE;
  return 0;
}

LRESULT CBitmapBtn::OnShowWindow(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  if (!wParam) DropComposedPictures();
  handled = FALSE;
  return 0;
}

LRESULT CBitmapBtn::OnDestroyPictures(UINT, WPARAM, LPARAM, BOOL& handled) {
  // The window still exists during WM_DESTROY, so the timer can be killed and the fade's window DC
  // released properly.
  StopFade();
  m_pictures.Clear();
  handled = FALSE;
  return 0;
}

void CBitmapBtn::DrawCaption(HDC dc, int left, int top, int right, int bottom, COLORREF colour, UINT format) {
  const std::wstring text = GetWindowText();
  if (text.empty()) return;
  // Font, colours and background mode changed below must not leak into the caller's DC.
  CSavedDCState state(dc);
  ::SetBkMode(dc, TRANSPARENT);
  // Without a skin font the text keeps the font already selected into dc, which is the window's
  // font when a picture is composed.
  if (const CFont* font = GetSkinFont(m_fontKey)) ::SelectObject(dc, font->Handle());
  // Drawn first, so that the caption lies over it. The whole rectangle moves: an offset of (1, 1)
  // turns (5, 3, 97, 29) into (6, 4, 98, 30).
  if (m_shadowOn && IsWindowEnabled()) {
    RECT shadow = {left + m_shadowOffset.x, top + m_shadowOffset.y, right + m_shadowOffset.x,
                   bottom + m_shadowOffset.y};
    ::SetTextColor(dc, m_textColours[kShadowText]);
    ::DrawTextW(dc, text.c_str(), -1, &shadow, core::DrawingTextFormat(format));
  }
  RECT rect = {left, top, right, bottom};
  ::SetTextColor(dc, colour);
  ::DrawTextW(dc, text.c_str(), -1, &rect, core::DrawingTextFormat(format));
}

// Paints before returning, unlike Invalidate, which leaves the paint to a later WM_PAINT; the
// state has to be complete before the call.
void CBitmapBtn::RepaintNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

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
    NoteStateChange();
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
  NoteStateChange();
  return result;
}

LRESULT CBitmapBtn::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (m_state == core::kButtonHover) {
    m_previousState = core::kButtonHover;
    m_state = core::kButtonPressed;
    StartFade();
    Invalidate();
    NoteStateChange();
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
    NoteStateChange();
  }
  return result;
}

LRESULT CBitmapBtn::OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  m_hasFocus = false;
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  if (!m_latched) {
    m_previousState = m_state;
    m_state = core::kButtonNormal;
    // The timer too: its next tick would fade from the pressed image, as after
    // a press released outside (both states normal), on a button not pressed.
    StopFade();
  }
  Invalidate();
  NoteStateChange();
  return result;
}

LRESULT CBitmapBtn::OnCaptureChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  // OnMouseMove and OnLButtonDown leave hover before they release the capture, so their own
  // releases cause no repaint here.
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
  NoteStateChange();
  handled = FALSE;
  return 0;
}

// ---- keyboard and screen readers

void CBitmapBtn::ShowKeyPress() {
  if (m_state == core::kButtonPressed) return;
  m_previousState = m_state;
  m_state = core::kButtonPressed;
  StartFade();
  RepaintNow();
  NoteStateChange();
}

void CBitmapBtn::EndKeyPress() {
  if (m_state != core::kButtonPressed || m_checked) return;
  m_previousState = core::kButtonPressed;
  POINT cursor = {};
  ::GetCursorPos(&cursor);
  m_state = ::WindowFromPoint(cursor) == m_hWnd ? core::kButtonHover : core::kButtonNormal;
  StartFade();
  RepaintNow();
  NoteStateChange();
}

void CBitmapBtn::NoteStateChange() {
  // What screen readers hear: pressed, checked, hot and unavailable.
  const int told = (LooksPressed() ? 1 : 0) | (m_checked ? 2 : 0) | (m_state == core::kButtonHover ? 4 : 0) |
                   (m_state == core::kButtonDisabled ? 8 : 0);
  if (told == m_toldState) return;
  const bool first = m_toldState < 0;
  m_toldState = told;
  if (!first) NotifyAccessibleEvent(EVENT_OBJECT_STATECHANGE, m_hWnd);
}

LRESULT CBitmapBtn::OnSetCursor(UINT, WPARAM, LPARAM, BOOL&) {
  const HCURSOR cursor = GetSkinCursor();
  if (cursor != nullptr && m_skinCursorOn) ::SetCursor(cursor);
  // TRUE ends the handling, so the window class's cursor is not set; without a skin cursor the
  // current one stays.
  return TRUE;
}

}  // namespace nsSkin
