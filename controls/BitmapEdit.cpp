/*
 * Gives an edit control its skin attributes and a tooltip made on demand: SetTooltip and every
 * message passing through PreTranslateMessage try EnsureToolTip, which fails until the edit has a
 * window.
 */
#include "BitmapEdit.h"

#include "ControlPainting.h"

namespace nsSkin {

void CBitmapEdit::SetEditBackground(const RECT& rect, HBITMAP bitmap) {
  TakeSkinBackground(*this, &m_background, bitmap, rect);
}

void CBitmapEdit::SetEditTextColor(COLORREF colour) {
  m_textColour = colour;
  Invalidate(TRUE);
}

bool CBitmapEdit::EnsureToolTip() {
  if (m_toolTip.m_hWnd != nullptr) return true;
  if (m_hWnd == nullptr || !m_toolTip.Create(m_hWnd)) return false;
  m_toolTip.Activate(FALSE);
  return true;
}

void CBitmapEdit::SetTooltip(const std::wstring& text, BOOL activate) {
  if (!EnsureToolTip()) return;
  // The tool is added once, with the client rectangle of that moment; later calls change only its
  // text and activation.
  if (m_toolTip.GetToolCount() == 0) {
    const RECT client = GetClientRect();
    m_toolTip.AddTool(m_hWnd, text.c_str(), &client, kToolId);
  }
  m_toolTip.UpdateTipText(text.c_str(), m_hWnd, kToolId);
  m_toolTip.Activate(activate);
}

BOOL CBitmapEdit::PreTranslateMessage(MSG* msg) {
  if (EnsureToolTip()) m_toolTip.RelayEvent(msg);
  return CEdit::PreTranslateMessage(msg);
}

}  // namespace nsSkin
