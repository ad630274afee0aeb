// What the library's module windows, its skin tools and its tests reach of
// a skinned dialog beyond the public face: its controls as their engine
// classes, the tooltip, the display scale and the frame's smallest size.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "FrameSizing.h"
#include "SkinDialog.h"
#include "SkinDialogControls.h"
#include "SkinDialogEngine.h"

namespace nsSkin {

class CSkinDialogAccess {
 public:
  // Borrowed for the access's life.
  explicit CSkinDialogAccess(const CSkinDialog& dialog) : m_engine(*dialog.m_engine) {}

  CSkinDialogControls& Controls() const { return m_engine.Controls(); }
  const CSkinScale& Scale() const { return m_engine.Scale(); }
  // The next ApplySkin lays the skin out for dpi (a preview's); 0: the window's own.
  void RequestDpi(int dpi) const { m_engine.Scale().Request(dpi); }
  // Takes the DPI of a WM_DPICHANGED's wParam for the next ApplySkin.
  void TakeAnnouncedDpi(WPARAM wParam) const { m_engine.TakeAnnouncedDpi(wParam); }
  // A framed window takes the rectangle the platform suggests, a shaped one only its place.
  void MoveToSuggestedRect(const RECT* suggested) const { m_engine.MoveToSuggestedRect(suggested); }
  core::FrameSize MinimumTrackSize() const { return m_engine.Frame().MinimumTrackSize(); }
  // The frame's hit code (0 or 10-17) of a screen point.
  int FrameHitTest(POINT screenPoint) const { return m_engine.Frame().HitTest(screenPoint); }
  const core::FrameMetrics& FrameMetrics() const { return m_engine.Frame().Metrics(); }
  TextItemList& TextItems() const { return m_engine.Background().TextItems(); }
  // Memory held by the composed background and the controls' composed pictures.
  std::size_t ComposedPictureBytes() const {
    return m_engine.Background().Bytes() + m_engine.Controls().ComposedPictureBytes();
  }
  // The controls and texts are deleted, with their windows and tooltip tools.
  void DeleteControls() const { m_engine.DeleteControls(); }
  // Where the dialog's controls report; a control made apart reports here
  // once its events are set to it.
  ISkinControlEvents& Events() const { return m_engine; }

 private:
  CSkinDialogEngine& m_engine;
};

}  // namespace nsSkin
