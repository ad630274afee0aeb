// The skin engine's own parts of a skinned dialog, kept out of the public
// class: the frame and its pieces, the state images, the tooltip, the
// skinned controls and texts, and the building of the controls from the
// control sections.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ComposedPicture.h"
#include "ControlLines.h"
#include "DisplayScale.h"
#include "FramePainting.h"
#include "FrameStrips.h"
#include "GdiObjects.h"
#include "SkinButton.h"
#include "SkinComboBox.h"
#include "SkinControlInfo.h"
#include "SkinDialog.h"
#include "SkinEdit.h"
#include "SkinLabel.h"
#include "SkinListBox.h"
#include "SkinProgress.h"
#include "SkinSectionKeys.h"
#include "SkinSlider.h"
#include "SkinStringInfo.h"
#include "ToolTipCtrl.h"

namespace nsSkin {

class CSkinIniFile;
struct SkinFontEntry;

// Each kind of skinned control in its own list, in creation order: a
// control's position in its list is its index.
template <class Control>
using ControlList = std::vector<std::unique_ptr<Control>>;
using ButtonList = ControlList<CSkinButton>;
using SliderList = ControlList<CSkinSlider>;
using LabelList = ControlList<CSkinLabel>;
using ProgressList = ControlList<CSkinProgress>;
using EditList = ControlList<CSkinEdit>;
using ListBoxList = ControlList<CSkinListBox>;
using ComboBoxList = ControlList<CSkinComboBox>;
using TextItemList = std::vector<std::unique_ptr<_STRING_INFO>>;

class CSkinDialogParts {
 public:
  explicit CSkinDialogParts(CSkinDialog& dialog, std::wstring section = std::wstring())
      : m_sectionName(std::move(section)), m_dialog(dialog) {}
  CSkinDialogParts(const CSkinDialogParts&) = delete;
  CSkinDialogParts& operator=(const CSkinDialogParts&) = delete;

  // Calls visit with each control list in turn, in the order of SkinControlKind.
  template <class Visit>
  void ForEachControlList(Visit&& visit) {
    visit(m_buttons), visit(m_sliders), visit(m_labels), visit(m_progressBars);
    visit(m_edits), visit(m_listBoxes), visit(m_comboBoxes);
  }
  // The controls of one kind, as their common base; borrowed.
  std::vector<CSkinControlInfo*> ControlsOf(SkinControlKind kind) const;

  HBITMAP MainImage() const { return m_mainImage; }
  HBITMAP OverImage() const { return m_overImage.IsNull() ? m_mainImage : m_overImage; }
  HBITMAP DownImage() const { return m_downImage.IsNull() ? m_mainImage : m_downImage; }
  HBITMAP DisabledImage() const { return m_disabledImage.IsNull() ? m_mainImage : m_disabledImage; }
  const core::FrameMetrics& Frame() const { return m_frame; }

  // A state image key of the dialog section and the image it loads.
  struct StateImageKey {
    core::SkinKey key;
    CBitmap CSkinDialogParts::*image;
  };
  static const std::array<StateImageKey, 5>& StateImageKeys();
  void LoadStateImage(CBitmap& image, const std::wstring& folder, const std::wstring& name);
  void CutFrame(const std::vector<std::wstring>& sectionLines);
  void CutStripPieces(core::FrameStripIndex strip, const core::StripCut& cut, HDC dc);
  void ApplyResizingMask(const CSkinIniFile& skin);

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
  // Texts, tips and places of the existing controls from the same lines.
  void RefreshControls(const std::wstring& section);
  // The lines of a control section: keys 1, 2, ... up to the first missing or
  // empty value when untilGap, else keys 1 to N (N lines), skipping empty ones.
  std::vector<std::wstring> ControlSectionLines(const CSkinIniFile& skin, const wchar_t* suffix, bool untilGap) const;
  // The translated text.
  std::wstring Translated(std::wstring text);
  // The tooltip's tool for the control's client area (identifier 1), replacing an older one.
  void SetControlTip(HWND control, const std::wstring& text);
  // Empties bitmap and gives it a copy of the image-list part of that name at
  // the dialog's DPI; whether there was such a part.
  bool AttachImagePart(CBitmap& bitmap, const std::wstring& name) const;
  // Screen readers name a control by its caption, else its tooltip, else its name.
  static void NameForScreenReaders(const CSkinControlInfo& control, LONG role);
  // A region from the image-list part at the dialog's DPI (red as the low key
  // colour); none when there is no such part.
  CRgn RegionFromImagePart(const std::wstring& name) const;
  // The image-list picture at the dialog's DPI (borrowed) and the part's rectangle in it.
  HBITMAP ImagePart(const std::wstring& name, RECT* part) const;
  void ApplyFontEntry(CBitmapBtn& button, const SkinFontEntry& entry) const;
  void ApplyButtonCaption(CSkinButton& button, const core::ButtonLine& line);
  // Background, colours, font, format and the (translated) text of a label's line.
  void ApplyLabelLine(CSkinLabel& label, const core::LabelLine& line, const std::wstring& text);

