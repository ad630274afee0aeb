#include "TextFieldEdit.h"

#include <string>

#include "BlitClip.h"
#include "DeviceContexts.h"

namespace nsSkin {

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The pixel of a 32-bit DIB for a COLORREF (blue in the low byte).
std::uint32_t DibPixel(COLORREF colour) {
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) | (static_cast<std::uint32_t>(GetGValue(colour)) << 8) |
         GetBValue(colour);
}

short LowWord(LRESULT value) { return static_cast<short>(LOWORD(static_cast<DWORD>(value))); }
short HighWord(LRESULT value) { return static_cast<short>(HIWORD(static_cast<DWORD>(value))); }

}  // namespace

void CTextFieldEdit::SetLook(const Look& look) {
  if ((m_edit.GetStyle() & ES_MULTILINE) != 0) return;
  m_look = look;
  DropEditMargins();
  RecalculateFrame();
  ReplaceCaret();
  m_edit.Invalidate(FALSE);
}

bool CTextFieldEdit::IsMuted() const { return !m_edit.IsWindowEnabled() || (m_edit.GetStyle() & ES_READONLY) != 0; }

const FieldBackground& CTextFieldEdit::Background() const {
  const FieldBackground& disabled = m_look->disabledBackground;
  const bool hasDisabled = disabled.fill.has_value() || disabled.picture != nullptr;
  return IsMuted() && hasDisabled ? disabled : m_look->background;
}

int CTextFieldEdit::LineHeight() const {
  CClientDC dc(nullptr);
  CSavedDCState state(dc);
  if (const HFONT font = m_edit.GetFont()) ::SelectObject(dc, font);
  TEXTMETRICW metrics = {};
  ::GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

void CTextFieldEdit::DropEditMargins() { m_edit.SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); }

void CTextFieldEdit::RecalculateFrame() {
  m_edit.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTextFieldEdit::ReplaceCaret() {
  if (::GetFocus() != m_edit.m_hWnd) return;
  const int height = LineHeight();
  if (height <= 0) return;
  // The platform shows a caret by inverting the pixels under it with its
  // picture: background ^ (background ^ text) is the text's colour.
  const COLORREF colour = core::CaretColour(m_look->text, FieldColour(Background(), kWhite));
  void* bits = nullptr;
  CBitmap caret = CreateTopDownDib(1, height, &bits);
  if (caret.IsNull() || bits == nullptr) return;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (int y = 0; y < height; ++y) pixels[y] = DibPixel(colour);
  POINT at = {};
  ::GetCaretPos(&at);
  if (!::CreateCaret(m_edit.m_hWnd, caret, 0, 0)) return;
  m_caret = std::move(caret);
  ::SetCaretPos(at.x, at.y);
  ::ShowCaret(m_edit.m_hWnd);
}

// ---- the margin

LRESULT CTextFieldEdit::OnNcCalcSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  RECT& proposed = ProposedClientRect(wParam, lParam);
  m_insets = core::SingleLineInsets(proposed.right - proposed.left, proposed.bottom - proposed.top, LineHeight(),
                                    m_look->padding);
  InsetBy(proposed, m_insets);
  return m_edit.DefWindowProc(message, wParam, lParam);
}

LRESULT CTextFieldEdit::OnNcPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const RECT window = m_edit.GetWindowRect();
  {
    CWindowDC dc(m_edit.m_hWnd);
    DrawFieldMargin(dc, Background(), SIZE{window.right - window.left, window.bottom - window.top}, m_insets);
  }
  return m_edit.DefWindowProc(message, wParam, lParam);
}

LRESULT CTextFieldEdit::OnPrint(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if ((lParam & PRF_NONCLIENT) != 0) {
    const RECT window = m_edit.GetWindowRect();
    DrawFieldMargin(reinterpret_cast<HDC>(wParam), Background(),
                    SIZE{window.right - window.left, window.bottom - window.top}, m_insets);
  }
  handled = FALSE;
  return 0;
}

// ---- the text

LRESULT CTextFieldEdit::OnPaint(UINT message, WPARAM wParam, LPARAM, BOOL&) {
  if (message == WM_PAINT) {
    CPaintDC dc(m_edit.m_hWnd);
    Paint(dc);
  } else {
    Paint(reinterpret_cast<HDC>(wParam));
  }
  return 0;
}

