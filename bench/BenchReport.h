// The figures of a run with their goals: each is printed when it is measured
// and all of them again at the end as one table (date, cores) for the README.
#pragma once

#include <string>

#include "BenchTiming.h"

// How a figure is read against its goal.
enum class FigureKind {
  kTimes,     // measured / baseline, at most the goal
  kFasterBy,  // baseline / measured, at least the goal
};

// goal <= 0: the figure is only measured.
void ReportFigure(const std::string& figure, const std::string& baseline, const RatioRounds& rounds, FigureKind kind,
                  double goal);

// The table of every figure reported so far.
void PrintFigureTable();
