// The resizable frame of CSkinDialog: pieces cut from the Main image, drawn at
// any window size; hit zones, the drag-resize loop, the layout of the
// controls and the "ResizingMask" region following the size.

#include <vector>

#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "FrameLayout.h"
#include "FrameSizing.h"
#include "SkinDialogParts.h"
#include "SkinIniFile.h"

namespace nsSkin {

namespace {

RECT ToRect(const core::SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }
core::SkinRect ToSkinRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The signed screen point packed into a message's lParam.
POINT PointFromLParam(LPARAM lParam) {
  // LOWORD and HIWORD give unsigned halves, but a point left of or above the primary monitor is
  // negative. The cast to short restores the sign: a low word of 0xFFF6 becomes -10, not 65526.
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// Builds the block ExtCreateRegion reads: a header with the rectangles directly behind it. Two
// rectangles take 32 bytes of header and 2 x 16 bytes of RECT, 64 in all. The result is null when
// the platform refuses the data, so callers test it before use.
CRgn RegionFromRects(const std::vector<core::SkinRect>& rects) {
  std::vector<BYTE> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
  header->dwSize = sizeof(RGNDATAHEADER);
  header->iType = RDH_RECTANGLES;
  header->nCount = static_cast<DWORD>(rects.size());
  header->nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  // UnionRect ignores an empty rectangle, so starting from zeros doesn't pull the bound towards
  // the origin: after the first pass it equals the first non-empty rectangle.
  RECT bound = {0, 0, 0, 0};
  RECT* out = reinterpret_cast<RECT*>(data.data() + sizeof(RGNDATAHEADER));
  for (std::size_t i = 0; i < rects.size(); ++i) {
    out[i] = ToRect(rects[i]);
    ::UnionRect(&bound, &bound, &out[i]);
  }
  header->rcBound = bound;
  return CRgn(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data())));
}

// Asks for the size first, then for the data. A failure at either call gives an empty list, which
// StretchResizingRegion takes as nothing to stretch.
std::vector<core::SkinRect> RegionRectangles(HRGN region) {
  std::vector<core::SkinRect> rects;
  const DWORD size = ::GetRegionData(region, 0, nullptr);
  if (size == 0) return rects;
  std::vector<BYTE> data(size);
  auto* regionData = reinterpret_cast<RGNDATA*>(data.data());
  if (::GetRegionData(region, size, regionData) == 0) return rects;
  const RECT* r = reinterpret_cast<const RECT*>(regionData->Buffer);
  for (DWORD i = 0; i < regionData->rdh.nCount; ++i) rects.push_back(ToSkinRect(r[i]));
  return rects;
}

}  // namespace

// ---- cutting

void CSkinDialogParts::CutFrame(const std::vector<std::wstring>& lines) {
  CClientDC dc(m_dialog.m_hWnd);
  // Every value is a length or position in the Main picture, which is at the
  // same scale.
  const auto values = [this, &lines](core::SkinKey key) {
    core::FrameValues frameValues = core::ParseFrameValues(CSkinIniFile::FindValue(lines, key));
    for (std::int32_t& value : frameValues) value = Scaled(value);
    return frameValues;
  };
  // The order top, left, bottom, right matters: CutStripPieces stores each strip in m_frame, and
  // the later cuts are worked out from m_frame. A strip with no line is skipped, leaving its part
  // of m_frame and its pieces as they were.
  const std::wstring top = CSkinIniFile::FindValue(lines, core::SkinKey::TopParam);
  if (!top.empty()) CutStripPieces(core::kTopStrip, core::CutTopStrip(values(core::SkinKey::TopParam)), dc);
  const std::wstring left = CSkinIniFile::FindValue(lines, core::SkinKey::LeftParam);
  if (!left.empty()) {
    CutStripPieces(core::kLeftStrip, core::CutLeftStrip(values(core::SkinKey::LeftParam), m_frame), dc);
  }
  const std::wstring bottom = CSkinIniFile::FindValue(lines, core::SkinKey::BottomParam);
  if (!bottom.empty()) {
    CutStripPieces(core::kBottomStrip, core::CutBottomStrip(values(core::SkinKey::BottomParam), m_frame), dc);
  }
  const std::wstring right = CSkinIniFile::FindValue(lines, core::SkinKey::RightParam);
  if (!right.empty()) {
    CutStripPieces(core::kRightStrip, core::CutRightStrip(values(core::SkinKey::RightParam), m_frame), dc);
    // The centre is worked out from m_frame, so it is cut last, once the right strip is stored.
    // Without a RightParam line no centre piece is cut.
    const RECT centre = ToRect(core::FrameCentrePiece(m_frame));
    CBitmap piece;
    if (CopyBitmapPart(dc, &piece, m_mainImage, &centre)) m_framePieces[core::kFrameCentrePiece] = std::move(piece);
  }
}

