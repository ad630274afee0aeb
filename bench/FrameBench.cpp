// The frame of a framed skinned dialog painted at 1920 x 1080 (the erase
// message, which draws the frame and fills the centre), against one BitBlt of
// the whole window: at the same size (the composed background is copied) and
// after every change of size (it is composed anew). The frame is the bundled
// Default skin's: 8-pixel patterns tiled along every edge.
#include <windows.h>

#include <cstdio>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "DialogTemplate.h"
#include "PixelCanvas.h"
#include "SkinDialog.h"
#include "SkinFixture.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

const wchar_t kSkin[] =
    L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nOtherColor=236,240,246\r\n"
    L"TopParam=240,28,40,8,192,8\r\nLeftParam=8,120,40,8,0,0\r\nBottomParam=240,12,40,8,0,0\r\n"
    L"RightParam=8,120,40,8,0,0\r\n";

}  // namespace

void RunFrameBenchmark() {
  std::printf("Frame of a framed dialog, %d x %d (ms)\n", kWidth, kHeight);
  const SkinFixture skin(kSkin);
  skin.Picture(L"main.bmp", 240, 160, [](int x, int y) { return RGB(x, y, (x * y) & 0xFF); });
  const CDialogTemplate layout(WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Frame benchmark");
  nsSkin::CSkinDialog dialog(layout.Get());
  if (!dialog.Create(nullptr)) {
    std::printf("  no window\n");
    return;
  }
  dialog.SetSkinFile(skin.file, L"Framed");
  dialog.ApplySkin();
  dialog.SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const RECT size = dialog.GetWindowRect();
  if (size.right - size.left != kWidth || size.bottom - size.top != kHeight)
    std::printf("  the window did not take the size\n");

  // Both draw into the same off-screen window-sized picture.
  const CPixelCanvas target(kWidth, kHeight);
  const CBitmap whole = MakeBitmap(kWidth, kHeight, [](int x, int y) { return RGB(x, y, 0); });
  CMemoryDC source(target.DC());
  CDCSelection selectWhole(source, whole);
  const int paints = 20;
  const auto each = [](auto&& draw) {
    return MedianMilliseconds(1,
                              [&] {
                                for (int i = 0; i < paints; ++i) draw();
                                ::GdiFlush();
                              }) /
           paints;
  };
  ReportFigure(
      "Frame paint, 1920x1080", "one full-window BitBlt",
      MeasureRatio(
          7, [&] { return each([&] { dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.DC())); }); },
          [&] { return each([&] { ::BitBlt(target.DC(), 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY); }); }),
      FigureKind::kTimes, 1.5);
  // Each paint at another size: 1920 x 1080 and 1912 x 1076 in turn, the
  // resize itself (layout, messages) not timed.
  const auto afterResize = [&] {
    double seconds = 0;
    for (int i = 0; i < paints; ++i) {
      const int shrink = (i % 2) * 8;
      dialog.SetWindowPos(nullptr, 0, 0, kWidth - shrink, kHeight - shrink / 2,
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
      LARGE_INTEGER start, end, frequency;
      ::QueryPerformanceCounter(&start);
      dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.DC()));
      ::GdiFlush();
      ::QueryPerformanceCounter(&end);
      ::QueryPerformanceFrequency(&frequency);
      seconds += static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    }
    return seconds * 1000.0 / paints;
  };
  ReportFigure(
      "Frame paint after a size change, 1920x1080", "one full-window BitBlt",
      MeasureRatio(7, afterResize,
                   [&] { return each([&] { ::BitBlt(target.DC(), 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY); }); }),
      FigureKind::kTimes, 4);
  dialog.SetWindowPos(nullptr, 0, 0, kWidth, kHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The frame fills the centre with its colour: a solid fill of the window is its floor.
  const CBrush fill(::CreateSolidBrush(RGB(236, 240, 246)));
  const RECT all = {0, 0, kWidth, kHeight};
  ReportFigure(
      "Frame paint, 1920x1080", "one full-window FillRect",
      MeasureRatio(
          7, [&] { return each([&] { dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.DC())); }); },
          [&] { return each([&] { ::FillRect(target.DC(), &all, fill); }); }),
      FigureKind::kTimes, 0);
  dialog.DestroyWindow();
}
