// What the library's module windows, its skin tools and its tests reach of
// a skinned dialog beyond the public face: its controls as their engine
// classes, the display scale, the DPI a layout is for, the frame's smallest
// size and the texts painted on it. The engine's own state stays in skin/.
#pragma once

#include <windows.h>

#include <cstddef>

#include "FrameSizing.h"
#include "FrameStrips.h"
#include "SkinDialog.h"
#include "SkinDialogBackground.h"
#include "SkinDialogControls.h"
#include "SkinScale.h"

namespace nsSkin {

class CSkinDialogAccess {
 public:
  // Borrowed for the access's life.
  explicit CSkinDialogAccess(const CSkinDialog& dialog) : m_engine(*dialog.m_engine) {}

  CSkinDialogControls& Controls() const;
  const CSkinScale& Scale() const;
  // The next ApplySkin lays the skin out for dpi (a preview's); 0: the window's own.
  void RequestDpi(int dpi) const;
  // Takes the DPI of a WM_DPICHANGED's wParam for the next ApplySkin.
  void TakeAnnouncedDpi(WPARAM wParam) const;
  // A framed window takes the rectangle the platform suggests, a shaped one only its place.
  void MoveToSuggestedRect(const RECT* suggested) const;
  core::FrameSize MinimumTrackSize() const;
  const core::FrameMetrics& FrameMetrics() const;
  TextItemList& TextItems() const;
  // Memory held by the composed background and the controls' composed pictures.
  std::size_t ComposedPictureBytes() const;
  // The controls and texts are deleted, with their windows and tooltip tools.
  void DeleteControls() const;
  // Where the dialog's controls report: a control made apart reports there
  // once its events are set to it.
  ISkinControlEvents& Events() const;

 private:
  CSkinDialogEngine& m_engine;
};

}  // namespace nsSkin
