// Cutting the frame's pieces from the Main picture and drawing them at the
// window's size.
#include "SkinFrame.h"

#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "SkinDialog.h"
#include "SkinIniFile.h"
#include "SkinRectConversion.h"
#include "SkinScale.h"

namespace nsSkin {

void CSkinFrame::Cut(const std::vector<std::wstring>& lines, const CBitmap& main, const CSkinScale& scale) {
  // Strips the new skin does not name must not keep the old skin's pieces.
  m_metrics = core::FrameMetrics();
  for (CBitmap& piece : m_pieces) piece = CBitmap();
  CClientDC dc(m_dialog.m_hWnd);
  // Every value is a length or position in the Main picture, which is at the
  // same scale.
  const auto values = [&scale, &lines](core::SkinKey key) {
    core::FrameValues frameValues = core::ParseFrameValues(CSkinIniFile::FindValue(lines, key));
    for (std::int32_t& value : frameValues) value = scale.Scaled(value);
    return frameValues;
  };
  const auto given = [&lines](core::SkinKey key) { return !CSkinIniFile::FindValue(lines, key).empty(); };
  if (given(core::SkinKey::TopParam)) {
    CutStrip(core::kTopStrip, core::CutTopStrip(values(core::SkinKey::TopParam)), main, dc);
  }
  if (given(core::SkinKey::LeftParam)) {
    CutStrip(core::kLeftStrip, core::CutLeftStrip(values(core::SkinKey::LeftParam), m_metrics), main, dc);
  }
  if (given(core::SkinKey::BottomParam)) {
    CutStrip(core::kBottomStrip, core::CutBottomStrip(values(core::SkinKey::BottomParam), m_metrics), main, dc);
  }
  if (given(core::SkinKey::RightParam)) {
    CutStrip(core::kRightStrip, core::CutRightStrip(values(core::SkinKey::RightParam), m_metrics), main, dc);
    const RECT centre = ToRect(core::FrameCentrePiece(m_metrics));
    CBitmap piece;
    if (CopyBitmapPart(dc, &piece, main, &centre)) m_pieces[core::kFrameCentrePiece] = std::move(piece);
  }
}

SIZE CSkinFrame::Area() const {
  // The client area: a dialog that has the system's caption and frame round it
  // draws the skin's frame inside them.
  const RECT client = m_dialog.GetClientRect();
  return SIZE{client.right - client.left, client.bottom - client.top};
}

void CSkinFrame::CutStrip(core::FrameStripIndex strip, const core::StripCut& cut, const CBitmap& main, HDC dc) {
  switch (strip) {
    case core::kTopStrip: m_metrics.top = cut.strip; break;
    case core::kLeftStrip: m_metrics.left = cut.strip; break;
    case core::kBottomStrip: m_metrics.bottom = cut.strip; break;
    case core::kRightStrip: m_metrics.right = cut.strip; break;
  }
  const SIZE image = main.GetSize();
  const RECT imageRect = {0, 0, image.cx, image.cy};
  for (int p = 0; p < core::kStripPieceCount; ++p) {
    if (!cut.pieces[p].has_value()) continue;
    // A piece holds only pixels of the image, never what lies beyond it.
    const RECT wanted = ToRect(*cut.pieces[p]);
    RECT part = {};
    if (!::IntersectRect(&part, &wanted, &imageRect)) continue;
    CBitmap piece;
    if (CopyBitmapPart(dc, &piece, main, &part)) {
      m_pieces[core::FramePieceIndex(strip, static_cast<core::FrameStripPiece>(p))] = std::move(piece);
    }
  }
}

void CSkinFrame::Draw(HDC dc, bool readBack, COLORREF centreColour) const {
  const SIZE area = Area();
  const int width = area.cx, height = area.cy;
  const core::SkinRect clip{0, 0, width, height};
  CMemoryDC source(dc);
  for (const core::FrameDrawStep& step :
       core::PlanFrameDrawing(m_metrics, width, height, centreColour != CSkinDialog::kNoColour)) {
    if (step.kind == core::FrameDrawKind::kFillCentre) {
      CBrush brush(::CreateSolidBrush(centreColour));
      const RECT target = ToRect(step.target);
      ::FillRect(dc, &target, brush);
      continue;
    }
    const CBitmap& piece = m_pieces[step.piece];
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
        if (copy.fromPiece) {
          ::BitBlt(dc, copy.dest.left, copy.dest.top, w, h, source, 0, 0, SRCCOPY);
        } else {
          ::BitBlt(dc, copy.dest.left, copy.dest.top, w, h, dc, copy.sourceX, copy.sourceY, SRCCOPY);
        }
      }
    } else {
      for (const core::SkinRect& copy : core::TileCopies(step.target, size.cx, size.cy, clip)) {
        ::BitBlt(dc, copy.left, copy.top, copy.right - copy.left, copy.bottom - copy.top, source, 0, 0, SRCCOPY);
      }
    }
  }
}

}  // namespace nsSkin
