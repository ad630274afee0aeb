// CreateRegionFromBitmap on masks of many runs, against two baselines that read
// the mask the same way but merge differently: one region per run combined
// into the result (a naive region builder), and regions of 2,000 runs each
// combined into one growing result (quadratic in the number of batches).
#include <windows.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "BenchTiming.h"
#include "Benchmarks.h"
#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "RegionRuns.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTolerance = RGB(16, 16, 16);


// Diagonal stripes 48 pixels wide: width / 96 runs a row and no two rows alike,
// so the region keeps one rectangle per run. striped = false: all transparent.
CBitmap MakeMask(int width, int height, bool striped) {
  void* bits = nullptr;
  CBitmap mask = CreateTopDownDib(width, height, &bits);
  auto* pixels = static_cast<DWORD*>(bits);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y) * width + x] = striped && ((x + y) / 48) % 2 == 0 ? 0 : 0xFFFFFF;
  return mask;
}

// Reads the mask as CreateRegionFromBitmap does (a copy into a 32-bit section)
// and hands every batch of runs to flush.
template <class Flush>
void CollectRuns(HBITMAP mask, Flush&& flush) {
  const SIZE size = BitmapSize(mask);
  void* bits = nullptr;
  CBitmap copy = CreateTopDownDib(size.cx, size.cy, &bits);
  CMemoryDC from, to;
  {
    CDCSelection selectFrom(from, mask), selectTo(to, copy);
    ::BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY);
    ::GdiFlush();
  }
  core::PixelView view;
  view.topRow = static_cast<const std::uint8_t*>(bits);
  view.rowStride = static_cast<std::ptrdiff_t>(size.cx) * 4;
  view.width = size.cx;
  view.height = size.cy;
  core::RegionRectBuffer buffer;
  core::CollectRegionRects(view, core::ColourKeyRange::FromColours(kWhite, kTolerance), buffer, flush);
}

CRgn OneRegionPerRun(HBITMAP mask) {
  CRgn result(::CreateRectRgn(0, 0, 0, 0));
  CollectRuns(mask, [&result](const core::RegionRectBuffer& batch) {
    const auto* words = static_cast<const std::int32_t*>(batch.Data()) + 8;
    for (size_t i = 0; i < batch.Count(); ++i, words += 4) {
      CRgn run(::CreateRectRgn(words[0], words[1], words[2], words[3]));
      ::CombineRgn(result, result, run, RGN_OR);
    }
    return true;
  });
  return result;
}

CRgn GrowingUnionOfBatches(HBITMAP mask) {
  CRgn result;
  CollectRuns(mask, [&result](const core::RegionRectBuffer& batch) {
    CRgn region(
        ::ExtCreateRegion(nullptr, static_cast<DWORD>(batch.ByteSize()), static_cast<const RGNDATA*>(batch.Data())));
    if (result.IsNull())
      result = std::move(region);
    else
      ::CombineRgn(result, result, region, RGN_OR);
    return true;
  });
  return result;
}

CRgn Ours(HBITMAP mask) { return nsSkin::CreateRegionFromBitmap(mask, kWhite, kTolerance); }

size_t RectangleCount(HRGN region) {
  const DWORD bytes = ::GetRegionData(region, 0, nullptr);
  if (bytes == 0) return 0;
  std::vector<DWORD> data((bytes + 3) / 4);
  ::GetRegionData(region, bytes, reinterpret_cast<RGNDATA*>(data.data()));
  return reinterpret_cast<RGNDATA*>(data.data())->rdh.nCount;
}

}  // namespace

void RunRegionBenchmark() {
  std::printf("CreateRegionFromBitmap (masks of diagonal stripes: every run its own rectangle)\n");
  const CBitmap hd = MakeMask(1920, 1080, true);
  const CRgn reference = Ours(hd);
  const bool equal = ::EqualRgn(reference, OneRegionPerRun(hd)) && ::EqualRgn(reference, GrowingUnionOfBatches(hd));
  std::printf("  1920x1080: %zu runs; the three results are equal: %s\n", RectangleCount(reference),
              equal ? "yes" : "NO");

  const CBitmap blank = MakeMask(1920, 1080, false);
  const double readOnly = MedianMilliseconds(5, [&] { Ours(blank); });
  const double ours = MedianMilliseconds(5, [&] { Ours(hd); });
  const double perRun = MedianMilliseconds(1, [&] { OneRegionPerRun(hd); });
  const double growing = MedianMilliseconds(5, [&] { GrowingUnionOfBatches(hd); });
  std::printf("  reading the mask alone (no runs)       %9.1f ms\n", readOnly);
  std::printf("  CreateRegionFromBitmap                 %9.1f ms\n", ours);
  std::printf("  baseline: one region per run           %9.1f ms   %6.1fx the time of ours\n", perRun, perRun / ours);
  std::printf("  baseline: growing union of batches     %9.1f ms   %6.1fx\n", growing, growing / ours);

  std::printf("  scaling with the number of runs (time relative to 1920x1080):\n");
  for (int scale : {2, 4}) {
    const CBitmap large = MakeMask(1920 * scale, 1080 * scale, true);
    const double oursLarge = MedianMilliseconds(1, [&] { Ours(large); });
    const double growingLarge = MedianMilliseconds(1, [&] { GrowingUnionOfBatches(large); });
    std::printf("    %5dx%-5d (%2dx the runs): ours %8.1f ms (%5.1fx), growing union %8.1f ms (%5.1fx)\n", 1920 * scale,
                1080 * scale, scale * scale, oursLarge, oursLarge / ours, growingLarge, growingLarge / growing);
  }
}
