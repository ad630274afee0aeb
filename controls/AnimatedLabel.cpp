#include "AnimatedLabel.h"

#include "ControlPainting.h"
#include "DeviceContexts.h"
#include "LabelMarquee.h"
#include "TextFormat.h"

namespace nsSkin {

void CAnimatedLabel::SetText(const std::wstring& text) {
  SetWindowText(text.c_str());
  m_text = text;
  LayOutMarquee();
  RepaintNow();
}

void CAnimatedLabel::SetBackground(const RECT& source, HBITMAP bitmap) {
  // Only stores the new source and asks for no repaint. The next DrawItem notices the change,
  // since the bitmap and the source corner are among the inputs it compares.
  m_backgroundRect = source;
  m_background = bitmap;
}

void CAnimatedLabel::LayOutMarquee() {
  // A running timer is stopped before the new layout, so that no tick armed for the old text goes
  // on; it is armed again below only if the new text needs to run.
  if (!m_marqueeOn || m_marqueeRunning) KillTimer(kMarqueeTimer);
  m_marqueeRunning = false;
  m_scroll = 0;
  if (!m_marqueeOn) {
    // Without a marquee the whole text is drawn as the label's format says.
    m_visibleCount = static_cast<int>(m_text.size());
    Invalidate();
    return;
  }
  CClientDC dc(m_hWnd);
  CSavedDCState state(dc);
  SelectLabelFont(dc);
  SIZE widthOfW = {}, textSize = {};
  ::GetTextExtentPoint32W(dc, L"W", 1, &widthOfW);
  ::GetTextExtentPoint32W(dc, m_text.c_str(), static_cast<int>(m_text.size()), &textSize);
  const core::MarqueeLayout layout =
      core::LayoutMarquee(GetClientRect().right, widthOfW.cx, textSize.cx, m_text.size());
  m_visibleCount = layout.visibleCount;
  if (layout.runs) {
    SetTimer(kMarqueeTimer, core::kMarqueeStepMs);
    m_marqueeRunning = true;
  }
  Invalidate();
}

// Leaves the font selected and does not hand back the old one, so LayOutMarquee and the direct
// drawing in DrawItem set up a CSavedDCState first.
void CAnimatedLabel::SelectLabelFont(HDC dc) const {
  const CFont* font = GetSkinFont(m_labelFont);
  const HFONT selected = font != nullptr ? font->Handle() : GetFont();
  if (selected != nullptr) ::SelectObject(dc, selected);
}

LRESULT CAnimatedLabel::OnTimer(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  if (wParam != kMarqueeTimer) {
    handled = FALSE;
    return 0;
  }
  // Each tick is armed anew because NextMarqueeStep gives every step its own period. Once the
  // marquee is off, the timer simply stays stopped.
  KillTimer(kMarqueeTimer);
  if (!m_marqueeOn) {
    m_marqueeRunning = false;
    return 0;
  }
  const core::MarqueeStep step = core::NextMarqueeStep(m_text, m_scroll);
  m_scroll = step.scroll;
  Invalidate();
  SetTimer(kMarqueeTimer, step.periodMs);
  return 0;
}

LRESULT CAnimatedLabel::OnSize(UINT, WPARAM, LPARAM, BOOL& handled) {
  if (m_picturesGrow) LayOutMarquee();
  handled = FALSE;
  return 0;
}

void CAnimatedLabel::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  const RECT client = GetClientRect();
  const core::LabelFrame frame = core::LabelFrameText(m_text, m_scroll, m_visibleCount, m_textFormat);
  const core::BlitRects blit = {core::RectAt(0, 0, client.right, client.bottom),
                                core::RectAt(m_backgroundRect.left, m_backgroundRect.top, client.right, client.bottom)};
  // Only a label whose background covers it has a picture of its own: the
  // text of the others goes over what the window shows.
  const bool still = !m_marqueeRunning && m_background != nullptr && !::IsRectEmpty(&m_backgroundRect) &&
                     static_cast<long long>(client.right) * client.bottom <= kMaxComposedPixels;
  if (still) {
    const SIZE picture = BitmapSize(m_background);
    PictureInputs inputs = {m_background,
                            POINT{m_backgroundRect.left, m_backgroundRect.top},
                            SIZE{client.right, client.bottom},
                            frame.text,
                            frame.format,
                            m_labelFont,
                            m_windowFont,
                            m_textColours[kNormalText]};
    // Composes again only when there is no picture or an input has changed. The inputs are
    // recorded after a successful composition; on failure the old picture is dropped, so that a
    // stale one is not copied, and the label is drawn directly.
    if (m_picture.IsNull() || !(inputs == m_pictureInputs)) {
      if (core::BlitCoversDestination(blit, picture.cx, picture.cy) &&
          m_picture.Recompose(client.right, client.bottom, [&](HDC canvas) { DrawLabel(canvas, client, frame); })) {
        m_pictureInputs = std::move(inputs);
      } else {
        m_picture = CComposedPicture();
      }
    }
    if (!m_picture.IsNull()) {
      m_picture.CopyTo(dc);
      return;
    }
  }
  CSavedDCState state(dc);
  DrawLabel(dc, client, frame);
}

std::size_t CAnimatedLabel::ComposedPictureBytes() const {
  return CBitmapBtn::ComposedPictureBytes() + (m_picture.IsNull() ? 0 : m_picture.Bytes());
}

void CAnimatedLabel::DropComposedPictures() {
  CBitmapBtn::DropComposedPictures();
  // m_pictureInputs can stay as it is: the null picture alone makes DrawItem compose again.
  m_picture = CComposedPicture();
}

void CAnimatedLabel::DrawLabel(HDC dc, const RECT& client, const core::LabelFrame& frame) const {
  // An empty source rectangle is a missing picture part: nothing to draw.
  if (m_background != nullptr && !::IsRectEmpty(&m_backgroundRect) && m_picturesGrow) {
    DrawBitmapGrown(dc, m_background, {core::RectAt(0, 0, client.right, client.bottom), ToSkinRect(m_backgroundRect)});
  } else if (m_background != nullptr && !::IsRectEmpty(&m_backgroundRect)) {
    DrawBitmapPart(dc, m_background,
                   {core::RectAt(0, 0, client.right, client.bottom),
                    core::RectAt(m_backgroundRect.left, m_backgroundRect.top, client.right, client.bottom)});
  }
  ::SetBkMode(dc, TRANSPARENT);
  SelectLabelFont(dc);
  ::SetTextColor(dc, m_textColours[kNormalText]);
  RECT rect = client;
  ::DrawTextW(dc, frame.text.c_str(), static_cast<int>(frame.text.size()), &rect,
              core::DrawingTextFormat(frame.format));
}

}  // namespace nsSkin