// Stores the strip's measures before copying its pictures, so the following strips and the layout
// have them even if no piece can be copied.
void CSkinDialogParts::CutStripPieces(core::FrameStripIndex strip, const core::StripCut& cut, HDC dc) {
  switch (strip) {
    case core::kTopStrip: m_frame.top = cut.strip; break;
    case core::kLeftStrip: m_frame.left = cut.strip; break;
    case core::kBottomStrip: m_frame.bottom = cut.strip; break;
    case core::kRightStrip: m_frame.right = cut.strip; break;
  }
  const SIZE image = m_mainImage.GetSize();
  const RECT imageRect = {0, 0, image.cx, image.cy};
  for (int p = 0; p < core::kStripPieceCount; ++p) {
    if (!cut.pieces[p].has_value()) continue;
    // A piece holds only pixels of the image, never what lies beyond it.
    const RECT wanted = ToRect(*cut.pieces[p]);
    RECT part = {};
    // With an image 100 pixels wide, a piece wanted from 90 to 120 is cut from 90 to 100. A piece
    // wholly outside the image has an empty intersection and its slot is left alone.
    if (!::IntersectRect(&part, &wanted, &imageRect)) continue;
    CBitmap piece;
    if (CopyBitmapPart(dc, &piece, m_mainImage, &part)) {
      m_framePieces[core::FramePieceIndex(strip, static_cast<core::FrameStripPiece>(p))] = std::move(piece);
    }
  }
}

// ---- drawing

void CSkinDialog::DrawFrame(HDC dc) {
  if (dc == nullptr) {
    CClientDC own(m_hWnd);
    // Without read-back, because a window's DC doesn't keep what is drawn to its covered parts,
    // and copying from it could spread other pixels.
    if (!own.IsNull()) DrawFrameOnto(own, false);
    return;
  }
  DrawFrameOnto(dc, false);
}

// Carries out the steps planned for the window's present size, in order: a step fills the centre,
// copies a piece once or repeats it over its target. With readBack the caller promises that dc
// keeps the pixels drawn to it, as a memory bitmap does.
void CSkinDialog::DrawFrameOnto(HDC dc, bool readBack) {
  const RECT window = GetWindowRect();
  const int width = window.right - window.left, height = window.bottom - window.top;
  const core::SkinRect clip{0, 0, width, height};
  CMemoryDC source(dc);
  for (const core::FrameDrawStep& step :
       core::PlanFrameDrawing(m_parts->m_frame, width, height, m_parts->m_centreColour != kNoColour)) {
    if (step.kind == core::FrameDrawKind::kFillCentre) {
      CBrush brush(::CreateSolidBrush(m_parts->m_centreColour));
      const RECT target = ToRect(step.target);
      ::FillRect(dc, &target, brush);
      continue;
    }
    const CBitmap& piece = m_parts->m_framePieces[step.piece];
    // A piece that was not cut is skipped, and what lies under its place stays visible.
    if (piece.IsNull()) continue;
    const SIZE size = piece.GetSize();
    CDCSelection selection(source, piece);
    if (step.kind == core::FrameDrawKind::kBlit) {
      const core::SkinRect copy = core::BlitCopy(step.target, size.cx, size.cy);
      ::BitBlt(dc, copy.left, copy.top, copy.right - copy.left, copy.bottom - copy.top, source, 0, 0, SRCCOPY);
    } else if (readBack && step.target.left >= 0 && step.target.top >= 0 && step.target.right <= width &&
               step.target.bottom <= height) {
      // A picture being composed can be read back: a run doubles what it drew.
      for (const core::DoublingCopy& copy : core::TileByDoubling(step.target, size.cx, size.cy)) {
        const int w = copy.dest.right - copy.dest.left, h = copy.dest.bottom - copy.dest.top;
        // Copies that are not from the piece take their pixels from dc itself, where earlier
        // copies put them, so the order of the list must be kept. Doubling a 10-pixel piece over
        // 80 pixels needs runs of 10, 10, 20 and 40: four copies instead of eight.
        if (copy.fromPiece) {
          ::BitBlt(dc, copy.dest.left, copy.dest.top, w, h, source, 0, 0, SRCCOPY);
        } else {
          ::BitBlt(dc, copy.dest.left, copy.dest.top, w, h, dc, copy.sourceX, copy.sourceY, SRCCOPY);
        }
      }
    } else {
      // Also taken for a composed picture when the target reaches past the window's edges: pixels
      // out there may not exist to be read back, so every copy comes from the piece.
      for (const core::SkinRect& copy : core::TileCopies(step.target, size.cx, size.cy, clip)) {
        ::BitBlt(dc, copy.left, copy.top, copy.right - copy.left, copy.bottom - copy.top, source, 0, 0, SRCCOPY);
      }
    }
  }
}

