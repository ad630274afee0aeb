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

// A ratio of two timings taken back to back, round after round: on a machine
// that others load, neighbouring timings share the load and their ratio is
// steadier than either time. The median round counts; the spread is shown.
struct RatioRounds {
  double measured = 0;  // medians of the rounds' times
  double baseline = 0;
  double ratio = 0;  // median of the rounds' ratios
  double lowest = 0;
  double highest = 0;
};

// The rounds' times, measured and baseline side by side, with their ratios.
inline RatioRounds RatioOfPairs(const std::vector<double>& measuredTimes, const std::vector<double>& baselineTimes,
                                const std::vector<double>& ratios) {
  const auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  RatioRounds result;
  result.measured = median(measuredTimes);
  result.baseline = median(baselineTimes);
  result.ratio = median(ratios);
  result.lowest = *std::min_element(ratios.begin(), ratios.end());
  result.highest = *std::max_element(ratios.begin(), ratios.end());
  return result;
}

template <class Measured, class Baseline>
RatioRounds MeasureRatio(int rounds, Measured&& measured, Baseline&& baseline) {
  std::vector<double> measuredTimes, baselineTimes, ratios;
  for (int round = 0; round < rounds; ++round) {
    const double m = measured();
    const double b = baseline();
    measuredTimes.push_back(m);
    baselineTimes.push_back(b);
    ratios.push_back(b > 0 ? m / b : 0);
  }
  return RatioOfPairs(measuredTimes, baselineTimes, ratios);
}

inline void PrintRatio(const char* what, double measured, double baseline) {
  std::printf("%-48s %14.1f  baseline %14.1f  ratio %6.3f\n", what, measured, baseline, measured / baseline);
}
