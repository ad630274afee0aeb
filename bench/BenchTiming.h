// Timing for the benchmarks: wall-clock milliseconds of a callable, the median
// of a few runs. Figures are compared only with baselines timed in the same run.
#pragma once

#include <windows.h>

#include <algorithm>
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
