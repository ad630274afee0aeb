/*
 * Stands between the control builders and the dialog. Texts and tips pass through the dialog's
 * virtual TranslateText and GetButtonTipSuffix, so a derived dialog decides what they say.
 * Pictures are looked up by part name in the shared image list at the DPI of the build's scale;
 * for an enumeration, its text for a value supplies that name.
 */
#include "SkinControlBuild.h"

#include "BitmapDrawing.h"
#include "SkinControlInfo.h"
#include "SkinDialog.h"
#include "SkinDialogControls.h"
#include "SkinEnumManager.h"
#include "SkinImageListManager.h"
#include "SkinScale.h"

namespace nsSkin {

namespace {

constexpr COLORREF kRegionKey = RGB(255, 0, 0);
constexpr COLORREF kRegionTolerance = 0x101010;

}  // namespace

HWND CSkinControlBuild::Parent() const { return dialog.m_hWnd; }

HFONT CSkinControlBuild::DialogFont() const { return dialog.GetFont(); }

// Taken by value because TranslateText edits its argument in place; the caller's line keeps the
// untranslated text.
std::wstring CSkinControlBuild::Translated(std::wstring text) const {
  dialog.TranslateText(text, 0);
  return text;
}

std::wstring CSkinControlBuild::ButtonTipSuffix(const std::wstring& name) const {
  return dialog.GetButtonTipSuffix(name);
}

void CSkinControlBuild::SetTip(CSkinControlInfo& control, const std::wstring& tip, const std::wstring& suffix) const {
  control.m_tipText = Translated(tip) + suffix;
  controls.SetTip(control.ControlWindow(), control.m_tipText);
}

bool CSkinControlBuild::AttachImagePart(CBitmap& bitmap, const std::wstring& name) const {
  bitmap = SkinImageList().CopyImagePart(name, scale.Dpi());
  return !bitmap.IsNull();
}

CRgn CSkinControlBuild::RegionFromImagePart(const std::wstring& name) const {
  if (name.empty()) return CRgn();
  const CBitmap part = SkinImageList().CopyImagePart(name, scale.Dpi(), PictureUse::kShape);
  if (part.IsNull()) return CRgn();
  return CreateRegionFromBitmap(part, kRegionKey, kRegionTolerance);
}

HBITMAP CSkinControlBuild::ImagePart(const std::wstring& name, RECT* part) const {
  return SkinImageList().GetImagePart(name, part, scale.Dpi());
}

// Only the picture found for the value 3 is returned, so all four parts have to lie in the same
// one.
HBITMAP CSkinControlBuild::EnumeratedParts(const std::wstring& enumeration, std::array<RECT, 4>& parts) const {
  HBITMAP picture = nullptr;
  for (int value = 0; value < 4; ++value) {
    picture = ImagePart(SkinEnums().GetEnumText(enumeration, value), &parts[value]);
  }
  return picture;
}

}  // namespace nsSkin
