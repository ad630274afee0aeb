// Timing for the benchmarks: wall-clock milliseconds of a callable, the median
// of a few runs. Figures are compared only with baselines timed in the same run.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

template <class Body>
double MedianMilliseconds(int runs, Body&& body) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    body();
    ::QueryPerformanceCounter(&end);
    times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                    static_cast<double>(frequency.QuadPart));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Nanoseconds per operation of a callable taking the operation's index: the
// best of a few rounds, for operations too short to time one by one.
template <class Operation>
double NanosecondsPerOperation(int operations, Operation&& operation, int rounds = 5) {
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const double ms = MedianMilliseconds(1, [&] {
      for (int i = 0; i < operations; ++i) operation(i);
    });
    best = std::min(best, ms * 1e6 / operations);
  }
  return best;
}

inline void PrintRatio(const char* what, double measured, double baseline) {
  std::printf("%-48s %14.1f  baseline %14.1f  ratio %6.3f\n", what, measured, baseline, measured / baseline);
}
