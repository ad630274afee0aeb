// The frame's hit zones, its drag-resize loop, the layout of the controls
// for the window's size and the "ResizingMask" region following the size.
#include <vector>

#include "BitmapDrawing.h"
#include "FrameLayout.h"
#include "FrameSizing.h"
#include "MessagePoint.h"
#include "PictureFiles.h"
#include "ScaledPictures.h"
#include "SkinDialog.h"
#include "SkinDialogControls.h"
#include "SkinFrame.h"
#include "SkinIniFile.h"
#include "SkinRectConversion.h"

namespace nsSkin {

namespace {

constexpr COLORREF kMaskWhite = RGB(255, 255, 255);
constexpr COLORREF kMaskTolerance = 0x101010;

// ExtCreateRegion takes one block: the header and, straight behind it, the rectangles. nCount and
// nRgnSize must both describe that array, so three rectangles give a block of 32 + 3 * 16 = 80
// bytes with nRgnSize 48.
CRgn RegionFromRects(const std::vector<core::SkinRect>& rects) {
  std::vector<BYTE> data(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
  header->dwSize = sizeof(RGNDATAHEADER);
  header->iType = RDH_RECTANGLES;
  header->nCount = static_cast<DWORD>(rects.size());
  header->nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  // UnionRect ignores an empty rectangle, so starting from zeros the first union is simply the
  // first rectangle and the origin is not pulled into the bound.
  RECT bound = {0, 0, 0, 0};
  RECT* out = reinterpret_cast<RECT*>(data.data() + sizeof(RGNDATAHEADER));
  for (std::size_t i = 0; i < rects.size(); ++i) {
    out[i] = ToRect(rects[i]);
    ::UnionRect(&bound, &bound, &out[i]);
  }
  header->rcBound = bound;
  return CRgn(::ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data())));
}

// Asks twice: the call without a buffer answers the size in bytes, the second fills a buffer of
// that size. A failure of either gives an empty list, on which StretchResizingRegion leaves the
// window's region alone.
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

core::FrameSize MinTrack(const MINMAXINFO& info) { return {info.ptMinTrackSize.x, info.ptMinTrackSize.y}; }
core::FrameSize MaxTrack(const MINMAXINFO& info) { return {info.ptMaxTrackSize.x, info.ptMaxTrackSize.y}; }

}  // namespace

core::FrameSize CSkinFrame::MinimumTrackSize() const { return core::MinimumFrameTrackSize(m_metrics); }

// The window rectangle and the point are both in screen coordinates, so neither is converted.
int CSkinFrame::HitTest(POINT screenPoint) const {
  const core::FrameSize dialogFrame{::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME)};
  return core::FrameHitTest(ToSkinRect(m_dialog.GetWindowRect()), {screenPoint.x, screenPoint.y}, m_metrics.LeftWidth(),
                            m_metrics.RightWidth(), m_metrics.BottomHeight(), dialogFrame);
}

// Besides answering, this stores the zone in m_hitCode, which OnNcLButtonDown compares with the
// press. A point outside the zones stores 0 and stays unhandled, so later handling decides about
// captions and client area. Child windows and fixed shapes leave before the store.
LRESULT CSkinFrame::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  handled = FALSE;
  if ((m_dialog.GetStyle() & WS_CHILD) != 0 || m_dialog.WindowType() == CSkinDialog::kFixedShapeWindow) return 0;
  m_hitCode = HitTest(PointFromPacked(lParam));
  if (m_hitCode == 0) return 0;
  handled = TRUE;
  return m_hitCode;
}

