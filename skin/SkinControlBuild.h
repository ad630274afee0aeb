// What the builders and refreshers of a dialog's skinned controls take from
// the dialog: its window, texts and tips, its display scale, its state
// pictures, the image-list parts at its DPI and where its controls report.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "GdiObjects.h"
#include "SkinControlEvents.h"
#include "TextFieldStyle.h"

namespace nsSkin {

class CSkinControlInfo;
class CSkinDialog;
class CSkinDialogControls;
class CSkinDialogPictures;
class CSkinScale;

class CSkinControlBuild {
 public:
  // Borrowed, for one build or refresh.
  CSkinControlBuild(CSkinDialog& dialog, const CSkinScale& scale, const CSkinDialogPictures& pictures,
                    CSkinDialogControls& controls, ISkinControlEvents& events)
      : dialog(dialog), scale(scale), pictures(pictures), controls(controls), events(events) {}

  HWND Parent() const;
  HFONT DialogFont() const;
  // The text as the dialog translates it.
  std::wstring Translated(std::wstring text) const;
  // What the dialog appends to a button's tooltip.
  std::wstring ButtonTipSuffix(const std::wstring& name) const;
  // The control's tooltip: the translated tip and suffix (screen readers
  // hear it as the control's name when nothing else names it).
  void SetTip(CSkinControlInfo& control, const std::wstring& tip, const std::wstring& suffix = std::wstring()) const;

  // ---- image-list parts at the dialog's DPI
  // Empties bitmap and gives it a copy of the part of that name; whether
  // there was such a part.
  bool AttachImagePart(CBitmap& bitmap, const std::wstring& name) const;
  // A region from the part (red as the low key colour); none without such a part.
  CRgn RegionFromImagePart(const std::wstring& name) const;
  // The image-list picture (borrowed) and the part's rectangle in it.
  HBITMAP ImagePart(const std::wstring& name, RECT* part) const;
  // The parts the enumeration's texts for the values 0 to 3 name, and their picture.
  HBITMAP EnumeratedParts(const std::wstring& enumeration, std::array<RECT, 4>& parts) const;

  CSkinDialog& dialog;
  const CSkinScale& scale;
  const CSkinDialogPictures& pictures;
  CSkinDialogControls& controls;
  ISkinControlEvents& events;
  bool fadingButtons = false;  // "ButtonAlpha"
  // How the skin draws the text fields, the padding at the dialog's DPI.
  core::TextFieldStyle textFields;
};

}  // namespace nsSkin
