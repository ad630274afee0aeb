/*
 * Runs a pop-up list window from its creation to its own deletion. Open makes the window, then
 * sizes and shows it, and from then on messages drive it. Mouse and keyboard change
 * m_highlightedItem and m_topRow, which painting and the screen-reader answers read. A choice goes
 * through Choose to Close; destroying the window leads to OnNcDestroy, which posts the result to
 * the owner, and then to OnFinalMessage, which deletes the object.
 */
#include "SkinListPopup.h"

#include <algorithm>
#include <memory>

#include "ControlPainting.h"
#include "FrameworkModule.h"
#include "DeviceContexts.h"
#include "ListPopupGeometry.h"
#include "MessagePoint.h"
#include "SkinComboMessages.h"
#include "WindowsVersion.h"

namespace nsSkin {

namespace {

const wchar_t kListClassName[] = L"Torva.SkinListPopup";
// Layered windows came with Windows 2000.
constexpr int kFirstTranslucentVersionClass = 7;

using SetLayeredWindowAttributesFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

// Screen metrics, read once.
struct ListMetrics {
  int itemHeight = ::GetSystemMetrics(SM_CYMENUSIZE);
  int textPadding = ::GetSystemMetrics(SM_CXMENUSIZE);
  int borderWidth = ::GetSystemMetrics(SM_CXBORDER);
  int borderHeight = ::GetSystemMetrics(SM_CYBORDER);
  int arrowHeight = ::GetSystemMetrics(SM_CYVSCROLL);
};

const ListMetrics& Metrics() {
  static const ListMetrics metrics;
  return metrics;
}

// One class for every list: each list paints its own background, so the class
// holds no brush and is registered once.
bool RegisterListClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = ::DefWindowProcW;
    windowClass.hInstance = FrameworkModuleInstance();
    windowClass.lpszClassName = kListClassName;
    // A class of this name that is already registered serves as well, so that error counts as
    // success.
    return ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
  }();
  return registered;
}

// A handle rather than a pointer, so that OpenAutoComplete can check it after the list has gone.
HWND g_openAutoComplete = nullptr;

}  // namespace

// ---- creation and lifetime

CSkinListPopup::CSkinListPopup(std::vector<std::wstring> items, LPARAM replyValue, HWND owner, const Colours& colours,
                               bool autoComplete)
    : m_backgroundBrush(::CreateSolidBrush(colours.background)),
      m_items(std::move(items)),
      m_colours(colours),
      m_replyValue(replyValue),
      m_owner(owner),
      m_autoComplete(autoComplete) {}

CSkinListPopup* CSkinListPopup::Open(const RECT& anchor, std::vector<std::wstring> items, LPARAM replyValue, HWND owner,
                                     bool translucent, const Colours& colours, bool autoComplete) {
  if (!RegisterListClass()) return nullptr;
  // The constructor is protected, so make_unique could not call it.
  std::unique_ptr<CSkinListPopup> list(new CSkinListPopup(std::move(items), replyValue, owner, colours, autoComplete));
  if (!list->CreateListWindow(anchor, translucent)) return nullptr;
  // From here on the window owns the object (OnFinalMessage).
  CSkinListPopup* open = list.release();
  open->SizeAndShow(anchor);
  return FromWindow(open->m_hWnd) == open ? open : nullptr;
}

