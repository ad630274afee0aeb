// The skin engine's own state of one skinned dialog, split by job: the
// display scale, the state pictures, the frame, the controls, the keyboard
// access, what screen readers hear and the background, with what the
// dialog's section says of the window itself. It handles the dialog's
// messages (the frame's and the keyboard's with their own maps) and passes
// what the controls report to the dialog's notifications.
#pragma once

#include <windows.h>

#include <string>

#include "MessageMap.h"
#include "MessageMapPart.h"
#include "SkinControlEvents.h"
#include "SkinDialog.h"
#include "SkinDialogAccessible.h"
#include "SkinDialogBackground.h"
#include "SkinDialogControls.h"
#include "SkinDialogKeyboard.h"
#include "SkinDialogPictures.h"
#include "SkinFrame.h"
#include "SkinScale.h"

namespace nsSkin {

class CSkinDialogEngine : public CMessageMapPart, public ISkinControlEvents {
 public:
  CSkinDialogEngine(CSkinDialog& dialog, std::wstring section);

  // ---- the parts
  CSkinScale& Scale() { return m_scale; }
  const CSkinScale& Scale() const { return m_scale; }
  const CSkinDialogPictures& Pictures() const { return m_pictures; }
  CSkinFrame& Frame() { return m_frame; }
  const CSkinFrame& Frame() const { return m_frame; }
  CSkinDialogControls& Controls() { return m_controls; }
  const CSkinDialogControls& Controls() const { return m_controls; }
  CSkinDialogBackground& Background() { return m_background; }
  CSkinDialogKeyboard& Keyboard() { return m_keyboard; }
  CSkinDialogAccessible& Accessible() { return m_accessible; }

  // ---- what the section says of the window
  const std::wstring& Section() const { return m_section; }
  void SetSection(const std::wstring& section) { m_section = section; }
  int WindowType() const { return m_windowType; }
  bool AdvancedPanel() const { return m_advancedPanel; }
  void SetAdvancedPanel(bool advanced);
  HCURSOR Cursor() const { return m_cursor; }
  WORD ContextMenuId() const { return m_contextMenuId; }
  void SetContextMenuId(WORD id) { m_contextMenuId = id; }
  // The file of the last skin applied with a section; empty before.
  const std::wstring& AppliedSkinFile() const { return m_appliedSkinFile; }

  // ---- operations
  // Rebuilds the dialog from its section of the current skin file.
  void Apply();
  // The key's mask picture as the window's shape and size; false when the
  // key is not a mask key or has no value.
  bool ApplyMaskKey(const wchar_t* keyName);
  // The non-white part of mask as the window's region, moved by offset
  // unless the advanced panel shows.
  void SetWindowMask(HBITMAP mask, POINT offset);
  // Texts, tips and places of the controls and texts from section's lines.
  void Refresh(const std::wstring& section);
  // The controls and texts go, with their windows and tooltip tools.
  void DeleteControls();
  // After a DPI change: a framed window takes the rectangle the platform
  // suggests, a shaped one (sized by its mask) only its place.
  void MoveToSuggestedRect(const RECT* suggested);
  // Takes the DPI of a WM_DPICHANGED's wParam: the skin is laid out for it
  // from the next Apply on.
  void TakeAnnouncedDpi(WPARAM wParam);

  // ---- ISkinControlEvents: to the dialog's notifications
  void ButtonClicked(int index) override;
  void LabelClicked(int index) override;
  void SliderChanged(int index, int code, int position) override;
  void ProgressChanged(int index, int position) override;
  void ComboSelectionChanged(int index) override;
  void ControlMouseMove(const std::wstring& name, int x, int y) override;
  void EditTextChanged(const std::wstring& name, const std::wstring& text) override;
  void EditFocusChanged(bool gained) override;

  BEGIN_MSG_MAP(CSkinDialogEngine)
  MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
  MESSAGE_HANDLER(WM_PAINT, OnPaint)
  MESSAGE_HANDLER(WM_NCPAINT, OnNcPaint)
  MESSAGE_HANDLER(WM_NCACTIVATE, OnNcActivate)
  MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
  MESSAGE_HANDLER(WM_RBUTTONDOWN, OnRButtonDown)
  MESSAGE_HANDLER(WM_GETOBJECT, OnGetObject)
  CHAIN_MSG_MAP_MEMBER(m_keyboard)
  CHAIN_MSG_MAP_MEMBER(m_frame)
  MESSAGE_HANDLER(WM_SHOWWINDOW, OnShowWindow)
  MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
  MESSAGE_HANDLER(CSkinDialog::kDpiChangedMessage, OnDpiChanged)
  END_MSG_MAP()

 private:
  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnPaint(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcPaint(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  LRESULT OnNcActivate(UINT, WPARAM, LPARAM, BOOL&) { return TRUE; }
  LRESULT OnLButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnRButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnShowWindow(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnDpiChanged(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnGetObject(UINT, WPARAM, LPARAM, BOOL&);

  CSkinDialog& m_dialog;
  CSkinScale m_scale;
  CSkinDialogPictures m_pictures;
  CSkinDialogControls m_controls;
  CSkinDialogKeyboard m_keyboard;
  CSkinDialogAccessible m_accessible;
  CSkinFrame m_frame;
  CSkinDialogBackground m_background;
  std::wstring m_section;
  int m_windowType;
  WORD m_contextMenuId = 0;
  HCURSOR m_cursor = nullptr;    // borrowed: the process-wide skin cursor
  bool m_advancedPanel = false;  // which mask was applied last: true "MaskWithAdvancedPanel"
  std::wstring m_appliedSkinFile;
};

}  // namespace nsSkin
