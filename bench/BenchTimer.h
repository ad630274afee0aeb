// Timing for the bench programs: the best of several rounds, in nanoseconds
// per operation. Figures are compared as ratios within one run.
#pragma once

#include <windows.h>

#include <cstdio>

template <class Operation>
double NanosecondsPerOperation(int operations, Operation&& operation, int rounds = 5) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < operations; ++i) operation(i);
    QueryPerformanceCounter(&end);
    const double ns = static_cast<double>(end.QuadPart - start.QuadPart) * 1e9 / static_cast<double>(frequency.QuadPart);
    if (ns / operations < best) best = ns / operations;
  }
  return best;
}

inline void PrintRatio(const char* what, double measured, double baseline) {
  std::printf("%-48s %12.1f ns  baseline %12.1f ns  ratio %6.3f\n", what, measured, baseline, measured / baseline);
}