bool CSkinListPopup::CreateListWindow(const RECT& anchor, bool translucent) {
  const bool layered = translucent && GetWindowsVersionClass() >= kFirstTranslucentVersionClass;
  // The window starts as one pixel at the anchor's lower left corner; its real size needs the item
  // texts measured in a device context of this window.
  const RECT start = {anchor.left, anchor.bottom, anchor.left + 1, anchor.bottom + 1};
  if (!CreateEx(layered ? WS_EX_LAYERED : 0, kListClassName, L"", WS_POPUP | WS_VSCROLL, start, m_owner, 0))
    return false;
  if (layered) {
    // The function is looked up at run time, so the module does not need a USER32 that exports it.
    // The alpha value is 92 * 255 / 100 = 234. Keeping the library in the member is also what
    // makes IsTranslucent answer true.
    CLibraryHandle library(L"USER32.DLL");
    const auto setAttributes = reinterpret_cast<SetLayeredWindowAttributesFunction>(
        reinterpret_cast<void*>(library.Export("SetLayeredWindowAttributes")));
    // A layered window without attributes would not show at all.
    if (setAttributes != nullptr && setAttributes(m_hWnd, 0, kTranslucency * 255 / 100, LWA_ALPHA))
      m_userInterfaceLibrary = std::move(library);
    else
      ModifyStyleEx(WS_EX_LAYERED, 0);
  }
  const int count = static_cast<int>(m_items.size());
  // The position stays 0 to match m_topRow, and nothing is redrawn because the window is not shown
  // yet.
  SCROLLINFO scroll = {};
  scroll.cbSize = sizeof(scroll);
  scroll.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  scroll.nMax = core::ListPopupScrollMaximum(count);
  scroll.nPage = core::kListPopupRows;
  ::SetScrollInfo(m_hWnd, SB_VERT, &scroll, FALSE);
  return true;
}

void CSkinListPopup::SizeAndShow(const RECT& anchor) {
  const ListMetrics& metrics = Metrics();
  const core::SkinRect place =
      core::ListPopupRect(ToSkinRect(anchor), static_cast<int>(m_items.size()), WidestItemText(), metrics.textPadding,
                          metrics.itemHeight, ::GetSystemMetrics(SM_CYFULLSCREEN));
  const int width = place.right - place.left, height = place.bottom - place.top;
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The region covers the whole window and hides nothing; OnPaint reads it back to draw the frame
  // along it.
  SetWindowRgn(CRgn(::CreateRectRgn(0, 0, width, height)), FALSE);
  SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_autoComplete) {
    // Typing goes on in the owner: the list takes neither focus nor capture.
    ShowWindow(SW_SHOWNOACTIVATE);
    return;
  }
  ShowWindow(SW_SHOW);
  // With the capture, a button released outside the list still arrives at OnButtonUp, which can
  // then close the list.
  SetCapture();
}

int CSkinListPopup::WidestItemText() const {
  CClientDC dc(m_hWnd);
  // Measured in the font DrawItem uses, or the width would not fit the drawn text.
  CDCSelection font(dc, OwnerFont());
  int widest = 0;
  for (const std::wstring& item : m_items) {
    SIZE size = {};
    if (::GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(item.size()), &size))
      widest = std::max<int>(widest, size.cx);
  }
  return widest;
}

HFONT CSkinListPopup::OwnerFont() const {
  return m_owner != nullptr ? reinterpret_cast<HFONT>(::SendMessageW(m_owner, WM_GETFONT, 0, 0)) : nullptr;
}

int CSkinListPopup::ItemHeight() { return Metrics().itemHeight; }

CSkinListPopup* CSkinListPopup::FromWindow(HWND window) {
  if (window == nullptr || !::IsWindow(window)) return nullptr;
  // A handle can be reused after its window is gone; the cast answers null if it now belongs to
  // another kind of window.
  return dynamic_cast<CSkinListPopup*>(CWnd::FromHandlePermanent(window));
}

CSkinListPopup* CSkinListPopup::OpenAutoComplete() {
  CSkinListPopup* list = FromWindow(g_openAutoComplete);
  // Forgets a handle that no longer leads to a list, so it is not looked up again.
  if (list == nullptr) g_openAutoComplete = nullptr;
  return list;
}

void CSkinListPopup::SetOpenAutoComplete(CSkinListPopup* list) {
  g_openAutoComplete = list != nullptr ? list->m_hWnd : nullptr;
}

void CSkinListPopup::CloseQuietly() {
  // OnNcDestroy posts only to a non-null owner, so this must come before Close.
  m_owner = nullptr;
  Close();
}

