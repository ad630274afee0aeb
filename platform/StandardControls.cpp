// Creation of the standard controls; the classes are thin message wrappers.
#include <windows.h>
#include <commctrl.h>

#include "Button.h"
#include "CommonControls.h"
#include "Edit.h"
#include "ListBox.h"
#include "SliderCtrl.h"
#include "ToolTipCtrl.h"

// WS_CHILD is added here, so callers pass only the styles that vary. CreateEx hands id on as the
// menu argument, which Windows reads as the control id of a child window.
BOOL CButton::Create(LPCWSTR caption, DWORD style, const RECT& rect, HWND parent, UINT id) {
  return CreateEx(0, WC_BUTTONW, caption, style | WS_CHILD, rect, parent, id);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

LRESULT CButton::OnPrintClient(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // The button types are numbers in the low four bits, not single flags. BS_AUTORADIOBUTTON (9)
  // shares bits with BS_OWNERDRAW (11), so the masked value is compared as a whole.
  if ((GetStyle() & BS_TYPEMASK) != BS_OWNERDRAW) {
    handled = FALSE;
    return 0;
  }
  DrawItemInto(reinterpret_cast<HDC>(wParam));
  return 0;
}

// Printing brings no DRAWITEMSTRUCT along, so the state that WM_DRAWITEM would report is gathered
// from the live window: disabled, focused, pushed.
void CButton::DrawItemInto(HDC dc) {
  UINT state = 0;
  if (!IsWindowEnabled()) state |= ODS_DISABLED;
  if (::GetFocus() == m_hWnd) state |= ODS_FOCUS;
  if (GetState() & BST_PUSHED) state |= ODS_SELECTED;
  DrawItemInto(dc, state, GetFont());
}

void CButton::DrawItemInto(HDC dc, UINT itemState, HFONT font) {
  DRAWITEMSTRUCT item = {};
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID());
  item.itemAction = ODA_DRAWENTIRE;
  item.itemState = itemState;
  item.hwndItem = m_hWnd;
  item.hDC = dc;
  item.rcItem = GetClientRect();
  // Without a font the DC keeps its own, and previous stays null so that nothing is put back after
  // drawing.
  const HGDIOBJ previous = font != nullptr ? ::SelectObject(dc, font) : nullptr;
  DrawItem(&item);
  if (previous != nullptr && previous != HGDI_ERROR) ::SelectObject(dc, previous);
}

BOOL CEdit::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
  return CreateEx(0, WC_EDITW, L"", style | WS_CHILD, rect, parent, id);
}

BOOL CListBox::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
  return CreateEx(0, WC_LISTBOXW, L"", style | WS_CHILD, rect, parent, id);
}

std::wstring CListBox::GetText(int index) const {
  const LRESULT length = ::SendMessageW(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // A bad index gives an empty string, the same result as an item without text.
  if (length == LB_ERR || length < 0) return std::wstring();
  // LB_GETTEXTLEN leaves out the terminating null but LB_GETTEXT writes it. An item of 5
  // characters needs a buffer of 6, cut back to 5 below.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied =
      ::SendMessageW(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
  text.resize(copied == LB_ERR || copied < 0 ? 0 : static_cast<size_t>(copied));
  return text;
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, HWND parent, UINT id) {
  // The track bar class belongs to the common controls and must be registered before the window is
  // made; button, edit and list box are built into the system.
  EnsureCommonControls();
  return CreateEx(0, TRACKBAR_CLASSW, L"", style | WS_CHILD, rect, parent, id);
}

BOOL CToolTipCtrl::Create(HWND parent, DWORD style) {
  EnsureCommonControls();
  // CreateEx passes right - left and bottom - top, so these equal values make a window of size 0
  // by 0. The tooltip sizes itself when it shows a tip.
  const RECT anywhere = {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
  return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, anywhere, parent, 0);
}

// The size of the structure up to lParam: version 5 of the common controls
// (no manifest in the host) refuses the longer one.
TTTOOLINFOW CToolTipCtrl::ToolInfo(HWND window, UINT_PTR id, UINT flags, LPCWSTR text) const {
  TTTOOLINFOW info = {};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = flags;
  info.hwnd = window;
  info.uId = id;
  // The field is not const because other tooltip messages write text through it; adding and
  // updating a tool only read it.
  info.lpszText = const_cast<LPWSTR>(text);
  return info;
}

BOOL CToolTipCtrl::AddTool(HWND window, LPCWSTR text, const RECT* rect, UINT_PTR id) {
  TTTOOLINFOW info = ToolInfo(window, id, 0, text);
  if (rect != nullptr)
    info.rect = *rect;
  else
    ::GetClientRect(window, &info.rect);
  return static_cast<BOOL>(::SendMessageW(m_hWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddWindowTool(HWND window, LPCWSTR text) {
  // The key of such a tool is the parent plus the window's handle as id. DelTool and UpdateTipText
  // find it with that pair, not with the window and id 0.
  TTTOOLINFOW info = ToolInfo(::GetParent(window), reinterpret_cast<UINT_PTR>(window), TTF_IDISHWND, text);
  return static_cast<BOOL>(::SendMessageW(m_hWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(HWND window, UINT_PTR id) {
  TTTOOLINFOW info = ToolInfo(window, id, 0, nullptr);
  ::SendMessageW(m_hWnd, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, HWND window, UINT_PTR id) {
  TTTOOLINFOW info = ToolInfo(window, id, 0, text);
  ::SendMessageW(m_hWnd, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