// ---- hit zones and the drag-resize loop

int CSkinDialog::FrameHitTest(POINT screenPoint) const {
  const core::FrameSize dialogFrame{::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME)};
  const core::FrameMetrics& frame = m_parts->m_frame;
  return core::FrameHitTest(ToSkinRect(GetWindowRect()), {screenPoint.x, screenPoint.y}, frame.LeftWidth(),
                            frame.RightWidth(), frame.BottomHeight(), dialogFrame);
}

LRESULT CSkinDialog::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;
  if ((GetStyle() & WS_CHILD) != 0 || m_parts->m_windowType == kFixedShapeWindow) return 0;
  // Kept for OnNcLButtonDown, which starts a drag only when the press carries this same code. Zero
  // means no sizing zone, and the message goes on to the default handling.
  m_parts->m_hitCode = FrameHitTest(PointFromLParam(lParam));
  if (m_parts->m_hitCode == 0) return 0;
  handled = TRUE;
  return m_parts->m_hitCode;
}

LRESULT CSkinDialog::OnSetCursor(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  LPCWSTR shape = nullptr;
  // The low word of lParam is the hit-test code. Opposite edges and opposite corners share a
  // shape, as they size along the same line.
  switch (LOWORD(lParam)) {
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    default: handled = FALSE; return 0;
  }
  ::SetCursor(::LoadCursorW(nullptr, shape));
  return TRUE;
}

// A press on a sizing zone starts our drag-resize; the platform's own sizing
// loop is not started beside it.
LRESULT CSkinDialog::OnNcLButtonDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // Presses with another code pass through. The HTCAPTION press that the engine's OnLButtonDown
  // posts is one of them, so the platform still moves the window by it.
  if (m_parts->m_hitCode == 0 || static_cast<int>(wParam) != m_parts->m_hitCode) {
    handled = FALSE;
    return 0;
  }
  // The edge is fixed for the whole drag, apart from m_hitCode, which changes with later hit
  // tests. The capture brings in moves from outside the window, and it is also how OnMouseMove and
  // OnButtonUp know that a drag is running.
  m_parts->m_dragEdge = m_parts->m_hitCode;
  SetCapture();
  return 0;
}

LRESULT CSkinDialog::OnButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  if (::GetCapture() == m_hWnd) {
    // Forgets the last position; otherwise a new drag beginning at the same point would have its
    // first move dropped as a repeat.
    m_parts->m_lastCursorPosition = {kNoCursorPosition, kNoCursorPosition};
    ::ReleaseCapture();
  }
  handled = FALSE;
  return 0;
}

