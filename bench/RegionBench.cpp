// CreateRegionFromBitmap on a mask of many runs, against reading the mask's
// pixels once (the floor: one pass over the pixels) and against two builders
// that read the mask the same way but merge differently: one region per run
// combined into the result (a naive region builder), and regions of 2,000 runs
// each combined into one growing result (quadratic in the number of batches).
#include <windows.h>

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "BitmapDrawing.h"
#include "DeviceContexts.h"
#include "PixelCanvas.h"
#include "RegionRuns.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kTolerance = RGB(16, 16, 16);

// Diagonal stripes 48 pixels wide: width / 96 runs a row and no two rows alike,
// so the region keeps one rectangle per run. Screen-compatible, as the masks
// that skins load are.
CBitmap MakeMask(int width, int height) {
  return MakeScreenBitmap(width, height, [](int x, int y) { return ((x + y) / 48) % 2 == 0 ? RGB(0, 0, 0) : kWhite; });
}

// The mask's pixels, 32 bits each, in one call into pixels.
void ReadPixelsInto(HBITMAP mask, DWORD* pixels) {
  const SIZE size = BitmapSize(mask);
  BITMAPINFO info = DibInfo(size.cx, size.cy, 32, false);
  CMemoryDC dc;
  ::GetDIBits(dc, mask, 0, static_cast<UINT>(size.cy), pixels, &info, DIB_RGB_COLORS);
}

// The same into a new buffer, as a caller without one reads it.
std::unique_ptr<DWORD[]> ReadPixels(HBITMAP mask) {
  const SIZE size = BitmapSize(mask);
  std::unique_ptr<DWORD[]> pixels(new DWORD[static_cast<size_t>(size.cx) * size.cy]);
  ReadPixelsInto(mask, pixels.get());
  return pixels;
}

// Hands every batch of runs of the mask to flush.
template <class Flush>
void CollectRuns(HBITMAP mask, Flush&& flush) {
  const SIZE size = BitmapSize(mask);
  const std::unique_ptr<DWORD[]> pixels = ReadPixels(mask);
  core::PixelView view;
  view.rowStride = -static_cast<std::ptrdiff_t>(size.cx) * 4;
  view.topRow = reinterpret_cast<const std::uint8_t*>(pixels.get() + static_cast<size_t>(size.cx) * (size.cy - 1));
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
  std::printf("CreateRegionFromBitmap, 1920 x 1080 mask of diagonal stripes (every run its own rectangle), ms\n");
  const CBitmap hd = MakeMask(1920, 1080);
  const CRgn reference = Ours(hd);
  const bool equal = ::EqualRgn(reference, OneRegionPerRun(hd)) && ::EqualRgn(reference, GrowingUnionOfBatches(hd));
  std::printf("  %zu runs; the three regions are equal: %s\n", RectangleCount(reference), equal ? "yes" : "NO");

  const auto ours = [&] { return MedianMilliseconds(1, [&] { Ours(hd); }); };
  ReportFigure("CreateRegionFromBitmap, 1920x1080", "reading the mask pixels once into a new buffer",
               MeasureRatio(7, ours, [&] { return MedianMilliseconds(1, [&] { ReadPixels(hd); }); }),
               FigureKind::kTimes, 2);
  // New pages cost most of a read into a new buffer here; this is the read alone.
  std::vector<DWORD> warm(static_cast<size_t>(1920) * 1080);
  ReportFigure("CreateRegionFromBitmap, 1920x1080", "reading the mask pixels once into a buffer in use",
               MeasureRatio(7, ours, [&] { return MedianMilliseconds(1, [&] { ReadPixelsInto(hd, warm.data()); }); }),
               FigureKind::kTimes, 0);
  ReportFigure("CreateRegionFromBitmap, 1920x1080", "one region per run",
               MeasureRatio(3, ours, [&] { return MedianMilliseconds(1, [&] { OneRegionPerRun(hd); }); }),
               FigureKind::kFasterBy, 25);
  ReportFigure("CreateRegionFromBitmap, 1920x1080", "a growing union of 2,000-run regions",
               MeasureRatio(5, ours, [&] { return MedianMilliseconds(1, [&] { GrowingUnionOfBatches(hd); }); }),
               FigureKind::kFasterBy, 0);
  const CBitmap large = MakeMask(3840, 2160);
  ReportFigure("CreateRegionFromBitmap, 3840x2160 (4x the runs)", "a growing union of 2,000-run regions",
               MeasureRatio(
                   3, [&] { return MedianMilliseconds(1, [&] { Ours(large); }); },
                   [&] { return MedianMilliseconds(1, [&] { GrowingUnionOfBatches(large); }); }),
               FigureKind::kFasterBy, 0);
}
