/*
 * Draws the rows and the margin of a list box over one skin picture, while DefWindowProc goes on
 * handling scrolling, selection and focus. SetTextFieldStyle forces a new frame calculation, in
 * which OnNcCalcSize stores m_insets; OnNcPaint, OnPrint and OnEraseBackground use those insets to
 * lay the same picture across margin and client area. Erasing puts down the picture and Paint adds
 * the rows on top, so a change of look or selection has to invalidate with erasing, not just draw
 * the text again.
 */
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

void CBitmapListBox::SetTextFieldStyle(const core::TextFieldStyle& style) {
  if (!style.drawn) return;
  m_fieldStyle = style;
  // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE although the size stays the same. The
  // style must be stored before this, as OnNcCalcSize reads its padding.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RepaintAll();
}

void CBitmapListBox::SetPicturesGrowAtMiddle(bool on) {
  m_picturesGrow = on;
  RepaintAll();
}

FieldBackground CBitmapListBox::Background() const {
  const SIZE size = m_background.GetSize();
  return FieldBackground{m_background, RECT{0, 0, size.cx, size.cy}, m_picturesGrow,
                         m_fieldStyle ? m_fieldStyle->fill : std::nullopt};
}

LRESULT CBitmapListBox::OnNcCalcSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (!m_fieldStyle) {
    handled = FALSE;
    return 0;
  }
  RECT& proposed = ProposedClientRect(wParam, lParam);
  m_insets = core::BoxInsets(proposed.right - proposed.left, proposed.bottom - proposed.top, m_fieldStyle->padding);
  // Inset before the default handling, so that scroll bars are taken from the inner rectangle and
  // lie inside the margin. With insets of 4 on each side, a 200 by 100 window hands on 192 by 92.
  InsetBy(proposed, m_insets);
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CBitmapListBox::OnNcPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (!m_fieldStyle) {
    handled = FALSE;
    return 0;
  }
  const RECT window = GetWindowRect();
  {
    // The block releases this window DC before the default handling starts its own non-client
    // drawing.
    CWindowDC dc(m_hWnd);
    DrawFieldMargin(dc, Background(), SIZE{window.right - window.left, window.bottom - window.top}, m_insets);
  }
  return DefWindowProc(message, wParam, lParam);  // the scroll bars
}

LRESULT CBitmapListBox::OnPrint(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_fieldStyle && (lParam & PRF_NONCLIENT) != 0) {
    const RECT window = GetWindowRect();
    DrawFieldMargin(reinterpret_cast<HDC>(wParam), Background(),
                    SIZE{window.right - window.left, window.bottom - window.top}, m_insets);
  }
  // Left unhandled on purpose: only the margin is added here, and the rest of the printing still
  // has to run.
  handled = FALSE;
  return 0;
}

LRESULT CBitmapListBox::OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  if (m_fieldStyle || m_picturesGrow) {
    // The window's background, of which the client area shows the inside.
    const RECT window = GetWindowRect();
    // The rectangle is the whole window seen from the client origin, so the picture continues from
    // the margin without a step. With insets of 4, a 200 by 100 window gives a rectangle starting
    // at (-4, -4), and the client's corner shows the picture's point 4 pixels in.
    DrawFieldBackground(
        reinterpret_cast<HDC>(wParam), Background(),
        core::RectAt(-m_insets.left, -m_insets.top, window.right - window.left, window.bottom - window.top));
  } else if (!m_background.IsNull()) {
    const SIZE size = m_background.GetSize();
    DrawBitmapPart(reinterpret_cast<HDC>(wParam), m_background,
                   {core::RectAt(0, 0, size.cx, size.cy), core::RectAt(0, 0, size.cx, size.cy)});
  }
  return DefWindowProc(message, wParam, lParam);
}

namespace {

// The average character width as the system's controls measure it (the
// alphabet's width over 52, rounded).
int AverageCharWidth(HDC dc) {
  static const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE size = {};
  ::GetTextExtentPoint32W(dc, kAlphabet, 52, &size);
  // Dividing by 26 gives twice the average; adding 1 before halving rounds it. A width of 338
  // gives 13, then 14 / 2 = 7; a width of 312 gives 12, then 13 / 2 = 6.
  return (size.cx / 26 + 1) / 2;
}

}  // namespace

