// Benchmarks of the drawing helpers, run by hand: bash scripts/bench.sh
#include <cstdio>

#include "Benchmarks.h"

int main() {
  std::printf("Torva drawing-helper benchmarks (times are medians; compare only the ratios)\n\n");
  RunRegionBenchmark();
  std::printf("\n");
  RunFadeBenchmark();
  return 0;
}
