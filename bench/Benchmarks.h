// The benchmarks; each prints its figures and ratios to baselines of the same run.
#pragma once

void RunRegionBenchmark();
void RunFadeBenchmark();
void RunButtonBenchmark();
void RunConfigBenchmark();
void RunSkinBuildBenchmark();
void RunFrameBenchmark();
void RunApplySkinBenchmark();
void RunInitializeBenchmark();
void RunComposedMemoryBenchmark();
void RunRelayoutBenchmark();
void RunFirstDialogBenchmark();
// The program a fresh process runs for the first-dialog benchmark.
int RunFirstDialogProgram(int argc, char** argv);
void RunSwitchMemoryBenchmark();