void CSkinListPopup::Close() {
  if (m_closing) return;
  // Set before the calls below: destroying a focused window sends WM_KILLFOCUS, whose handler
  // calls Close again and must find the flag set.
  m_closing = true;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  DestroyWindow();
}

LRESULT CSkinListPopup::OnNcDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  // Also covers a window destroyed by something other than Close, such as the destruction of its
  // owner window.
  m_closing = true;
  // Posted, not sent, so the owner acts on the choice after this handler is done. A highlight of
  // -1 travels as a WPARAM with all bits set; the receiver has to narrow it to int to get -1 back.
  if (m_owner != nullptr && ::IsWindow(m_owner))
    ::PostMessageW(m_owner, WM_SKIN_SELECTITEM, static_cast<WPARAM>(m_highlightedItem), m_replyValue);
  if (g_openAutoComplete == m_hWnd) g_openAutoComplete = nullptr;
  m_userInterfaceLibrary.Free();
  return DefWindowProc(message, wParam, lParam);
}

void CSkinListPopup::OnFinalMessage(HWND) { delete this; }

// ---- choosing

void CSkinListPopup::Choose(int index) {
  // Must be set before the focus moves, since that can already close the list, and OnNcDestroy
  // posts this member.
  m_highlightedItem = index;
  // Otherwise OnKillFocus would keep an auto-complete list open when the focus goes to the owner.
  m_autoComplete = false;
  if (m_owner != nullptr) ::SetFocus(m_owner);
  // Losing the focus closes the list; a list that never had it closes here.
  Close();
}

LRESULT CSkinListPopup::OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  // wParam is the window that gets the focus. It is null when none does, so a null owner must not
  // count as a match.
  const bool toOwner = reinterpret_cast<HWND>(wParam) == m_owner && m_owner != nullptr;
  if (m_autoComplete && toOwner) {
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    return result;
  }
  Close();
  return result;
}

LRESULT CSkinListPopup::OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  OnClick(PointFromPacked(lParam));
  return result;
}

// While the list holds the capture, the system sends no scroll-bar messages for the mouse, so
// clicks on the bar arrive here as client messages and are sorted by position.
void CSkinListPopup::OnClick(POINT point) {
  const RECT window = GetWindowRect();
  const RECT client = GetClientRect();
  POINT screen = point;
  ::ClientToScreen(m_hWnd, &screen);
  const int arrowHeight = Metrics().arrowHeight;
  // The window has no border or caption, so client and window share their top left corner. With
  // the window's left edge at 100 and a client width of 180, the bar begins at 280.
  if (screen.x >= window.left + client.right && screen.x <= window.right) {
    if (screen.y < window.top + arrowHeight) {
      ScrollLine(SB_LINEUP);
    } else if (screen.y > window.bottom - arrowHeight) {
      ScrollLine(SB_LINEDOWN);
    } else {
      const std::optional<int> position = core::ListPopupStripPosition(
          point.y, arrowHeight, core::ListPopupScrollMaximum(static_cast<int>(m_items.size())),
          window.bottom - window.top);
      // No position means the click calls for no jump, and the list stays as it is.
      if (position) ScrollTo(core::ListPopupTopRow(*position, static_cast<int>(m_items.size())));
    }
    return;
  }
  // The choice is the highlighted item, not one worked out from the point. A release inside the
  // window with nothing highlighted therefore also gives -1.
  Choose(::PtInRect(&window, screen) ? m_highlightedItem : -1);
}

// ---- keyboard, mouse and scrolling

