// CBitmapEdit: a standard edit control with a tooltip of its own and the skin
// background and text colour the skin builder gives it. It draws itself as a
// standard edit, the background copy and the colour kept for the module
// dialogs (skins have always been drawn that way, and a text colour chosen
// for a dark skin would vanish on the edit's white), unless the skin asks
// for its text fields to be drawn in its own terms: then the edit paints its
// background and its text in that colour (CTextFieldEdit).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "Edit.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "TextFieldEdit.h"
#include "TextFieldStyle.h"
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
  // The skin draws the edit as its text fields (style.drawn; the padding at
  // the edit's DPI): on its background, or a copy of rect of disabled
  // (borrowed) while it is disabled or read-only.
  void SetTextFieldStyle(const core::TextFieldStyle& style, const RECT& rect, HBITMAP disabled);
  const CTextFieldEdit& TextField() const { return m_field; }
  // The background is drawn for the skin rectangle and grows or shrinks at
  // its middle to the window's size: an edit stretched with its window.
  void SetPicturesGrowAtMiddle(bool on);

  // ---- overridables
  // Every message of the edit reaches its tooltip.
  BOOL PreTranslateMessage(MSG* msg) override;

  BEGIN_MSG_MAP(CBitmapEdit)
  CHAIN_MSG_MAP_MEMBER(m_field)
  END_MSG_MAP()

 protected:
  // The look of the skin's text fields from the members, when it is drawn.
  void UpdateTextField();

  // Makes the tooltip, inactive, when it does not exist; false when it cannot.
  bool EnsureToolTip();

  // ---- members, in the order the skin engine describes them
  HBRUSH m_brush = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));  // stock object
  CBitmap m_background;
  COLORREF m_textColour = kDefaultTextColour;
  CToolTipCtrl m_toolTip;
  // The skin's look of its text fields, when it draws them.
  std::optional<core::TextFieldStyle> m_fieldStyle;
  CBitmap m_disabledBackground;
  bool m_picturesGrow = false;
  CTextFieldEdit m_field{*this};
};

}  // namespace nsSkin
