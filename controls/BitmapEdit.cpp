/*
 * Keeps the skin's background, text colour and field style for an edit control and turns them into
 * the look its CTextFieldEdit draws with. The setters may come in any order, because
 * UpdateTextField rebuilds the whole look from the members and does nothing until a field style is
 * set. The tooltip window is made on demand, and messages are relayed to it before the edit's own
 * translation.
 */
#include "BitmapEdit.h"

#include "BitmapDrawing.h"
#include "ControlPainting.h"
#include "DeviceContexts.h"

namespace nsSkin {

void CBitmapEdit::SetEditBackground(const RECT& rect, HBITMAP bitmap) {
  TakeSkinBackground(*this, &m_background, bitmap, rect);
  UpdateTextField();
}

void CBitmapEdit::SetEditTextColor(COLORREF colour) {
  m_textColour = colour;
  UpdateTextField();
  Invalidate(TRUE);
}

void CBitmapEdit::SetTextFieldStyle(const core::TextFieldStyle& style, const RECT& rect, HBITMAP disabled) {
  if (!style.drawn) return;
  m_fieldStyle = style;
  if (disabled != nullptr) {
    // CopyBitmapPart replaces its output even when the copy fails, so it fills a local bitmap and
    // the disabled background in use survives a failure.
    CBitmap copy;
    CClientDC dc(m_hWnd);
    if (CopyBitmapPart(dc, &copy, disabled, &rect)) m_disabledBackground = std::move(copy);
  }
  UpdateTextField();
}

void CBitmapEdit::SetPicturesGrowAtMiddle(bool on) {
  m_picturesGrow = on;
  UpdateTextField();
}

void CBitmapEdit::UpdateTextField() {
  if (!m_fieldStyle) return;
  const auto background = [this](const CBitmap& picture) {
    const SIZE size = picture.GetSize();
    return FieldBackground{picture, RECT{0, 0, size.cx, size.cy}, m_picturesGrow, m_fieldStyle->fill};
  };
  CTextFieldEdit::Look look;
  look.padding = m_fieldStyle->padding;
  look.text = m_textColour;
  look.selection = m_fieldStyle->selection;
  look.selectedText = m_fieldStyle->selectedText;
  look.background = background(m_background);
  look.disabledBackground = background(m_disabledBackground.IsNull() ? m_background : m_disabledBackground);
  m_field.SetLook(look);
}

bool CBitmapEdit::EnsureToolTip() {
  if (m_toolTip.m_hWnd != nullptr) return true;
  if (m_hWnd == nullptr || !m_toolTip.Create(m_hWnd)) return false;
  // Inactive until SetTooltip decides, since PreTranslateMessage can make the window before there
  // is a text to show.
  m_toolTip.Activate(FALSE);
  return true;
}

void CBitmapEdit::SetTooltip(const std::wstring& text, BOOL activate) {
  if (!EnsureToolTip()) return;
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
