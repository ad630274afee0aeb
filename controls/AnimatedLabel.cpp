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
  m_backgroundRect = source;
  m_background = bitmap;
}

void CAnimatedLabel::LayOutMarquee() {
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

void CAnimatedLabel::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  CSavedDCState state(dc);
  const RECT client = GetClientRect();
  // An empty source rectangle is a missing picture part: nothing to draw.
  if (m_background != nullptr && !::IsRectEmpty(&m_backgroundRect)) {
    DrawBitmapPart(dc, m_background,
                   {core::RectAt(0, 0, client.right, client.bottom),
                    core::RectAt(m_backgroundRect.left, m_backgroundRect.top, client.right, client.bottom)});
  }
  const core::LabelFrame frame = core::LabelFrameText(m_text, m_scroll, m_visibleCount, m_textFormat);
  ::SetBkMode(dc, TRANSPARENT);
  SelectLabelFont(dc);
  ::SetTextColor(dc, m_textColours[kNormalText]);
  RECT rect = client;
  ::DrawTextW(dc, frame.text.c_str(), static_cast<int>(frame.text.size()), &rect, core::DrawingTextFormat(frame.format));
}

}  // namespace nsSkin
