#include "BitmapListBox.h"

#include <string>

#include "ControlPainting.h"
#include "DeviceContexts.h"

namespace nsSkin {

void CBitmapListBox::SetListBackground(const RECT& rect, HBITMAP bitmap) {
  TakeSkinBackground(*this, &m_background, bitmap, rect);
}

void CBitmapListBox::SetListTextColor(COLORREF colour) {
  m_textColour = colour;
  Invalidate(TRUE);
}

LRESULT CBitmapListBox::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (!m_background.IsNull()) {
    const SIZE size = m_background.GetSize();
    DrawBitmapPart(reinterpret_cast<HDC>(wParam), m_background,
                   {core::RectAt(0, 0, size.cx, size.cy), core::RectAt(0, 0, size.cx, size.cy)});
  }
  return DefWindowProc(message, wParam, lParam);
}

void CBitmapListBox::Paint(HDC dc) {
  const RECT client = GetClientRect();
  const int count = GetCount();
  const int height = GetItemHeight(0);
  if (height <= 0) return;
  const bool focused = ::GetFocus() == m_hWnd;
  const int caret = static_cast<int>(SendMessage(LB_GETCARETINDEX));
  // A list box scrolled sideways moves its items by pixels.
  const int left = 1 - ::GetScrollPos(m_hWnd, SB_HORZ);
  CSavedDCState saved(dc);
  if (HFONT font = GetFont()) ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  for (int item = GetTopIndex(), top = 0; item < count && top < client.bottom; ++item, top += height) {
    const RECT row = {client.left, top, client.right, top + height};
    const bool selected = SendMessage(LB_GETSEL, static_cast<WPARAM>(item)) > 0;
    if (selected) ::FillRect(dc, &row, ::GetSysColorBrush(COLOR_HIGHLIGHT));
    ::SetTextColor(dc, selected ? ::GetSysColor(COLOR_HIGHLIGHTTEXT) : m_textColour);
    const std::wstring text = GetText(item);
    ::ExtTextOutW(dc, left, top, ETO_CLIPPED, &row, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    if (focused && item == caret) ::DrawFocusRect(dc, &row);
  }
}

LRESULT CBitmapListBox::OnColourQuery(UINT, WPARAM wParam, LPARAM, BOOL&) {
  HDC dc = reinterpret_cast<HDC>(wParam);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, m_textColour);
  return reinterpret_cast<LRESULT>(m_brush);
}

LRESULT CBitmapListBox::OnReflectedSelChange(WORD, WORD, HWND, BOOL&) {
  m_repaintPending = true;
  RepaintAll();
  return 0;
}

LRESULT CBitmapListBox::OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (m_repaintPending) {
    m_repaintPending = false;
    RepaintAll();
  }
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CBitmapListBox::OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  RepaintAll();
  return DefWindowProc(message, wParam, lParam);
}

}  // namespace nsSkin
