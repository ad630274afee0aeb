// CBitmapEdit: a standard edit control with a tooltip of its own and the skin
// background and text colour the skin builder gives it. It draws itself as a
// standard edit: the background copy and the colour are kept for the module
// dialogs, not painted (skins have always been drawn that way, and a text
// colour chosen for a dark skin would vanish on the edit's white).
#pragma once

#include <windows.h>

#include <string>

#include "Edit.h"
#include "GdiObjects.h"
#include "ToolTipCtrl.h"

namespace nsSkin {

class CBitmapEdit : public CEdit {
 public:
  static constexpr COLORREF kDefaultTextColour = RGB(0, 0, 255);
  // The tooltip's one tool, covering the client area.
  static constexpr UINT_PTR kToolId = 1;

  // ---- attributes
  HBITMAP GetEditBackground() const { return m_background; }
  COLORREF GetEditTextColor() const { return m_textColour; }
  // The edit's tooltip; no window until first needed.
  const CToolTipCtrl& GetToolTip() const { return m_toolTip; }

  // ---- operations
  // A copy of rect of bitmap (borrowed) becomes the background; the previous
  // one stays when the copy fails. Border and tab stop go.
  void SetEditBackground(const RECT& rect, HBITMAP bitmap);
  void SetEditTextColor(COLORREF colour);
  // The tooltip's text, shown when activate is set.
  void SetTooltip(const std::wstring& text, BOOL activate);

  // ---- overridables
  // Every message of the edit reaches its tooltip.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  // Makes the tooltip, inactive, when it does not exist; false when it cannot.
  bool EnsureToolTip();

  // ---- members, in the order the skin engine describes them
  HBRUSH m_brush = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));  // stock object
  CBitmap m_background;
  COLORREF m_textColour = kDefaultTextColour;
  CToolTipCtrl m_toolTip;
};

}  // namespace nsSkin
