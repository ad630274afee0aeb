// CBitmapListBox: a standard list box drawn over a piece of the skin
// background, its item text transparent in the skin's colour. Its colour query
// (reflected back from the parent) asks for that, but some systems' list
// boxes fill each item's row whatever the background mode, so the list box
// draws its items itself as the system's list box would (the selection in the
// highlight colours, grey text when disabled, tabs expanded with the
// LBS_USETABSTOPS style), every other item as text only. Transparent text cannot be drawn over
// itself, so the whole control is repainted after a selection change, at the
// next press and on every scroll. A skin that draws its text fields in its
// own terms gives the list box its fill, its selection colours and a margin
// of padding around the rows (the window's non-client area).
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "FocusCue.h"
#include "GdiObjects.h"
#include "ListBox.h"
#include "MessageMap.h"
#include "PaintedControl.h"
#include "TextFieldPainting.h"
#include "TextFieldStyle.h"

namespace nsSkin {

class CBitmapListBox : public CListBox, public CPaintedControlT<CBitmapListBox> {
 public:
  static constexpr COLORREF kDefaultTextColour = RGB(0, 0, 255);

  // ---- attributes
  HBITMAP GetListBackground() const { return m_background; }
  COLORREF GetListTextColor() const { return m_textColour; }
  bool IsRepaintPending() const { return m_repaintPending; }
  // The keyboard focus cue round the caret's item (without keyboard access,
  // the system's focus rectangle whenever the list box has the focus).
  CFocusCue& FocusCue() { return m_focusCue; }

  // ---- operations
  // A copy of rect of bitmap (borrowed) becomes the background; the previous
  // one stays when the copy fails. Border and tab stop go.
  void SetListBackground(const RECT& rect, HBITMAP bitmap);
  void SetListTextColor(COLORREF colour);
  // The skin draws the list box as its text fields (style.drawn; the padding
  // at the list box's DPI).
  void SetTextFieldStyle(const core::TextFieldStyle& style);
  bool IsTextFieldDrawn() const { return m_fieldStyle.has_value(); }
  // The background is drawn for the skin rectangle and grows or shrinks at
  // its middle to the window's size: a list box stretched with its window.
  void SetPicturesGrowAtMiddle(bool on);
  // The visible items on dc, over what the background left.
  void Paint(HDC dc);

  BEGIN_MSG_MAP(CBitmapListBox)
  MESSAGE_HANDLER(WM_NCCALCSIZE, OnNcCalcSize)
  MESSAGE_HANDLER(WM_NCPAINT, OnNcPaint)
  MESSAGE_HANDLER(WM_PRINT, OnPrint)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(OCM_CTLCOLORLISTBOX, OnColourQuery)
  REFLECTED_COMMAND_CODE_HANDLER(LBN_SELCHANGE, OnReflectedSelChange)
  MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
  MESSAGE_HANDLER(WM_HSCROLL, OnScroll)
  MESSAGE_HANDLER(WM_VSCROLL, OnScroll)
  MESSAGE_HANDLER(LB_SETTABSTOPS, OnSetTabStops)
  MESSAGE_HANDLER(WM_SETFOCUS, OnFocusChange)
  MESSAGE_HANDLER(WM_KILLFOCUS, OnFocusChange)
  MESSAGE_HANDLER(WM_UPDATEUISTATE, OnUiState)
  MESSAGE_HANDLER(WM_QUERYUISTATE, OnUiState)
  if (!IsOwnerDrawn()) CHAIN_MSG_MAP(CPaintedControlT<CBitmapListBox>)
  END_MSG_MAP()

 protected:
  void RepaintAll() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE); }
  // Owner-drawn list boxes draw their items through their parent.
  bool IsOwnerDrawn() const { return (GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }

  FieldBackground Background() const;

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnNcCalcSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnNcPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnPrint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnColourQuery(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnScroll(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // Kept to draw with (the list box keeps its own, which cannot be read back).
  LRESULT OnSetTabStops(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // The system's list box draws its focus rectangle at once: drawn again as the cue says.
  LRESULT OnFocusChange(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnUiState(UINT message, WPARAM wParam, LPARAM, BOOL& handled) {
    return m_focusCue.HandleUiState(m_hWnd, message, wParam, handled);
  }
  // LRESULT OnCommand(WORD notifyCode, WORD id, HWND control, BOOL& handled)
  LRESULT OnReflectedSelChange(WORD notifyCode, WORD id, HWND control, BOOL& handled);

  // ---- members, in the order the skin engine describes them
  CBitmap m_background;
  bool m_repaintPending = false;
  HBRUSH m_brush = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));  // stock object
  COLORREF m_textColour = kDefaultTextColour;
  std::vector<int> m_tabStops;                       // in quarters of the average character width
  std::optional<core::TextFieldStyle> m_fieldStyle;  // the skin's look of its text fields, when it draws them
  core::TextFieldInsets m_insets;                    // of the rows from the window's edges, with that look
  bool m_picturesGrow = false;
  CFocusCue m_focusCue;
};

}  // namespace nsSkin
