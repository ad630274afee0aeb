// CSkinDialog: a dialog whose whole appearance comes from the current skin.
// The skin file's section named after the dialog gives its background
// pictures, its shape (a fixed shape cut from a mask picture, or a frame of
// picture pieces that can be resized), its cursor, texts and controls. The
// window moves when dragged anywhere; skinned controls report user actions
// through the virtual notifications below.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Dialog.h"
#include "FramePainting.h"
#include "FrameStrips.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "SkinControlInfo.h"
#include "SkinStringInfo.h"
#include "ToolTipCtrl.h"

namespace nsSkin {

class CSkinIniFile;

class CSkinDialog : public CDialog {
 public:
  static constexpr COLORREF kNoColour = 0xFFFFFFFF;
  static constexpr LONG kNoCursorPosition = 0xFFFFFF;
  // "Windowtype" values.
  static constexpr int kFramedWindow = 0;
  static constexpr int kFixedShapeWindow = 1;

  explicit CSkinDialog(UINT templateId, HINSTANCE resources = nullptr);
  explicit CSkinDialog(const DLGTEMPLATE* memoryTemplate);
  ~CSkinDialog() override;

  // ---- skin
  // Switches the process to the definition file (reloading the shared tables
  // when it is another file) and names the dialog's section.
  void SetSkinFile(const std::wstring& path, const std::wstring& section);
  // Reads the key's mask picture and makes it the window's shape and size;
  // false when the key has no value.
  bool ApplyMaskKey(const wchar_t* key);

  // ---- attributes
  int WindowType() const { return m_windowType; }
  const std::wstring& SectionName() const { return m_sectionName; }
  bool AdvancedPanel() const { return m_advancedPanel; }
  void SetAdvancedPanel(bool advanced) { m_advancedPanel = advanced; }
  HCURSOR Cursor() const { return m_cursor; }
  const core::FrameMetrics& Frame() const { return m_frame; }
  HBITMAP MainImage() const { return m_mainImage; }
  // The client rectangle minus the frame strips for a framed window.
  void GetInnerRect(RECT* rect) const;

  // ---- notifications of the skinned controls, in their slot order
  virtual void OnProgressChanged(const std::wstring& name, int position);
  virtual void OnButtonClicked(const std::wstring& name);
  virtual void OnButtonClickedAt(int index);
  virtual void OnSliderChanged(const std::wstring& name, int code, int position);
  virtual void OnSliderChangedAt(int index, int code, int position);
  virtual void OnLabelClicked(const std::wstring& name);
  virtual void OnLabelClickedAt(int index);
  virtual void OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text);
  virtual void OnComboSelChangedAt(int index);
  virtual void OnControlMouseMove(const std::wstring& name, int x, int y);
  virtual void OnEditTextChanged(const std::wstring& name, const std::wstring& text);
  virtual void OnEditSetFocus();
  virtual void OnEditKillFocus();
  virtual std::wstring GetButtonTipSuffix(const std::wstring& name);
  virtual void RefreshSkin(const std::wstring& section);
  // Makes the non-white part of mask the window's shape, moved by offset
  // unless the advanced panel shows. The window owns the region.
  virtual void SetWindowMask(HBITMAP mask, POINT offset);
  // Rebuilds the dialog from its skin section (the window must exist).
  virtual void ApplySkin();
  virtual void TranslateText(std::wstring& text, UINT flags);
  void OnProgressChangedAt(int index, int position);

  // ---- overridables of the dialog
  BOOL OnInitDialog() override;
  // The dialog's pre-translation, then every message goes to the tooltip.
  BOOL PreTranslateMessage(MSG* msg) override;

  // ---- frame
  // Draws the frame pieces for the window's current size on dc (null: the
  // window's own DC).
  void DrawFrame(HDC dc);
  // The frame's hit code (0 or 10-17) of a screen point.
  int FrameHitTest(POINT screenPoint) const;
  // Moves the skinned controls for the window's current size.
  void LayOutControls();

  BEGIN_MSG_MAP(CSkinDialog)
    MESSAGE_HANDLER(WM_ERASEBKGND, OnEraseBackground)
    MESSAGE_HANDLER(WM_PAINT, OnPaint)
    MESSAGE_HANDLER(WM_NCPAINT, OnNcPaint)
    MESSAGE_HANDLER(WM_NCACTIVATE, OnNcActivate)
    MESSAGE_HANDLER(WM_LBUTTONDOWN, OnLButtonDown)
    MESSAGE_HANDLER(WM_RBUTTONDOWN, OnRButtonDown)
    MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
    MESSAGE_HANDLER(WM_LBUTTONUP, OnButtonUp)
    MESSAGE_HANDLER(WM_NCLBUTTONUP, OnButtonUp)
    MESSAGE_HANDLER(WM_NCHITTEST, OnNcHitTest)
    MESSAGE_HANDLER(WM_NCLBUTTONDOWN, OnNcLButtonDown)
    MESSAGE_HANDLER(WM_SETCURSOR, OnSetCursor)
    MESSAGE_HANDLER(WM_SIZE, OnSize)
    MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
    CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 protected:
  using SkinControlList = std::vector<std::unique_ptr<CSkinControlInfo>>;

  // The skinned controls and texts are deleted, with their windows.
  void DeleteControls();
  // "/STRINGSINFO": the texts painted on the dialog.
  void BuildTextItems(const CSkinIniFile& skin);

  // ---- members, in the order the skin engine describes them
  core::FrameMetrics m_frame;
  std::array<CBitmap, core::kFramePieceCount> m_framePieces;
  COLORREF m_centreColour = kNoColour;  // "OtherColor"
  COLORREF m_backgroundColour = RGB(0, 0, 0);  // "BKColor"
  CToolTipCtrl m_toolTip;
  SkinControlList m_buttons, m_sliders, m_labels, m_progressBars, m_edits, m_listBoxes, m_comboBoxes;
  std::vector<std::unique_ptr<_STRING_INFO>> m_textItems;
  HCURSOR m_cursor = nullptr;  // borrowed: the process-wide skin cursor
  std::wstring m_sectionName;
  int m_windowType = kFramedWindow;
  WORD m_contextMenuId = 0;
  CBitmap m_mainImage, m_overImage, m_downImage, m_disabledImage, m_normalNoAdvancedPanelImage;
  bool m_advancedPanel = false;  // which mask was applied last: true "MaskWithAdvancedPanel"
  bool m_resizingMask = false;
  int m_hitCode = 0;
  POINT m_lastCursorPosition = {kNoCursorPosition, kNoCursorPosition};

 private:
  void LoadStateImage(CBitmap& image, const std::wstring& folder, const std::wstring& name);
  void ApplyResizingMask(const CSkinIniFile& skin);
  void CutFrame(const std::vector<std::wstring>& sectionLines);
  void CutStripPieces(core::FrameStripIndex strip, const core::StripCut& cut, HDC dc);
  void DrawTextItemsDirectly(HDC dc);
  void DrawTextItemsOnBackgrounds(HDC dc);
  void StretchResizingRegion();
  MINMAXINFO AskTrackingSizes();
  static const std::wstring& ControlName(const SkinControlList& list, int index);

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnEraseBackground(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnPaint(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcPaint(UINT, WPARAM, LPARAM, BOOL&) { return 0; }
  LRESULT OnNcActivate(UINT, WPARAM, LPARAM, BOOL&) { return TRUE; }
  LRESULT OnLButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnRButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnMouseMove(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnButtonUp(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcHitTest(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcLButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnSetCursor(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnSize(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnDestroy(UINT, WPARAM, LPARAM, BOOL&);
};

}  // namespace nsSkin
