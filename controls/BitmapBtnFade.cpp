// The fades of CBitmapBtn: a state change blends the two composed state
// pictures onto the window in five frames, with both pictures and the
// window's DC held for the whole fade.
#include <optional>
#include <utility>
#include <vector>

#include "BitmapBtn.h"
#include "BitmapDrawing.h"
#include "ButtonFadeSession.h"
#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "FadeStep.h"

namespace nsSkin {

// ---- fade

void CBitmapBtn::StartFade() {
  if (m_latched || !m_fadeOn || m_focusCue.ShownOn(m_hWnd)) return;
  m_animating = true;
  KillTimer(kFadeTimer);
  m_fadeCounter = 0;
  m_fade.reset();  // a new fade blends pictures of its own
  SetTimer(kFadeTimer, core::kFadeTimerPeriodMs);
}

void CBitmapBtn::StopFade() {
  KillTimer(kFadeTimer);
  m_fadeCounter = 0;
  m_animating = false;
  m_fade.reset();  // gives the window's DC back
}

LRESULT CBitmapBtn::OnTimer(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  m_animating = true;
  if (m_fadeCounter > core::kFadeCounterLast) {
    StopFade();
    EndFade();
    return 0;
  }
  const std::optional<core::FadeImages> images = core::FadeImagesFor(m_state, m_previousState);
  if (!images) {
    StopFade();
    EndFade();
    return 0;
  }
  const BYTE step = static_cast<BYTE>(m_fadeCounter & 0xFF);
  if (!DrawComposedFadeFrame(images->from, images->to, step)) {
    // States that cannot be composed blend their images alone, each image's
    // rectangle kept inside its bitmap; an image without one draws nothing.
    const auto part = [this](int slot) {
      const SIZE size = BitmapSize(m_stateImages[slot]);
      const auto inside = core::ClipRectToBitmap(ToSkinRect(m_stateRects[slot]), size.cx, size.cy);
      return inside ? ToRect(*inside) : RECT{0, 0, 0, 0};
    };
    CClientDC dc(m_hWnd);
    // A button's DC may be its parent's (CS_PARENTDC): the frame is kept on
    // the button, and inside its region.
    const RECT client = GetClientRect();
    CRgn clip(::CreateRectRgnIndirect(&client));
    if (!m_regionCopy.IsNull()) ::CombineRgn(clip, clip, m_regionCopy, RGN_AND);
    AlphaFadeStep(dc, m_stateImages[images->from], part(images->from), m_stateImages[images->to], part(images->to),
                  step, clip);
  }
  m_fadeCounter += core::kFadeCounterStep;
  return DefWindowProc(message, wParam, lParam);
}

bool CBitmapBtn::DrawComposedFadeFrame(int from, int to, BYTE step) {
  auto fromPicture = ComposedPicture(from);
  auto toPicture = fromPicture != nullptr ? ComposedPicture(to) : nullptr;
  if (toPicture == nullptr) return false;
  // The session lasts the whole fade; pictures made anew meanwhile (a new
  // caption) are taken up from the next frame on.
  if (m_fade == nullptr || m_fade->from != fromPicture || m_fade->to != toPicture) {
    const RECT client = GetClientRect();
    CRgn clip(::CreateRectRgnIndirect(&client));
    if (!m_regionCopy.IsNull()) ::CombineRgn(clip, clip, m_regionCopy, RGN_AND);
    std::vector<FadeSession::Frame> drawn;
    if (m_fade != nullptr) drawn = std::move(m_fade->drawn);
    m_fade.reset();
    m_fade = std::make_unique<FadeSession>(m_hWnd, clip, std::move(fromPicture), std::move(toPicture));
    m_fade->drawn = std::move(drawn);
    if (!m_fade->Ready()) {
      m_fade.reset();
      return false;
    }
  }
  // Each frame blends onto what the window shows.
  const core::FadeFrame frame = core::FadeFrameForStep(step);
  const FadeSession::Frame drawn = {frame.drawsNewImage, frame.opacity};
  if (!m_fade->Blend(m_fade->windowDC, drawn)) return false;
  m_fade->drawn.push_back(drawn);
  return true;
}

void CBitmapBtn::DrawFadeSoFar(HDC dc) const {
  // The window showed the picture the fade leaves, then each frame onto it.
  const SIZE size = m_fade->from->Size();
  const CComposedPicture shown = CComposedPicture::Compose(size.cx, size.cy, [this](HDC frame) {
    m_fade->from->CopyTo(frame);
    for (const FadeSession::Frame& drawn : m_fade->drawn) m_fade->Blend(frame, drawn);
  });
  shown.CopyTo(dc);
}

void CBitmapBtn::EndFade() {
  // The fade ends on the complete new state, caption and all.
  RepaintNow();
}

}  // namespace nsSkin
