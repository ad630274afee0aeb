// The benchmarks, run by hand: bash scripts/bench.sh [NAME...]
// Without names every benchmark runs; names pick some (config, region, frame,
// button, fade, applyskin, firstdialog, skinbuild, initialize, memory, relayout,
// switch).
#include <cstdio>
#include <cstring>

#include "BenchReport.h"
#include "Benchmarks.h"

namespace {

struct Benchmark {
  const char* name;
  void (*run)();
};

const Benchmark kBenchmarks[] = {
    {"config", RunConfigBenchmark},
    {"region", RunRegionBenchmark},
    {"frame", RunFrameBenchmark},
    {"button", RunButtonBenchmark},
    {"fade", RunFadeBenchmark},
    {"applyskin", RunApplySkinBenchmark},
    {"firstdialog", RunFirstDialogBenchmark},
    {"skinbuild", RunSkinBuildBenchmark},
    {"initialize", RunInitializeBenchmark},
    {"memory", RunComposedMemoryBenchmark},
    {"relayout", RunRelayoutBenchmark},
    {"switch", RunSwitchMemoryBenchmark},
};

bool Chosen(const char* name, int argc, char** argv) {
  if (argc < 2) return true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], name) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--first-dialog") == 0) return RunFirstDialogProgram(argc, argv);
  std::printf("Torva benchmarks: each figure is a ratio to a baseline timed in the same run\n\n");
  for (const Benchmark& benchmark : kBenchmarks) {
    if (!Chosen(benchmark.name, argc, argv)) continue;
    benchmark.run();
    std::printf("\n");
    std::fflush(stdout);
  }
  PrintFigureTable();
  return 0;
}
