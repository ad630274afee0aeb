// The benchmarks, run by hand: bash scripts/bench.sh
#include <cstdio>

#include "Benchmarks.h"

int main() {
  std::printf("Torva benchmarks (compare only the ratios)\n\n");
  RunRegionBenchmark();
  std::printf("\n");
  RunFadeBenchmark();
  std::printf("\n");
  RunButtonBenchmark();
  std::printf("\n");
  RunConfigBenchmark();
  std::printf("\n");
  RunSkinBuildBenchmark();
  return 0;
}
