// The benchmarks of the drawing helpers; each prints its figures and ratios.
#pragma once

void RunRegionBenchmark();
void RunFadeBenchmark();
