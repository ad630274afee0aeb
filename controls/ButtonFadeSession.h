// The session of one fade of a bitmap button: the window's DC and the two
// composed pictures, selected into memory DCs, held from the first frame to
// the last.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "BitmapBtn.h"
#include "DeviceContexts.h"

namespace nsSkin {

struct CBitmapBtn::FadeSession {
  struct Frame {
    bool toNew;
    BYTE opacity;
  };
  FadeSession(HWND window, HRGN clip, std::shared_ptr<const CComposedPicture> fromPicture,
              std::shared_ptr<const CComposedPicture> toPicture)
      : windowDC(window), from(std::move(fromPicture)), to(std::move(toPicture)) {
    // A button's DC may be its parent's (CS_PARENTDC): the frames are kept on
    // the button, and inside its region.
    ::SelectClipRgn(windowDC, clip);
    selectFrom.emplace(fromDC, from->Bitmap());
    selectTo.emplace(toDC, to->Bitmap());
  }
  bool Ready() const { return !windowDC.IsNull() && selectFrom->Succeeded() && selectTo->Succeeded(); }
  HDC SourceOf(const Frame& frame) const { return frame.toNew ? toDC : fromDC; }
  bool Blend(HDC dc, const Frame& frame) const {
    const SIZE size = from->Size();
    const BLENDFUNCTION blend = {AC_SRC_OVER, 0, frame.opacity, 0};  // constant opacity
    return ::AlphaBlend(dc, 0, 0, size.cx, size.cy, SourceOf(frame), 0, 0, size.cx, size.cy, blend) != FALSE;
  }

  CClientDC windowDC;
  CMemoryDC fromDC, toDC;
  std::shared_ptr<const CComposedPicture> from, to;
  std::optional<CDCSelection> selectFrom, selectTo;  // released before the DCs go
  std::vector<Frame> drawn;
};

}  // namespace nsSkin