void CBitmapListBox::Paint(HDC dc) {
  const RECT client = GetClientRect();
  const int count = GetCount();
  const int height = GetItemHeight(0);
  // Also catches the negative error result. Without a positive height, top would never move down
  // and the loop would run through every remaining item.
  if (height <= 0) return;
  const bool focused = ::GetFocus() == m_hWnd;
  const int caret = static_cast<int>(SendMessage(LB_GETCARETINDEX));
  // A list box scrolled sideways moves its items by pixels.
  // (The skin's padding is the margin round the rows.)
  const int left = (m_fieldStyle ? 0 : 1) - ::GetScrollPos(m_hWnd, SB_HORZ);
  CSavedDCState saved(dc);
  if (HFONT font = GetFont()) ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  const bool enabled = IsWindowEnabled();
  const bool tabbed = (GetStyle() & LBS_USETABSTOPS) != 0;
  std::vector<int> tabs;
  if (tabbed) {
    const int average = AverageCharWidth(dc);
    // Stops arrive in quarters of the average width: a stop of 32 with an average of 7 pixels lies
    // at 56.
    for (const int stop : m_tabStops) tabs.push_back(::MulDiv(stop, average, 4));
  }
  // The skin's selection colours where it gives them, else the system's.
  const std::optional<COLORREF> selection = m_fieldStyle ? m_fieldStyle->selection : std::nullopt;
  const COLORREF selectedText =
      m_fieldStyle && m_fieldStyle->selectedText ? *m_fieldStyle->selectedText : ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  COLORREF disabledText = ::GetSysColor(COLOR_GRAYTEXT);
  if (!enabled && m_fieldStyle) disabledText = core::MutedTextColour(m_textColour, FieldColour(Background(), 0xFFFFFF));
  // Made once for all rows, and only when the skin names a selection colour; the system brush used
  // otherwise is shared and must not be deleted.
  CBrush selectionBrush(selection ? ::CreateSolidBrush(*selection) : nullptr);
  // Testing the row's top rather than its bottom keeps a last row that is only partly visible.
  for (int item = GetTopIndex(), top = 0; item < count && top < client.bottom; ++item, top += height) {
    const RECT row = {client.left, top, client.right, top + height};
    // LB_GETSEL returns a negative value on error, so only a positive result counts as selected.
    const bool selected = SendMessage(LB_GETSEL, static_cast<WPARAM>(item)) > 0;
    if (selected) ::FillRect(dc, &row, selection ? selectionBrush.Handle() : ::GetSysColorBrush(COLOR_HIGHLIGHT));
    const COLORREF colour = selected ? selectedText : m_textColour;
    ::SetTextColor(dc, enabled ? colour : disabledText);
    const std::wstring text = GetText(item);
    // TabbedTextOutW takes no clipping rectangle, so the row becomes a temporary clip region;
    // ExtTextOutW below clips by itself.
    if (tabbed) {
      // Stops count from where the items start (no stops: every eight characters).
      CSavedDCState clipped(dc);
      ::IntersectClipRect(dc, row.left, row.top, row.right, row.bottom);
      ::TabbedTextOutW(dc, left, top, text.c_str(), static_cast<int>(text.size()), static_cast<int>(tabs.size()),
                       tabs.empty() ? nullptr : tabs.data(), left - 1);
    } else {
      ::ExtTextOutW(dc, left, top, ETO_CLIPPED, &row, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    }
    if (focused && item == caret && m_focusCue.CuesAllowed()) {
      if (m_focusCue.HasColour()) {
        m_focusCue.Draw(dc, row, nullptr);
      } else {
        ::DrawFocusRect(dc, &row);
      }
    }
  }
}

LRESULT CBitmapListBox::OnColourQuery(UINT, WPARAM wParam, LPARAM, BOOL&) {
  HDC dc = reinterpret_cast<HDC>(wParam);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, m_textColour);
  // The null brush paints nothing, so whatever the list box fills with it leaves the skin picture
  // visible.
  return reinterpret_cast<LRESULT>(m_brush);
}

LRESULT CBitmapListBox::OnReflectedSelChange(WORD, WORD, HWND, BOOL&) {
  m_repaintPending = true;
  // This only marks the window for painting; the drawing comes with a later WM_PAINT, after the
  // selection has settled. The pending flag asks for one more repaint at the next press.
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

LRESULT CBitmapListBox::OnSetTabStops(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const int* stops = reinterpret_cast<const int*>(lParam);
  m_tabStops.clear();
  // The values are copied because the caller's array need not outlive the message. A null pointer
  // leaves the list empty, which Paint draws with the default stops.
  if (stops != nullptr) m_tabStops.assign(stops, stops + wParam);
  Invalidate(TRUE);
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CBitmapListBox::OnFocusChange(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (!m_focusCue.IsEnabled()) {
    handled = FALSE;
    return 0;
  }
  // The default handling goes first, so that the repaint covers the focus rectangle it draws.
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  RepaintAll();
  return result;
}

LRESULT CBitmapListBox::OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  // The picture stays fixed while the rows move, so pixels shifted by the scroll would carry the
  // wrong piece of background; the whole client area is drawn afresh.
  RepaintAll();
  return DefWindowProc(message, wParam, lParam);
}

}  // namespace nsSkin
