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

#include "ComposedPicture.h"
#include "Dialog.h"
#include "FramePainting.h"
#include "ControlLines.h"
#include "FrameStrips.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "SkinButton.h"
#include "SkinComboBox.h"
#include "SkinControlInfo.h"
#include "SkinEdit.h"
#include "SkinLabel.h"
#include "SkinListBox.h"
#include "SkinProgress.h"
#include "SkinSlider.h"
#include "SkinStringInfo.h"
#include "ToolTipCtrl.h"
#include "TorvaApi.h"

namespace nsSkin {

class CSkinIniFile;
struct SkinFontEntry;

class TORVA_API CSkinDialog : public CDialog {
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
  void SetAdvancedPanel(bool advanced) {
    m_advancedPanel = advanced;
    InvalidateBackground();
  }
  HCURSOR Cursor() const { return m_cursor; }
  const core::FrameMetrics& Frame() const { return m_frame; }
  // The state images: Over, Down and Disabled answer Main when they were not
  // loaded. Borrowed.
  HBITMAP MainImage() const { return m_mainImage; }
  HBITMAP OverImage() const { return m_overImage.IsNull() ? m_mainImage : m_overImage; }
  HBITMAP DownImage() const { return m_downImage.IsNull() ? m_mainImage : m_downImage; }
  HBITMAP DisabledImage() const { return m_disabledImage.IsNull() ? m_mainImage : m_disabledImage; }
  // Empties bitmap and gives it a copy of the image-list part of that name;
  // whether there was such a part.
  static bool AttachImagePart(CBitmap& bitmap, const std::wstring& name);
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
  // The background (frame or shape picture and the text items) is composed
  // once per size and painted by one copy: after a change of what it is made
  // of (pictures, colours, text items, the advanced panel) it is composed anew.
  void InvalidateBackground() { ++m_backgroundVersion; }
  // Memory held by the composed background and the controls' composed pictures.
  std::size_t ComposedPictureBytes() const;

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
  // Each kind of skinned control in its own list, in creation order: a
  // control's position in its list is its index.
  template <class Control>
  using ControlList = std::vector<std::unique_ptr<Control>>;
  using SkinControlList = ControlList<CSkinControlInfo>;

  // The skinned controls and texts are deleted, with their windows and tooltip tools.
  void DeleteControls();
  // Calls visit with each control list in turn.
  template <class Visit>
  void ForEachControlList(Visit&& visit) {
    visit(m_buttons), visit(m_sliders), visit(m_labels), visit(m_progressBars);
    visit(m_edits), visit(m_listBoxes), visit(m_comboBoxes);
  }

  // A state image key of the dialog section and the image it loads.
  struct StateImageKey {
    const wchar_t* name;
    CBitmap CSkinDialog::*image;
  };
  static const std::array<StateImageKey, 5>& StateImageKeys();
  // Whether the definition file exists, holds the section and every state
  // picture the section names loads.
  static bool CanUseSkin(const std::wstring& path, const std::wstring& section);

  // ---- building the controls from the control sections
  void BuildButtons(const CSkinIniFile& skin);
  void BuildLabels(const CSkinIniFile& skin);
  void BuildSliders(const CSkinIniFile& skin);
  void BuildProgressBars(const CSkinIniFile& skin);
  void BuildEdits(const CSkinIniFile& skin);
  void BuildListBoxes(const CSkinIniFile& skin);
  void BuildComboBoxes(const CSkinIniFile& skin);
  // "/STRINGSINFO": the texts painted on the dialog.
  void BuildTextItems(const CSkinIniFile& skin);
  // The lines of a control section: keys 1, 2, ... up to the first missing or
  // empty value when untilGap, else keys 1 to N (N lines), skipping empty ones.
  std::vector<std::wstring> ControlSectionLines(const CSkinIniFile& skin, const wchar_t* suffix, bool untilGap) const;
  // The translated text.
  std::wstring Translated(std::wstring text);
  // The tooltip's tool for the control's client area (identifier 1), replacing an older one.
  void SetControlTip(HWND control, const std::wstring& text);
  // Screen readers name a control by its caption, else its tooltip, else its name.
  static void NameForScreenReaders(const CSkinControlInfo& control, LONG role);
  // A region from the image-list part (red as the low key colour); none when
  // there is no such part.
  static CRgn RegionFromImagePart(const std::wstring& name);
  static void ApplyFontEntry(CBitmapBtn& button, const SkinFontEntry& entry);
  void ApplyButtonCaption(CSkinButton& button, const core::ButtonLine& line);
  // Background, colours, font, format and the (translated) text of a label's line.
  void ApplyLabelLine(CSkinLabel& label, const core::LabelLine& line, const std::wstring& text);

  // ---- members, in the order the skin engine describes them
  core::FrameMetrics m_frame;
  std::array<CBitmap, core::kFramePieceCount> m_framePieces;
  COLORREF m_centreColour = kNoColour;  // "OtherColor"
  COLORREF m_backgroundColour = RGB(0, 0, 0);  // "BKColor"
  CToolTipCtrl m_toolTip;
  ControlList<CSkinButton> m_buttons;
  ControlList<CSkinSlider> m_sliders;
  ControlList<CSkinLabel> m_labels;
  ControlList<CSkinProgress> m_progressBars;
  ControlList<CSkinEdit> m_edits;
  ControlList<CSkinListBox> m_listBoxes;
  ControlList<CSkinComboBox> m_comboBoxes;
  std::vector<std::unique_ptr<_STRING_INFO>> m_textItems;
  HCURSOR m_cursor = nullptr;  // borrowed: the process-wide skin cursor
  std::wstring m_sectionName;
  int m_windowType = kFramedWindow;
  WORD m_contextMenuId = 0;
  CBitmap m_mainImage, m_overImage, m_downImage, m_disabledImage, m_normalNoAdvancedPanelImage;
  bool m_advancedPanel = false;  // which mask was applied last: true "MaskWithAdvancedPanel"
  bool m_resizingMask = false;
  std::wstring m_appliedSkinFile;  // the file of the last skin applied with a section
  int m_hitCode = 0;
  POINT m_lastCursorPosition = {kNoCursorPosition, kNoCursorPosition};
  CComposedPicture m_background;
  unsigned m_backgroundVersion = 0;   // what the background is made of
  unsigned m_composedVersion = ~0u;   // what m_background was made of
  std::size_t m_composedTextItems = 0;  // and its text items, as TextItemsDigest gives them

 private:
  void LoadStateImage(CBitmap& image, const std::wstring& folder, const std::wstring& name);
  void ApplyResizingMask(const CSkinIniFile& skin);
  void CutFrame(const std::vector<std::wstring>& sectionLines);
  void CutStripPieces(core::FrameStripIndex strip, const core::StripCut& cut, HDC dc);
  // The background drawn straight onto dc, for a window of width x height;
  // composing: dc holds a picture that drawing may read back.
  void DrawBackground(HDC dc, int width, int height, bool composing);
  // The frame pieces for the window's size; readBack as for DrawBackground.
  void DrawFrameOnto(HDC dc, bool readBack);
  // A digest of the text items as they are drawn: texts may change at any time.
  std::size_t TextItemsDigest() const;
  void DrawTextItemsDirectly(HDC dc);
  void DrawTextItemsOnBackgrounds(HDC dc);
  void StretchResizingRegion();
  MINMAXINFO AskTrackingSizes();
  template <class Control>
  static const std::wstring& ControlName(const ControlList<Control>& list, int index);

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