// Sends the question to the window itself, so its own handler's limits count. Fields nobody fills
// stay 0.
MINMAXINFO CSkinDialog::AskTrackingSizes() {
  MINMAXINFO info = {};
  SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

LRESULT CSkinDialog::OnMouseMove(UINT, WPARAM, LPARAM, BOOL& handled) {
  handled = FALSE;
  if (::GetCapture() != m_hWnd) return 0;
  // Screen coordinates are needed here: the message's own point is relative to the client area,
  // whose origin moves while the left or top edge is dragged.
  POINT p = {};
  ::GetCursorPos(&p);
  // The platform also sends mouse moves when the cursor has not moved, for instance after a window
  // changed under it; these must not size the window again.
  if (p.x == m_parts->m_lastCursorPosition.x && p.y == m_parts->m_lastCursorPosition.y) {
    handled = TRUE;
    return 0;
  }
  m_parts->m_lastCursorPosition = p;
  MINMAXINFO tracking = AskTrackingSizes();
  const auto proposal = core::DragResize(
      m_parts->m_dragEdge, ToSkinRect(GetWindowRect()), {p.x, p.y},
      {tracking.ptMinTrackSize.x, tracking.ptMinTrackSize.y},
      {tracking.ptMaxTrackSize.x, tracking.ptMaxTrackSize.y});
  if (!proposal) {
    handled = TRUE;
    return 0;
  }
  RECT rect = ToRect(proposal->rect);
  // A WM_SIZING handler may change the rectangle in place, which is why a top-level window's
  // limits are enforced once more afterwards, with freshly asked values.
  SendMessage(WM_SIZING, static_cast<WPARAM>(proposal->edge), reinterpret_cast<LPARAM>(&rect));
  HWND parent = GetParent();
  if (parent == nullptr || parent == ::GetDesktopWindow()) {
    tracking = AskTrackingSizes();
    rect = ToRect(core::EnforceTrackingSize(ToSkinRect(rect), {tracking.ptMinTrackSize.x, tracking.ptMinTrackSize.y},
                                            {tracking.ptMaxTrackSize.x, tracking.ptMaxTrackSize.y}));
  }
  // A child is placed in its parent's client coordinates. Both corners are mapped as two points:
  // with the parent's client origin at (100, 50), a corner at (130, 80) becomes (30, 30).
  if ((GetStyle() & WS_CHILD) != 0 && parent != nullptr) {
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
  return 0;
}

// ---- size changes

void CSkinDialog::LayOutControls() {
  // Each place is worked out from the control's m_skinRect and the window's size, not from where
  // the control is now, so repeated sizing adds up no drift.
  const RECT window = GetWindowRect();
  const int width = window.right - window.left, height = window.bottom - window.top;
  const CSkinDialogParts& parts = *m_parts;
  const auto layOut = [&parts, width, height](const auto& list) {
    for (const auto& control : list) {
      if (control == nullptr || control->ControlWindow() == nullptr) continue;
      control->BeforeFrameLayout();
      const core::SkinRect r = core::LayoutControlRect(parts.m_frame, control->m_skinRect, width, height);
      ::SetWindowPos(control->ControlWindow(), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
      ::InvalidateRect(control->ControlWindow(), nullptr, TRUE);
    }
  };
  // Progress bars stay where their lines put them.
  layOut(parts.m_buttons), layOut(parts.m_sliders), layOut(parts.m_edits), layOut(parts.m_listBoxes);
  // HWND_TOP raises each control as it is placed, so the order of the lists sets the stacking:
  // labels, placed last, end up above the others.
  layOut(parts.m_comboBoxes), layOut(parts.m_labels);
}

LRESULT CSkinDialog::OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_parts->m_windowType != kFramedWindow) {
    handled = FALSE;
    return 0;
  }
  const LRESULT result = DefWindowProc(message, wParam, lParam);
  LayOutControls();
  // The region is stretched from its current form, not from the mask, so shrinking it to a
  // minimised window's size would lose detail that restoring could not bring back.
  if (m_parts->m_resizingMask && wParam != SIZE_MINIMIZED) StretchResizingRegion();
  return result;
}

void CSkinDialog::StretchResizingRegion() {
  CRgn current(::CreateRectRgn(0, 0, 0, 0));
  // GetWindowRgn copies into a region that must already exist, and answers ERROR for a window
  // without one; then there is no shape to stretch.
  if (current.IsNull() || ::GetWindowRgn(m_hWnd, current) == ERROR) return;
  const RECT window = GetWindowRect();
  const int width = window.right - window.left, height = window.bottom - window.top;
  // A maximum of 0 is no limit: a window that does not answer the question
  // leaves the structure zeroed.
  const MINMAXINFO tracking = AskTrackingSizes();
  if ((tracking.ptMaxTrackSize.x > 0 && tracking.ptMaxTrackSize.x < width) ||
      (tracking.ptMaxTrackSize.y > 0 && tracking.ptMaxTrackSize.y < height)) {
    return;
  }
  const std::vector<core::SkinRect> rects = RegionRectangles(current);
  if (rects.empty()) return;
  CRgn stretched = RegionFromRects(
      core::StretchRegionRects(rects, width, height, m_parts->m_frame.bottom.values[2],
                               m_parts->m_frame.left.values[2]));
  // The platform owns a region once it is set on a window, so it is handed over rather than kept.
  if (!stretched.IsNull()) SetWindowRgn(std::move(stretched), TRUE);
}

}  // namespace nsSkin