LRESULT CSkinListPopup::OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_followsKeyboard && wParam == VK_F4) {
    Choose(m_highlightedItem);
    return 0;
  }
  // When the list follows the keyboard, the arrow keys end here; the Up and Down cases below serve
  // the other lists and scroll the view without moving the highlight.
  if (m_followsKeyboard && MoveHighlight(wParam)) return 0;
  switch (wParam) {
    case VK_RETURN: Choose(m_highlightedItem); return 0;
    case VK_UP:
    case VK_DOWN: ScrollLine(wParam == VK_UP ? SB_LINEUP : SB_LINEDOWN); return DefWindowProc(message, wParam, lParam);
    case VK_F10:
      // Offers the highlighted text to the owner without closing the list. The pointer is good
      // only until SendMessage returns, so the owner must copy what it keeps.
      if (m_highlightedItem >= 0 && m_highlightedItem < static_cast<int>(m_items.size()) && m_owner != nullptr) {
        const std::wstring text = m_items[m_highlightedItem];  // the owner may close the list meanwhile
        ::SendMessageW(m_owner, WM_SKIN_TEXTCHOSEN, static_cast<WPARAM>(m_highlightedItem),
                       reinterpret_cast<LPARAM>(text.c_str()));
      }
      return 0;
    default: handled = FALSE; return 0;
  }
}

LRESULT CSkinListPopup::OnSysKeyDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // Alt+Up and Alt+Down close a list the keyboard opened, as they opened it.
  if (m_followsKeyboard && (wParam == VK_UP || wParam == VK_DOWN)) {
    Choose(m_highlightedItem);
    return 0;
  }
  handled = FALSE;
  return 0;
}

LRESULT CSkinListPopup::OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const POINT point = PointFromPacked(lParam);
  const RECT client = GetClientRect();
  const int candidate = ::PtInRect(&client, point) ? core::ListPopupItemAt(point.y, Metrics().itemHeight, m_topRow,
                                                                           static_cast<int>(m_items.size()))
                                                   : -1;
  // Outside the rows the candidate is -1 and the last highlight stays, so Enter still chooses the
  // last row the mouse was on.
  if (candidate != m_highlightedItem && candidate >= 0) Highlight(candidate);
  return DefWindowProc(message, wParam, lParam);
}

void CSkinListPopup::Highlight(int item) {
  m_highlightedItem = item;
  // The new highlight is painted at once, before screen readers are told of it.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  NotifyAccessibleEvent(EVENT_OBJECT_SELECTION, m_hWnd, item + 1);
  if (::GetFocus() == m_hWnd) NotifyAccessibleEvent(EVENT_OBJECT_FOCUS, m_hWnd, item + 1);
}

void CSkinListPopup::FollowKeyboard(int item) {
  m_followsKeyboard = true;
  const int count = static_cast<int>(m_items.size());
  // An empty list still follows the keyboard from here on, but has nothing to highlight.
  if (count == 0) return;
  const int start = item >= 0 && item < count ? item : 0;
  // Puts the starting item on the last visible row when it lies further down than one page: with
  // ten rows, item 14 asks for top row 14 - 10 + 1 = 5.
  ScrollTo(core::ListPopupTopRow(std::max(start - core::kListPopupRows + 1, 0), count));
  Highlight(start);
}

bool CSkinListPopup::MoveHighlight(WPARAM key) {
  const int count = static_cast<int>(m_items.size());
  const int rows = core::kListPopupRows;
  // May be -1 for no highlight: Down then gives 0, and Up gives -2, which the clamp below turns
  // into 0.
  int item = m_highlightedItem;
  switch (key) {
    case VK_UP: item -= 1; break;
    case VK_DOWN: item += 1; break;
    case VK_PRIOR: item -= rows; break;
    case VK_NEXT: item += rows; break;
    case VK_HOME: item = 0; break;
    case VK_END: item = count - 1; break;
    // False hands the key back to OnKeyDown, which has its own use for Enter and F10.
    default: return false;
  }
  // The key counts as used although nothing moves. This must come before the clamp, whose upper
  // bound would be -1, below its lower bound.
  if (count == 0) return true;
  item = std::clamp(item, 0, count - 1);
  // The highlight stays in view.
  if (item < m_topRow) ScrollTo(core::ListPopupTopRow(item, count));
  // With ten rows and top row 0, item 12 is out of view; top row 3 shows items 3 to 12 and so puts
  // it last.
  if (item >= m_topRow + rows) ScrollTo(core::ListPopupTopRow(item - rows + 1, count));
  // At either end of the list the item does not change, so a held key causes no repaints or
  // events.
  if (item != m_highlightedItem) Highlight(item);
  return true;
}

