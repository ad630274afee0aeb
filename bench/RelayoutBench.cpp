// One size step of a framed dialog being dragged larger (its size, the layout
// of its controls, the paint of the dialog and of every control), with 24
// controls the skin anchors (labels and sliders widening, progress bars
// following the right edge, list boxes stretching both ways, their pictures
// grown at the middle) against the same 24 controls without anchors, which
// the frame keeps in place and repaints.
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "DialogTemplate.h"
#include "SkinDialog.h"
#include "SkinFixture.h"

namespace {

constexpr int kRows = 6;
constexpr int kSkinWidth = 640, kSkinHeight = 400;

// A framed dialog of 640 x 400 with six rows of a label, a slider, a progress
// bar and a list box; with anchors, each kind follows its edges.
std::wstring Skin(bool anchored) {
  std::wstring ini =
      L"[Dialog]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=236,240,246\r\n"
      L"TopParam=640,30,40,8,0,0\r\nLeftParam=6,364,60,20,0,0\r\nBottomParam=640,6,40,8,0,0\r\n"
      L"RightParam=6,364,60,20,0,0\r\n";
  std::wstring labels, sliders, bars, lists, anchors;
  for (int row = 0; row < kRows; ++row) {
    const std::wstring n = std::to_wstring(row + 1), y = std::to_wstring(40 + row * 56);
    labels +=
        n + L"=label" + n + L", Tahoma, 0, 0, 9, 0x24, 0,0,0, 20, " + y + L", 120, 18, Label " + n + L", , , 0\r\n";
    sliders += n + L"=slider" + n + L", , , , , 160, " + y + L", 120, 16, H, 0, , 0, 100\r\n";
    bars += n + L"=bar" + n + L", , 300, " + y + L", 120, 10, H, , , 1, 1\r\n";
    lists += n + L"=list" + n + L", 440, " + y + L", 120, 40, 0,0,0\r\n";
    anchors += std::to_wstring(row * 4 + 1) + L"=label" + n + L", left, right\r\n";
    anchors += std::to_wstring(row * 4 + 2) + L"=slider" + n + L", left, right\r\n";
    anchors += std::to_wstring(row * 4 + 3) + L"=bar" + n + L", right\r\n";
    anchors += std::to_wstring(row * 4 + 4) + L"=list" + n + L", left, top, right, bottom\r\n";
  }
  ini += L"[Dialog/TEXTINFO]\r\n" + labels + L"[Dialog/TRACKBARINFO]\r\n" + sliders + L"[Dialog/PROGRESSINFO]\r\n" +
         bars + L"[Dialog/LISTBOXS]\r\n" + lists;
  if (anchored) ini += L"[Dialog/ANCHORS]\r\n" + anchors;
  return ini;
}

COLORREF MainPixel(int x, int y) {
  // Plates with a border under every control, a gradient elsewhere.
  const int column = x / 140, inColumn = x % 140, row = (y - 40) / 56, inRow = (y - 40) % 56;
  if (y >= 40 && row < kRows && column < 4 && inColumn >= 20 && inColumn < 140 && inRow < 40) {
    return inColumn == 20 || inColumn == 139 || inRow == 0 || inRow == 39 ? RGB(120, 140, 170) : RGB(248, 250, 252);
  }
  return RGB(x % 256, y % 256, 128);
}

}  // namespace

void RunRelayoutBenchmark() {
  std::printf("Relayout of a framed dialog of 24 controls, one size step of a drag (ms)\n");
  const SkinFixture fixed(Skin(false)), anchored(Skin(true));
  for (const SkinFixture* skin : {&fixed, &anchored}) skin->Picture(L"main.bmp", kSkinWidth, kSkinHeight, MainPixel);
  const CDialogTemplate layout(WS_POPUP | WS_CLIPCHILDREN | DS_SETFONT, 0, 0, 100, 60, L"Relayout benchmark");
  nsSkin::CSkinDialog fixedDialog(layout.Get()), anchoredDialog(layout.Get());
  for (auto* entry : {&fixedDialog, &anchoredDialog}) {
    if (!entry->Create(nullptr)) {
      std::printf("  no window\n");
      return;
    }
  }
  fixedDialog.SetSkinFile(fixed.file, L"Dialog");
  fixedDialog.ApplySkin();
  anchoredDialog.SetSkinFile(anchored.file, L"Dialog");
  anchoredDialog.ApplySkin();
  // One above the other on the screen, so that neither hides the other.
  int top = 0;
  for (auto* dialog : {&fixedDialog, &anchoredDialog}) {
    dialog->SetWindowPos(HWND_TOP, 0, top, 800, 500, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ::RedrawWindow(*dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    top += 512;
  }
  // The steps of a drag: 8 pixels wider and 4 higher, then back.
  const int steps = 20;
  const auto drag = [steps](nsSkin::CSkinDialog& dialog) {
    return MedianMilliseconds(1,
                              [&] {
                                for (int i = 0; i < steps; ++i) {
                                  const int grow = (i % 2) * 8;
                                  dialog.SetWindowPos(nullptr, 0, 0, 800 + grow, 500 + grow / 2,
                                                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                                  ::RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                                }
                                ::GdiFlush();
                              }) /
           steps;
  };
  ReportFigure("Relayout per drag step, 24 controls anchored", "the same step, the 24 controls fixed",
               MeasureRatio(
                   7, [&] { return drag(anchoredDialog); }, [&] { return drag(fixedDialog); }),
               FigureKind::kTimes, 2.0);
  fixedDialog.DestroyWindow();
  anchoredDialog.DestroyWindow();
}
