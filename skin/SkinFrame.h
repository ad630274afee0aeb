// The resizable frame of a framed skinned dialog: pieces cut from the Main
// picture and drawn at any window size, the hit zones of its edges, the
// drag-resize loop, the layout of the controls for the size and the
// "ResizingMask" region that follows the size. A part of the dialog's
// message handling with its own map.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "FramePainting.h"
#include "FrameSizing.h"
#include "FrameStrips.h"
#include "GdiObjects.h"
#include "MessageMap.h"
#include "MessageMapPart.h"

namespace nsSkin {

class CSkinDialog;
class CSkinDialogControls;
class CSkinIniFile;
class CSkinScale;

class CSkinFrame : public CMessageMapPart {
 public:
  // Borrowed: the dialog the frame belongs to and its controls.
  CSkinFrame(CSkinDialog& dialog, CSkinDialogControls& controls) : m_dialog(dialog), m_controls(controls) {}

  const core::FrameMetrics& Metrics() const { return m_metrics; }
  // The smallest size a drag may give the window.
  core::FrameSize MinimumTrackSize() const;
  // Where the frame is drawn and the controls laid out: the client area.
  SIZE Area() const;

  // Cuts the pieces of the four strips the section's lines give from main,
  // dropping the old skin's; lengths at the scale's DPI.
  void Cut(const std::vector<std::wstring>& sectionLines, const CBitmap& main, const CSkinScale& scale);
  // Draws the pieces for the current size of the area onto dc; readBack: dc
  // holds a picture being composed, which drawing may read back.
  void Draw(HDC dc, bool readBack, COLORREF centreColour) const;
  // The frame's hit code (0 or 10-17) of a screen point.
  int HitTest(POINT screenPoint) const;

  // "ResizingMask": the region the window takes and follows with its size,
  // or none (the old skin's outline goes with it).
  void ApplyResizingMask(const CSkinIniFile& skin, const std::wstring& section, int dpi);
  // Lets the layout of the controls follow the size (a framed window's).
  void LayOutControls();

  BEGIN_MSG_MAP(CSkinFrame)
  MESSAGE_HANDLER(WM_MOUSEMOVE, OnMouseMove)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnButtonUp)
  MESSAGE_HANDLER(WM_NCLBUTTONUP, OnButtonUp)
  MESSAGE_HANDLER(WM_NCHITTEST, OnNcHitTest)
  MESSAGE_HANDLER(WM_NCLBUTTONDOWN, OnNcLButtonDown)
  MESSAGE_HANDLER(WM_SETCURSOR, OnSetCursor)
  MESSAGE_HANDLER(WM_SIZE, OnSize)
  END_MSG_MAP()

 private:
  void CutStrip(core::FrameStripIndex strip, const core::StripCut& cut, const CBitmap& main, HDC dc);
  void StretchResizingRegion();
  MINMAXINFO AskTrackingSizes();

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnMouseMove(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnButtonUp(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcHitTest(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnNcLButtonDown(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnSetCursor(UINT, WPARAM, LPARAM, BOOL&);
  LRESULT OnSize(UINT, WPARAM, LPARAM, BOOL&);

  static constexpr LONG kNoCursorPosition = 0xFFFFFF;

  CSkinDialog& m_dialog;
  CSkinDialogControls& m_controls;
  core::FrameMetrics m_metrics;
  std::array<CBitmap, core::kFramePieceCount> m_pieces;
  bool m_resizingMask = false;  // a "ResizingMask" region was applied
  // The sizing state of the drag: the hit code, and the cursor position of its last step.
  int m_hitCode = 0;
  int m_dragEdge = 0;  // the pressed zone: hit tests arriving during the drag leave it
  POINT m_lastCursorPosition = {kNoCursorPosition, kNoCursorPosition};
};

}  // namespace nsSkin