// ---- screen readers

std::wstring CSkinListPopup::Name(long child) const {
  // Item children run from 1 to ChildCount(), so child 3 reads m_items[2]; the caller must keep to
  // that range.
  if (child != CHILDID_SELF) return m_items[static_cast<std::size_t>(child - 1)];
  // The list is named as the control it belongs to.
  const auto* owner = dynamic_cast<const IAccessibleAnswers*>(CWnd::FromHandlePermanent(m_owner));
  // An owner that is null or does not answer screen readers leaves the list without a name.
  return owner != nullptr ? owner->Name(CHILDID_SELF) : std::wstring();
}

long CSkinListPopup::State(long child) const {
  if (child == CHILDID_SELF) return IAccessibleAnswers::State(child);
  long state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  const int item = static_cast<int>(child - 1);
  if (item == m_highlightedItem) {
    state |= STATE_SYSTEM_SELECTED;
    if (::GetFocus() == m_hWnd) state |= STATE_SYSTEM_FOCUSED;
  }
  // The rows in view are m_topRow up to, but not including, m_topRow + kListPopupRows; the rest
  // exist for screen readers but are marked as hidden.
  if (item < m_topRow || item >= m_topRow + core::kListPopupRows)
    state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
  return state;
}

RECT CSkinListPopup::Location(long child) const {
  if (child == CHILDID_SELF) return IAccessibleAnswers::Location(child);
  const int height = Metrics().itemHeight;
  // With top row 5, child 8 is item 7 and sits on row 2; at a height of 18 it spans 36 to 54 in
  // the client area. Items above the view get negative positions.
  const int row = static_cast<int>(child - 1) - m_topRow;
  RECT rect = {0, row * height, GetClientRect().right, (row + 1) * height};
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

long CSkinListPopup::FocusedChild() const {
  if (::GetFocus() != m_hWnd) return -1;
  return m_highlightedItem >= 0 ? m_highlightedItem + 1 : CHILDID_SELF;
}

bool CSkinListPopup::Select(long child, long flags) {
  if (child == CHILDID_SELF || (flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS)) == 0) return false;
  // Only moves the highlight; the list stays open and the owner hears nothing until an item is
  // chosen.
  Highlight(static_cast<int>(child - 1));
  return true;
}

bool CSkinListPopup::DoDefaultAction(long child) {
  if (child == CHILDID_SELF) return false;
  PostDefaultAction(m_hWnd, child);
  return true;
}

LRESULT CSkinListPopup::OnAccessibleAction(UINT, WPARAM wParam, LPARAM, BOOL&) {
  // wParam is a child number, so 1 means item 0. Zero and numbers past the end choose nothing.
  const int item = static_cast<int>(wParam) - 1;
  if (item >= 0 && item < static_cast<int>(m_items.size())) Choose(item);
  return 0;
}

LRESULT CSkinListPopup::OnGetObject(UINT, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  const LRESULT object = m_accessible.Answer(wParam, lParam);
  // Zero means the request was not answered here, so it is left to the default handling.
  if (object == 0) handled = FALSE;
  return object;
}

LRESULT CSkinListPopup::OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  // Only the sign counts: a message scrolls one line whether its delta is 120 or 240.
  const short delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta < 0) ScrollLine(SB_LINEDOWN);
  if (delta > 0) ScrollLine(SB_LINEUP);
  return DefWindowProc(message, wParam, lParam);
}

LRESULT CSkinListPopup::OnVScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL&) {
  const int code = LOWORD(wParam);
  if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) {
    // The position in wParam has only 16 bits; nTrackPos gives the full one, also while the thumb
    // is being dragged.
    SCROLLINFO info = {sizeof(info), SIF_TRACKPOS, 0, 0, 0, 0, 0};
    ::GetScrollInfo(m_hWnd, SB_VERT, &info);
    ScrollTo(core::ListPopupTopRow(info.nTrackPos, static_cast<int>(m_items.size())));
  } else {
    ScrollLine(code);
  }
  return DefWindowProc(message, wParam, lParam);
}

