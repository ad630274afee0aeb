// AlphaFadeStep on a 400 x 300 image, against a plain copy of the same image:
// what blending costs beside copying, without a window.
#include <windows.h>

#include <cstdio>

#include "BenchReport.h"
#include "BitmapDrawing.h"
#include "Benchmarks.h"
#include "DeviceContexts.h"

namespace {

CBitmap MakeImage(int width, int height, DWORD seed) {
  void* bits = nullptr;
  CBitmap bitmap = CreateTopDownDib(width, height, &bits);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int i = 0; i < width * height; ++i) pixels[i] = (static_cast<DWORD>(i) * 2654435761u + seed) & 0xFFFFFF;
  return bitmap;
}

}  // namespace

void RunFadeBenchmark() {
  std::printf("AlphaFadeStep\n");
  const int width = 400, height = 300, frames = 200;
  const CBitmap from = MakeImage(width, height, 1), to = MakeImage(width, height, 2);
  const CBitmap target = MakeImage(width, height, 3);
  // The copy has a bitmap of its own: one selected here could not be selected
  // into the DC that AlphaFadeStep draws from.
  const CBitmap copied = MakeImage(width, height, 4);
  CMemoryDC dest, source;
  CDCSelection selectDest(dest, target), selectSource(source, copied);
  const RECT whole = {0, 0, width, height};

  const auto perFrame = [&](auto&& draw) {
    return MedianMilliseconds(1,
                              [&] {
                                for (int i = 0; i < frames; ++i) draw(i);
                                ::GdiFlush();
                              }) /
           frames;
  };
  ReportFigure("AlphaFadeStep, 400x300", "a plain copy of its size",
               MeasureRatio(
                   5,
                   [&] {
                     return perFrame([&](int i) {
                       nsSkin::AlphaFadeStep(dest, from, whole, to, whole, static_cast<BYTE>((i * 60) % 300), nullptr);
                     });
                   },
                   [&] { return perFrame([&](int) { ::BitBlt(dest, 0, 0, width, height, source, 0, 0, SRCCOPY); }); }),
               FigureKind::kTimes, 0);
}
