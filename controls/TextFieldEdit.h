// The skin's look of a one-line edit control (an edit box of a dialog, the
// typing field of a combo box), kept apart from the control so both take it.
// Until a look is given the edit is the system's, untouched. With one it
// paints itself: its background, its text in the look's colour (half faded
// when it is disabled or read-only, on the disabled background), the
// selection in the look's colours, and a caret that shows in the text's
// colour whatever the background. Its text sits inside a margin (the
// window's non-client area): the padding at the sides, the line centred in
// the height. Multi-line edits keep the system's look. Chained into the
// edit's message map.
#pragma once

#include <windows.h>

#include <optional>

#include "GdiObjects.h"
#include "MessageMap.h"
#include "MessageMapPart.h"
#include "TextFieldPainting.h"
#include "TextFieldStyle.h"
#include "Window.h"

namespace nsSkin {

class CTextFieldEdit : public CMessageMapPart {
 public:
  struct Look {
    std::int32_t padding = 0;  // pixels at the edit's DPI
    COLORREF text = RGB(0, 0, 0);
    std::optional<COLORREF> selection, selectedText;  // the system's highlight when none
    FieldBackground background;
    FieldBackground disabledBackground;  // of a disabled or read-only edit
  };

  // Borrowed: the edit whose look this is.
  explicit CTextFieldEdit(CWnd& edit) : m_edit(edit) {}

  bool IsDrawn() const { return m_look.has_value(); }
  const std::optional<Look>& GetLook() const { return m_look; }
  // The edit takes the look (a multi-line edit does not), its margin made anew.
  void SetLook(const Look& look);
  // The insets of the text from the window's edges, while the look is drawn.
  const core::TextFieldInsets& Insets() const { return m_insets; }

  BEGIN_MSG_MAP(CTextFieldEdit)
  if (!m_look) return FALSE;
  MESSAGE_HANDLER(WM_NCCALCSIZE, OnNcCalcSize)
  MESSAGE_HANDLER(WM_NCPAINT, OnNcPaint)
  MESSAGE_HANDLER(WM_PRINT, OnPrint)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(WM_PAINT, OnPaint)
  MESSAGE_HANDLER(WM_PRINTCLIENT, OnPaint)
  MESSAGE_HANDLER(WM_SETFOCUS, OnSetFocus)
  MESSAGE_HANDLER(WM_SETFONT, OnSetFont)
  MESSAGE_HANDLER(WM_ENABLE, OnStateChange)
  MESSAGE_HANDLER(EM_SETREADONLY, OnStateChange)
  END_MSG_MAP()

 private:
  bool IsMuted() const;
  const FieldBackground& Background() const;
  int LineHeight() const;
  // No margins of the edit's own: the look's margin is the padding.
  void DropEditMargins();
  // The window's frame computed again, with the look's margin.
  void RecalculateFrame();
  // A caret of the text's colour on this background, for the focused edit.
  void ReplaceCaret();
  void Paint(HDC dc);
  void DrawText(HDC dc, const RECT& client, int lineHeight);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnNcCalcSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnNcPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnPrint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&) { return 1; }
  LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSetFont(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnStateChange(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  CWnd& m_edit;
  std::optional<Look> m_look;
  core::TextFieldInsets m_insets;
  CBitmap m_caret;  // the caret's picture while the edit has one of ours
};

}  // namespace nsSkin