void CSkinListPopup::ScrollLine(int code) {
  static const struct {
    int code;
    core::ListScroll scroll;
  } kScrolls[] = {{SB_LINEUP, core::ListScroll::kLineUp}, {SB_LINEDOWN, core::ListScroll::kLineDown},
                  {SB_PAGEUP, core::ListScroll::kPageUp}, {SB_PAGEDOWN, core::ListScroll::kPageDown},
                  {SB_TOP, core::ListScroll::kTop},       {SB_BOTTOM, core::ListScroll::kBottom}};
  // Codes missing from the table, such as SB_ENDSCROLL, scroll nothing.
  for (const auto& entry : kScrolls) {
    if (entry.code == code) ScrollTo(core::ListPopupScrolled(m_topRow, entry.scroll, static_cast<int>(m_items.size())));
  }
}

void CSkinListPopup::ScrollTo(int topRow) {
  // Saves a repaint when the list is already there, as with repeated thumb messages for one row.
  if (topRow == m_topRow) return;
  m_topRow = topRow;
  SCROLLINFO info = {sizeof(info), SIF_POS, 0, 0, 0, topRow, 0};
  ::SetScrollInfo(m_hWnd, SB_VERT, &info, TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

// ---- painting

LRESULT CSkinListPopup::OnEraseBackground(UINT, WPARAM wParam, LPARAM, BOOL&) {
  const RECT client = GetClientRect();
  ::FillRect(reinterpret_cast<HDC>(wParam), &client, m_backgroundBrush);
  // Non-zero tells the system that the background is done.
  return 1;
}

LRESULT CSkinListPopup::OnPaint(UINT, WPARAM, LPARAM, BOOL&) {
  {
    // The inner block ends this paint context before the frame is drawn through a window one.
    CPaintDC dc(m_hWnd);
    const int width = GetClientRect().right;
    const int itemHeight = Metrics().itemHeight;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
      // Rows are laid out as if nothing were scrolled: at a height of 18, item 7 is at 126 to 144
      // whatever m_topRow is. DrawItem applies the scrolling.
      const RECT row = {0, i * itemHeight, width, (i + 1) * itemHeight};
      DrawItem(dc, row, m_items[i], i == m_highlightedItem ? kItemHighlighted : kItemNormal);
    }
  }
  // The frame runs round the whole window, scroll bar included.
  CRgn region(::CreateRectRgn(0, 0, 0, 0));
  if (::GetWindowRgn(m_hWnd, region) != ERROR) {
    // The scroll bar lies outside the client area, where the paint context cannot draw.
    CWindowDC dc(m_hWnd);
    CBrush border(::CreateSolidBrush(m_colours.border));
    ::FrameRgn(dc, region, border, Metrics().borderWidth, Metrics().borderHeight);
  }
  return 0;
}

void CSkinListPopup::DrawItem(HDC dc, const RECT& row, const std::wstring& text, UINT state) {
  const ListMetrics& metrics = Metrics();
  const std::optional<core::SkinRect> place =
      core::ListPopupItemRect(ToSkinRect(row), m_topRow, metrics.itemHeight, metrics.borderWidth, metrics.borderHeight);
  // An item without a place in the view is not drawn.
  if (!place) return;
  RECT rect = ToRect(*place);
  const bool highlighted = state == kItemHighlighted;
  if (highlighted) {
    CBrush highlight(::CreateSolidBrush(m_colours.highlightBackground));
    ::FillRect(dc, &rect, highlight);
  } else {
    ::FillRect(dc, &rect, m_backgroundBrush);
  }
  // Taken before the mode, colour and font change, as the same context goes on to draw the next
  // items.
  CSavedDCState saved(dc);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, highlighted ? m_colours.highlightText : m_colours.text);
  // Without an owner font the context keeps the font it came with.
  if (HFONT font = OwnerFont()) ::SelectObject(dc, font);
  ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace nsSkin
