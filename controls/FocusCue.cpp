#include "FocusCue.h"

#include <algorithm>

#include "DeviceContexts.h"
#include "GdiObjects.h"

namespace nsSkin {

namespace {

// Every other pixel, as the system's focus rectangle is dotted.
CBrush DottedBrush() {
  static const WORD kRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  const CBitmap pattern(::CreateBitmap(8, 8, 1, 1, kRows));
  return CBrush(pattern.IsNull() ? nullptr : ::CreatePatternBrush(pattern));
}

}  // namespace

WORD ChangedUiState(WORD state, WPARAM wParam) {
  const WORD flags = HIWORD(wParam) & (UISF_HIDEFOCUS | UISF_HIDEACCEL | UISF_ACTIVE);
  switch (LOWORD(wParam)) {
    case UIS_SET:
    case UIS_INITIALIZE: return static_cast<WORD>(state | flags);
    case UIS_CLEAR: return static_cast<WORD>(state & ~flags);
    default: return state;
  }
}

void CFocusCue::Set(const KeyboardAccess& access) {
  m_enabled = access.on;
  m_colour = access.cueColour;
  m_width = std::max(access.cueWidth, 1);
  m_uiState = access.uiState;
}

LRESULT CFocusCue::HandleUiState(HWND window, UINT message, WPARAM wParam, BOOL& handled) {
  handled = m_enabled ? TRUE : FALSE;
  if (!m_enabled) return 0;
  if (message == WM_QUERYUISTATE) return m_uiState;
  const WORD before = m_uiState;
  m_uiState = ChangedUiState(m_uiState, wParam);
  if (((before ^ m_uiState) & UISF_HIDEFOCUS) != 0 && ::GetFocus() == window) ::InvalidateRect(window, nullptr, TRUE);
  return 0;
}

bool CFocusCue::ShownOn(HWND window) const {
  return m_enabled && (m_uiState & UISF_HIDEFOCUS) == 0 && window != nullptr && ::GetFocus() == window;
}

void CFocusCue::Draw(HDC dc, const RECT& client, HRGN region) const {
  if (m_colour != CLR_INVALID) {
    const CBrush brush(::CreateSolidBrush(m_colour));
    if (region != nullptr) {
      ::FrameRgn(dc, region, brush, m_width, m_width);
      return;
    }
    RECT frame = client;
    for (int i = 0; i < m_width && frame.right > frame.left && frame.bottom > frame.top; ++i) {
      ::FrameRect(dc, &frame, brush);
      ::InflateRect(&frame, -1, -1);
    }
    return;
  }
  if (region != nullptr) {
    const CBrush dotted = DottedBrush();
    const CSavedDCState saved(dc);
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkColor(dc, RGB(255, 255, 255));
    ::FrameRgn(dc, region, dotted, 1, 1);
    return;
  }
  RECT inside = client;
  ::InflateRect(&inside, -1, -1);
  if (inside.right > inside.left && inside.bottom > inside.top) ::DrawFocusRect(dc, &inside);
}

}  // namespace nsSkin
