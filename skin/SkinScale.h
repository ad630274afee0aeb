// The display scale of one skinned dialog: every length of its skin at the
// DPI the skin is laid out for.
#pragma once

#include <windows.h>

#include "DisplayDpi.h"
#include "DisplayScale.h"
#include "SkinFontKey.h"
#include "SkinRectConversion.h"

namespace nsSkin {

class CSkinScale {
 public:
  // The DPI the skin is laid out for (set by each ApplySkin).
  int Dpi() const { return m_dpi; }
  // Takes the DPI to lay out for: the one asked for, else the window's.
  void ChooseFor(HWND window) { m_dpi = m_requested > 0 ? core::ClampDpi(m_requested) : WindowDpi(window); }
  // The next layout is for dpi (a WM_DPICHANGED's, or a preview's); 0 goes
  // back to the window's own.
  void Request(int dpi) { m_requested = dpi; }

  core::SkinRect Scaled(const core::SkinRect& rect) const { return core::ScaleRect(rect, m_dpi); }
  RECT ScaledRect(const core::SkinRect& rect) const { return ToRect(Scaled(rect)); }
  int Scaled(int length) const { return core::ScaleLength(length, m_dpi); }
  // A skin font for this DPI.
  core::SkinFontKey ForDpi(core::SkinFontKey key) const {
    key.dpi = m_dpi;
    return key;
  }

 private:
  int m_dpi = core::kDefaultDpi;
  int m_requested = 0;
};

}  // namespace nsSkin
