// AlphaFadeStep on a 400 x 300 image, against a plain copy of the same image:
// what one frame of a button fade costs, and how many fit in its 30 ms tick.
#include <windows.h>

#include <cstdio>

#include "BenchTiming.h"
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
  CMemoryDC dest, source;
  CDCSelection selectDest(dest, target), selectSource(source, from);
  const RECT whole = {0, 0, width, height};

  const double fade = MedianMilliseconds(5,
                                         [&] {
                                           for (int i = 0; i < frames; ++i)
                                             nsSkin::AlphaFadeStep(dest, from, whole, to, whole,
                                                                   static_cast<BYTE>((i * 60) % 300), nullptr);
                                           ::GdiFlush();
                                         }) /
                      frames;
  const double copy = MedianMilliseconds(5,
                                         [&] {
                                           for (int i = 0; i < frames; ++i)
                                             ::BitBlt(dest, 0, 0, width, height, source, 0, 0, SRCCOPY);
                                           ::GdiFlush();
                                         }) /
                      frames;
  std::printf("  400x300 frame: AlphaFadeStep %.3f ms, plain copy %.3f ms, ratio %.1fx\n", fade, copy, fade / copy);
  std::printf("  a fade frame uses %.1f%% of the 30 ms fade tick\n", 100.0 * fade / 30.0);
}
