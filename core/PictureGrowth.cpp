/*
 * Resizes a picture by cutting each axis into at most three runs and pairing every row run with
 * every column run, which gives up to nine copies. Runs are clipped in dest coordinates before
 * pairing, so a row outside the clip costs no column work. The arithmetic stays in 64 bits until a
 * copy is written out.
 */
#include "PictureGrowth.h"

#include <algorithm>
#include <cstdint>

namespace core {

namespace {

using I64 = std::int64_t;

// A run of one axis: source [from, to) onto dest [destFrom, destTo), one to
// one or a single source pixel repeated.
struct Run {
  I64 from, to, destFrom, destTo;
};

std::vector<Run> AxisRuns(I64 from, I64 to, I64 destFrom, I64 destTo) {
  const I64 length = to - from, destLength = destTo - destFrom;
  std::vector<Run> runs;
  if (length <= 0 || destLength <= 0) return runs;
  if (destLength == length) {
    runs.push_back({from, to, destFrom, destTo});
  } else if (destLength > length) {
    // Growing 5 to 9 gives middle 2 and extra 4: source 0-2 goes to 0-2, pixel 2 fills 2-7, and
    // source 3-5 goes to 7-9.
    const I64 middle = length / 2, extra = destLength - length;
    runs.push_back({from, from + middle, destFrom, destFrom + middle});
    runs.push_back({from + middle, from + middle + 1, destFrom + middle, destFrom + middle + 1 + extra});
    runs.push_back({from + middle + 1, to, destFrom + middle + 1 + extra, destTo});
  } else {
    // Shrinking 10 to 5 keeps source 0-2 and 7-10; the odd pixel goes to the tail.
    const I64 head = destLength / 2, tail = destLength - head;
    runs.push_back({from, from + head, destFrom, destFrom + head});
    runs.push_back({to - tail, to, destFrom + head, destTo});
  }
  // A source one pixel long has nothing on either side of its middle, and those empty runs go
  // here.
  runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Run& r) { return r.destTo <= r.destFrom; }), runs.end());
  return runs;
}

// The run limited to dest [low, high); false when nothing is left.
bool ClipRun(Run& run, I64 low, I64 high) {
  const I64 destFrom = std::max(run.destFrom, low), destTo = std::min(run.destTo, high);
  if (destTo <= destFrom) return false;
  // A one-to-one run must lose the same pixels in the source as in dest. A repeated pixel keeps
  // its source, since each part of its run shows that same pixel.
  if (run.to - run.from == run.destTo - run.destFrom) {
    run.from += destFrom - run.destFrom;
    run.to = run.from + (destTo - destFrom);
  }
  run.destFrom = destFrom;
  run.destTo = destTo;
  return true;
}

std::int32_t Narrow(I64 value) { return static_cast<std::int32_t>(std::clamp<I64>(value, INT32_MIN, INT32_MAX)); }

}  // namespace

std::vector<BlitRects> GrowAtMiddle(const BlitRects& whole, const SkinRect& clip) {
  std::vector<BlitRects> copies;
  const SkinRect& s = whole.source;
  const SkinRect& d = whole.dest;
  for (Run row : AxisRuns(s.top, s.bottom, d.top, d.bottom)) {
    if (!ClipRun(row, clip.top, clip.bottom)) continue;
    for (Run column : AxisRuns(s.left, s.right, d.left, d.right)) {
      if (!ClipRun(column, clip.left, clip.right)) continue;
      copies.push_back({{Narrow(column.destFrom), Narrow(row.destFrom), Narrow(column.destTo), Narrow(row.destTo)},
                        {Narrow(column.from), Narrow(row.from), Narrow(column.to), Narrow(row.to)}});
    }
  }
  return copies;
}

}  // namespace core