  // The background (frame or shape picture, fill and the text items) is
  // composed once per size and painted by one copy: after a change of what it
  // is made of (pictures, colours, the advanced panel) it is composed anew.
  void InvalidateBackground() { ++m_backgroundVersion; }
  // A digest of the text items as they are drawn: their texts may change at any time.
  std::size_t TextItemsDigest() const;
  // Memory held by the composed background and the controls' composed pictures.
  std::size_t ComposedPictureBytes() const;
  // Lets go of them all (a hidden window needs none); the next paint makes them again.
  void DropComposedPictures();

  // ---- the display scale: skin lengths at the DPI the skin is laid out for
  core::SkinRect Scaled(const core::SkinRect& rect) const { return core::ScaleRect(rect, m_dpi); }
  RECT ScaledRect(const core::SkinRect& rect) const;
  int Scaled(int length) const { return core::ScaleLength(length, m_dpi); }
  // A skin font for this dialog's DPI.
  core::SkinFontKey ForDpi(core::SkinFontKey key) const {
    key.dpi = m_dpi;
    return key;
  }
  // The DPI to lay the skin out for: the one asked for, else the window's.
  int ChooseDpi() const;

  // ---- members, in the order the skin engine describes them
  core::FrameMetrics m_frame;
  std::array<CBitmap, core::kFramePieceCount> m_framePieces;
  COLORREF m_centreColour = CSkinDialog::kNoColour;  // "OtherColor"
  COLORREF m_backgroundColour = RGB(0, 0, 0);  // "BKColor"
  CToolTipCtrl m_toolTip;
  ButtonList m_buttons;
  SliderList m_sliders;
  LabelList m_labels;
  ProgressList m_progressBars;
  EditList m_edits;
  // The list boxes' font away from 96 DPI (at 96 they keep the system's own).
  CFont m_listFont;
  ListBoxList m_listBoxes;
  ComboBoxList m_comboBoxes;
  TextItemList m_textItems;
  HCURSOR m_cursor = nullptr;  // borrowed: the process-wide skin cursor
  std::wstring m_sectionName;
  int m_windowType = CSkinDialog::kFramedWindow;
  WORD m_contextMenuId = 0;
  CBitmap m_mainImage, m_overImage, m_downImage, m_disabledImage, m_normalNoAdvancedPanelImage;
  bool m_advancedPanel = false;  // which mask was applied last: true "MaskWithAdvancedPanel"
  bool m_resizingMask = false;
  std::wstring m_appliedSkinFile;  // the file of the last skin applied with a section
  int m_hitCode = 0;
  int m_dragEdge = 0;  // the pressed zone: hit tests arriving during the drag leave it
  POINT m_lastCursorPosition = {CSkinDialog::kNoCursorPosition, CSkinDialog::kNoCursorPosition};
  CComposedPicture m_background;
  unsigned m_backgroundVersion = 0;     // what the background is made of
  unsigned m_composedVersion = ~0u;     // what m_background was made of
  std::size_t m_composedTextItems = 0;  // and its text items, as TextItemsDigest gives them
  int m_dpi = core::kDefaultDpi;  // the skin is laid out for (set by ApplySkin)
  int m_requestedDpi = 0;         // from WM_DPICHANGED or a preview; 0: the window's

 private:
  CSkinDialog& m_dialog;  // the dialog these parts belong to
};

}  // namespace nsSkin
