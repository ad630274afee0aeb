// A diagnostic entry point of the library for the sample host: builds a
// skinned dialog from a skin section, hidden, and writes a picture of it. It
// shows a skin without a module window and waits for nobody.
//
//   HRESULT SkinPreviewCapture(skinFile, section, width, height, bitmapPath)
//
// width and height: the size of a framed window (0 keeps the size the skin
// gives), a length of the skin like its own: scaled with it for the DPI the
// window gets. The preview is an off-screen picture, so any size within the limits
// of a picture works on any screen (a 4K screen's, or any side up to 16384).
// The picture is a 24-bit BMP. S_OK, E_POINTER for a missing argument,
// E_INVALIDARG for a size that is negative or beyond a picture's limits,
// E_FAIL when the window or the file could not be made.
#include <windows.h>

#include <string>

#include "DialogTemplate.h"
#include "DisplayScale.h"
#include "PictureHeader.h"
#include "SkinDialog.h"
#include "WindowCapture.h"

namespace {

const DLGTEMPLATE* PreviewTemplate() {
  static const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 120, 80, L"Skin preview");
  return layout.Get();
}

}  // namespace

extern "C" HRESULT __stdcall SkinPreviewCapture(const wchar_t* skinFile, const wchar_t* section, int width, int height,
                                                const wchar_t* bitmapPath) {
  if (skinFile == nullptr || section == nullptr || bitmapPath == nullptr) return E_POINTER;
  if (width < 0 || height < 0 || (width > 0 && height > 0 && !core::WithinPictureLimits(width, height))) {
    return E_INVALIDARG;
  }
  nsSkin::CSkinDialog dialog(PreviewTemplate());
  if (!dialog.Create(nullptr)) return E_FAIL;
  dialog.SetSkinFile(skinFile, section);
  dialog.ApplySkin();
  const int scaledWidth = core::ScaleLength(width, dialog.SkinDpi());
  const int scaledHeight = core::ScaleLength(height, dialog.SkinDpi());
  if (dialog.WindowType() == nsSkin::CSkinDialog::kFramedWindow && width > 0 && height > 0) {
    if (!core::WithinPictureLimits(scaledWidth, scaledHeight)) {
      dialog.DestroyWindow();
      return E_INVALIDARG;
    }
    dialog.SetWindowPos(nullptr, 0, 0, scaledWidth, scaledHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  const CBitmap picture = CaptureWindow(dialog);
  const bool written = !picture.IsNull() && SaveBitmapFile(picture, bitmapPath);
  dialog.DestroyWindow();
  return written ? S_OK : E_FAIL;
}