LRESULT CSkinFrame::OnSetCursor(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
  LPCWSTR shape = nullptr;
  // The low word of lParam is the hit code that the hit test returned for the cursor's position;
  // codes other than the eight sizing ones are passed on unhandled.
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
LRESULT CSkinFrame::OnNcLButtonDown(UINT, WPARAM wParam, LPARAM, BOOL& handled) {
  // wParam is the hit code of the press. It starts a drag only when it equals the zone stored by
  // the last hit test, so a press on the caption, for example, is passed on.
  if (m_hitCode == 0 || static_cast<int>(wParam) != m_hitCode) {
    handled = FALSE;
    return 0;
  }
  m_dragEdge = m_hitCode;
  // The capture doubles as the drag's "running" state: OnMouseMove and OnButtonUp ask GetCapture
  // instead of keeping a flag. It also keeps the moves coming when the cursor is outside the
  // window.
  m_dialog.SetCapture();
  return 0;
}

LRESULT CSkinFrame::OnButtonUp(UINT, WPARAM, LPARAM, BOOL& handled) {
  if (::GetCapture() == m_dialog.m_hWnd) {
    // Back to a position no cursor reaches, so that the first move of the next drag is not
    // mistaken for a repeated one.
    m_lastCursorPosition = {kNoCursorPosition, kNoCursorPosition};
    ::ReleaseCapture();
  }
  // Unhandled even after a drag, so the release still reaches the rest of the message handling.
  handled = FALSE;
  return 0;
}

MINMAXINFO CSkinFrame::AskTrackingSizes() {
  MINMAXINFO info = {};
  m_dialog.SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

// One step of the drag: the cursor position becomes a proposed rectangle, WM_SIZING may change it,
// the tracking limits are applied and the window is moved. All of it is in screen coordinates
// until the conversion for a child window just before the move.
LRESULT CSkinFrame::OnMouseMove(UINT, WPARAM, LPARAM, BOOL& handled) {
  handled = FALSE;
  if (::GetCapture() != m_dialog.m_hWnd) return 0;
  POINT p = {};
  ::GetCursorPos(&p);
  // Windows also sends WM_MOUSEMOVE when the cursor has not moved, for example after a window
  // changed under it; without this test such messages would repeat the whole step.
  if (p.x == m_lastCursorPosition.x && p.y == m_lastCursorPosition.y) {
    handled = TRUE;
    return 0;
  }
  m_lastCursorPosition = p;
  MINMAXINFO tracking = AskTrackingSizes();
  const auto proposal = core::DragResize(m_dragEdge, ToSkinRect(m_dialog.GetWindowRect()), {p.x, p.y},
                                         MinTrack(tracking), MaxTrack(tracking));
  // Without a proposal the window stays as it is and no WM_SIZING is sent.
  if (!proposal) {
    handled = TRUE;
    return 0;
  }
  RECT rect = ToRect(proposal->rect);
  // The receiver may rewrite the rectangle through lParam, so from here on rect counts and not the
  // proposal.
  m_dialog.SendMessage(WM_SIZING, static_cast<WPARAM>(proposal->edge), reinterpret_cast<LPARAM>(&rect));
  HWND parent = m_dialog.GetParent();
  if (parent == nullptr || parent == ::GetDesktopWindow()) {
    // The limits are asked for and applied a second time because the WM_SIZING receiver may have
    // pushed the rectangle past them.
    tracking = AskTrackingSizes();
    rect = ToRect(core::EnforceTrackingSize(ToSkinRect(rect), MinTrack(tracking), MaxTrack(tracking)));
  }
  // SetWindowPos wants a child's position in its parent's client coordinates: with the parent's
  // client origin at screen (100, 50), a corner at (130, 90) becomes (30, 40). The style is tested
  // too because GetParent also returns the owner of a popup, whose position stays in screen
  // coordinates.
  if ((m_dialog.GetStyle() & WS_CHILD) != 0 && parent != nullptr) {
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  }
  // The size change brings on WM_SIZE, and with it OnSize lays out the controls and stretches the
  // region.
  m_dialog.SetWindowPos(nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE);
  return 0;
}

// ---- size changes

void CSkinFrame::LayOutControls() {
  const SIZE area = Area();
  m_controls.LayOut(m_metrics, area.cx, area.cy);
}

LRESULT CSkinFrame::OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled) {
  if (m_dialog.WindowType() != CSkinDialog::kFramedWindow) {
    handled = FALSE;
    return 0;
  }
  const LRESULT result = m_dialog.DefWindowProc(message, wParam, lParam);
  LayOutControls();
  // The size of a minimized window is no size to stretch to: the next stretch starts from the
  // region left by this one, so the shape would be lost for the restored window.
  if (m_resizingMask && wParam != SIZE_MINIMIZED) StretchResizingRegion();
  return result;
}

void CSkinFrame::ApplyResizingMask(const CSkinIniFile& skin, const std::wstring& section, int dpi) {
  const std::wstring file = skin.ReadString(section.c_str(), core::SkinKey::ResizingMask);
  if (file.empty()) {
    // Removes the region only if it came from an earlier mask; one set by other code stays.
    if (m_resizingMask) {
      ::SetWindowRgn(m_dialog.m_hWnd, nullptr, FALSE);
      m_resizingMask = false;
    }
    return;
  }
  const CBitmap picture = LoadPictureFileAt(SkinFilePath(GetSkinFolder(skin.Path()), file), dpi, PictureUse::kShape);
  // A picture that does not load, like a region that cannot be made below, keeps the previous
  // region and flag.
  if (picture.IsNull()) return;
  CRgn region = CreateRegionFromBitmap(picture, kMaskWhite, kMaskTolerance);
  if (region.IsNull()) return;
  RECT box = {};
  ::GetRgnBox(region, &box);
  // The window takes the size of the region's bounding box; a box from 10 to 310 gives a width of
  // 300. SWP_NOMOVE makes the two zeros for the position meaningless.
  m_dialog.SetWindowPos(nullptr, 0, 0, box.right - box.left, box.bottom - box.top,
                        SWP_NOMOVE | SWP_NOREDRAW | SWP_NOZORDER | SWP_NOACTIVATE);
  // After a successful SetWindowRgn the system owns the region, so the handle is given away and
  // must not be used or deleted here.
  m_dialog.SetWindowRgn(std::move(region), FALSE);
  // Set last: on a first mask, the WM_SIZE sent by the resize above finds the flag false and does
  // not try to stretch a region that is not there yet.
  m_resizingMask = true;
}

// Stretches the region the window has now, not the one from the picture, so each size builds on
// the result of the previous one. Every early return keeps the current region.
void CSkinFrame::StretchResizingRegion() {
  // GetWindowRgn copies into an existing region, so an empty one is made first; it answers ERROR
  // when the window has no region.
  CRgn current(::CreateRectRgn(0, 0, 0, 0));
  if (current.IsNull() || ::GetWindowRgn(m_dialog.m_hWnd, current) == ERROR) return;
  const RECT window = m_dialog.GetWindowRect();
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
      core::StretchRegionRects(rects, width, height, m_metrics.bottom.values[2], m_metrics.left.values[2]));
  if (!stretched.IsNull()) m_dialog.SetWindowRgn(std::move(stretched), TRUE);
}

}  // namespace nsSkin
