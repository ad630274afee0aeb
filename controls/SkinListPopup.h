// CSkinListPopup: the borderless pop-up list of a skinned combo box, drawn in
// skin colours and, where the system allows, slightly translucent. It opens
// under (or, near the bottom of the screen, above) an anchor rectangle, shows
// at most ten rows with a scroll bar for more, highlights the row under the
// mouse and, when it closes, posts WM_SKIN_SELECTITEM (the highlighted item or
// -1, the reply value) to its owner.
//
// A list owns itself: it deletes itself when its window is destroyed. Keep its
// window handle rather than the object and look the object up with FromWindow,
// which finds nothing once the list is gone. An owner that goes away first
// closes its lists with CloseQuietly, so nothing is posted to it.
//
// A drop-down list takes the focus and the mouse capture and closes when it
// loses the focus. One opened from the keyboard follows it: the arrows, Page
// Up, Page Down, Home and End move its highlight. Screen readers hear it as
// a list whose items are its children, the highlighted one selected. An auto-complete list opens while the user types
// in its owner, an edit: it shows without taking the focus or the capture, so typing goes on, and it stays open while
// the edit has the focus.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "AccessibleObject.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "ScopedHandles.h"
#include "Window.h"

namespace nsSkin {

class CSkinListPopup : public CWnd, public IAccessibleAnswers {
 public:
  struct Colours {
    COLORREF text;
    COLORREF background;
    COLORREF highlightText;
    COLORREF highlightBackground;
    COLORREF border;
  };
  // Opacity of a translucent list, in percent.
  static constexpr int kTranslucency = 92;
  // Item states offered to DrawItem.
  static constexpr UINT kItemNormal = 1;
  static constexpr UINT kItemHighlighted = 4;

  // Opens a list of items at anchor (screen coordinates) for owner. Null when
  // the window cannot be made. The object is borrowed until its window goes.
  static CSkinListPopup* Open(const RECT& anchor, std::vector<std::wstring> items, LPARAM replyValue, HWND owner,
                              bool translucent, const Colours& colours, bool autoComplete);
  // The list of window while that window exists, else null.
  static CSkinListPopup* FromWindow(HWND window);
  // The auto-complete list that is open, at most one in the process; null
  // when there is none or it has gone.
  static CSkinListPopup* OpenAutoComplete();
  // Records list (null: none) as the open auto-complete list.
  static void SetOpenAutoComplete(CSkinListPopup* list);

  // ---- attributes
  bool IsClosing() const { return m_closing; }
  bool IsAutoComplete() const { return m_autoComplete; }
  bool IsTranslucent() const { return !m_userInterfaceLibrary.IsNull(); }
  int GetHighlightedItem() const { return m_highlightedItem; }
  int GetTopRow() const { return m_topRow; }
  HWND GetOwner() const { return m_owner; }
  const std::vector<std::wstring>& GetItems() const { return m_items; }
  static int ItemHeight();

  // ---- operations
  // Closes the list without a word to its owner: its owner closes it, or is
  // going away, and no item was chosen.
  void CloseQuietly();
  // From now on the keys move the highlight, which starts at item (the first
  // when item is none).
  void FollowKeyboard(int item);
  bool FollowsKeyboard() const { return m_followsKeyboard; }
  // Chooses the highlighted item, as Enter does.
  void ChooseHighlighted() { Choose(m_highlightedItem); }

  // ---- screen readers
  HWND AnswerWindow() const override { return m_hWnd; }
  long ChildCount() const override { return static_cast<long>(m_items.size()); }
  std::wstring Name(long child) const override;
  long Role(long child) const override { return child == CHILDID_SELF ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM; }
  long State(long child) const override;
  RECT Location(long child) const override;
  long FocusedChild() const override;
  long SelectedChild() const override { return m_highlightedItem >= 0 ? m_highlightedItem + 1 : -1; }
  bool Select(long child, long flags) override;
  std::wstring DefaultAction(long child) const override { return child != CHILDID_SELF ? L"Click" : L""; }
  bool DoDefaultAction(long child) override;

  // ---- overridables
  // A mouse button released at point (client coordinates): a click on the
  // scroll bar scrolls, one inside the list chooses the highlighted item,
  // one outside chooses none.
  virtual void OnClick(POINT point);
  // Draws an item's text in its row (client coordinates before scrolling) in
  // state kItemNormal or kItemHighlighted.
  virtual void DrawItem(HDC dc, const RECT& row, const std::wstring& text, UINT state);

  BEGIN_MSG_MAP(CSkinListPopup)
  MESSAGE_HANDLER(WM_NCDESTROY, OnNcDestroy)
  MESSAGE_HANDLER(WM_KILLFOCUS, OnKillFocus)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnButtonUp)
  MESSAGE_HANDLER(WM_RBUTTONUP, OnButtonUp)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(WM_PAINT, OnPaint)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_VSCROLL, OnVScroll)
  MESSAGE_HANDLER(WM_MOUSEWHEEL, OnMouseWheel)
  MESSAGE_HANDLER(WM_KEYDOWN, OnKeyDown)
  MESSAGE_HANDLER(WM_SYSKEYDOWN, OnSysKeyDown)
  MESSAGE_HANDLER(WM_GETOBJECT, OnGetObject)
  MESSAGE_HANDLER(AccessibleActionMessage(), OnAccessibleAction)
  END_MSG_MAP()

 protected:
  CSkinListPopup(std::vector<std::wstring> items, LPARAM replyValue, HWND owner, const Colours& colours,
                 bool autoComplete);
  void OnFinalMessage(HWND window) override;

  // Chooses index (or -1): the owner gets the focus back and the list closes,
  // telling the owner.
  void Choose(int index);
  // Gives up the capture and destroys the window, once.
  void Close();
  void ScrollTo(int topRow);
  void ScrollLine(int code);
  // Highlights item (an index into the items) and tells screen readers.
  void Highlight(int item);
  // The keyboard's highlight moves: by key, kept inside the list and in view.
  bool MoveHighlight(WPARAM key);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnNcDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnKillFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnVScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnMouseWheel(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSysKeyDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnGetObject(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnAccessibleAction(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

 private:
  bool CreateListWindow(const RECT& anchor, bool translucent);
  void SizeAndShow(const RECT& anchor);
  int WidestItemText() const;
  HFONT OwnerFont() const;

  // ---- members
  CLibraryHandle m_userInterfaceLibrary;  // held while the window is translucent
  CBrush m_backgroundBrush;
  std::vector<std::wstring> m_items;
  Colours m_colours;
  int m_highlightedItem = -1;
  int m_topRow = 0;
  LPARAM m_replyValue;
  HWND m_owner;  // borrowed; null once the list closes quietly
  bool m_autoComplete;
  bool m_closing = false;
  bool m_followsKeyboard = false;
  CAccessibleAnchor m_accessible{*this};
};

}  // namespace nsSkin