void CTextFieldEdit::Paint(HDC dc) {
  const RECT client = m_edit.GetClientRect();
  if (client.right <= 0 || client.bottom <= 0) return;
  const RECT window = m_edit.GetWindowRect();
  // Composed off screen: the text never shows over a bare background.
  CMemoryDC canvas(dc);
  CBitmap picture(::CreateCompatibleBitmap(dc, client.right, client.bottom));
  if (canvas.IsNull() || picture.IsNull()) return;
  CDCSelection selection(canvas, picture);
  DrawFieldBackground(
      canvas, Background(),
      core::RectAt(-m_insets.left, -m_insets.top, window.right - window.left, window.bottom - window.top));
  DrawText(canvas, client, LineHeight());
  ::BitBlt(dc, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
}

void CTextFieldEdit::DrawText(HDC dc, const RECT& client, int lineHeight) {
  std::wstring text = m_edit.GetWindowText();
  if ((m_edit.GetStyle() & ES_PASSWORD) != 0) {
    const auto mask = static_cast<wchar_t>(m_edit.SendMessage(EM_GETPASSWORDCHAR));
    text.assign(text.size(), mask != 0 ? mask : L'*');
  }
  if (text.empty()) return;
  CSavedDCState state(dc);
  if (const HFONT font = m_edit.GetFont()) ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  // Where the edit itself places the text, scrolled and aligned.
  const LRESULT first = m_edit.SendMessage(EM_POSFROMCHAR, 0);
  const int x = first == -1 ? 0 : LowWord(first), y = first == -1 ? 0 : HighWord(first);
  const COLORREF colour =
      IsMuted() ? core::MutedTextColour(m_look->text, FieldColour(Background(), kWhite)) : m_look->text;
  ::SetTextColor(dc, colour);
  const UINT length = static_cast<UINT>(text.size());
  ::ExtTextOutW(dc, x, y, ETO_CLIPPED, &client, text.c_str(), length, nullptr);

  DWORD start = 0, end = 0;
  m_edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const bool shown = ::GetFocus() == m_edit.m_hWnd || (m_edit.GetStyle() & ES_NOHIDESEL) != 0;
  if (start >= end || !shown) return;
  // The edit answers no place for the end of its text: the end is the last
  // character's place and width.
  const auto place = [&](DWORD index) {
    if (index < length) return static_cast<int>(LowWord(m_edit.SendMessage(EM_POSFROMCHAR, index)));
    SIZE last = {};
    ::GetTextExtentPoint32W(dc, &text[length - 1], 1, &last);
    return LowWord(m_edit.SendMessage(EM_POSFROMCHAR, length - 1)) + static_cast<int>(last.cx);
  };
  RECT selected = {place(start), y, place(end), y + lineHeight};
  ::IntersectRect(&selected, &selected, &client);
  CBrush brush(::CreateSolidBrush(m_look->selection.value_or(::GetSysColor(COLOR_HIGHLIGHT))));
  ::FillRect(dc, &selected, brush);
  ::SetTextColor(dc, m_look->selectedText.value_or(::GetSysColor(COLOR_HIGHLIGHTTEXT)));
  ::ExtTextOutW(dc, x, y, ETO_CLIPPED, &selected, text.c_str(), length, nullptr);
}

// ---- changes

// The edit makes its own caret as it takes the focus; ours replaces it. (The
// edit's focus notification, sent meanwhile, may have destroyed the edit and
// this part with it.)
LRESULT CTextFieldEdit::OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const HWND window = m_edit.m_hWnd;
  const LRESULT result = m_edit.DefWindowProc(message, wParam, lParam);
  if (!::IsWindow(window)) return result;
  ReplaceCaret();
  return result;
}

LRESULT CTextFieldEdit::OnSetFont(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = m_edit.DefWindowProc(message, wParam, lParam);
  // A new font brings the edit's own margins back, and another line height.
  DropEditMargins();
  RecalculateFrame();
  ReplaceCaret();
  m_edit.Invalidate(FALSE);
  return result;
}

LRESULT CTextFieldEdit::OnStateChange(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = m_edit.DefWindowProc(message, wParam, lParam);
  ::RedrawWindow(m_edit.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
  return result;
}

}  // namespace nsSkin
