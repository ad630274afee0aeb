#include "BenchReport.h"

#include <windows.h>

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

struct Figure {
  std::string figure;
  std::string baseline;
  FigureKind kind;
  double value, lowest, highest, goal;
};

std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string GoalText(const Figure& f) {
  if (f.goal <= 0) return "-";
  return (f.kind == FigureKind::kTimes ? "<= " : ">= ") + Format("%.1fx", f.goal);
}

// A figure without a goal is neither met nor missed.
const char* Verdict(const Figure& f) {
  if (f.goal <= 0) return "";
  const bool met = f.kind == FigureKind::kTimes ? f.value <= f.goal : f.value >= f.goal;
  return met ? "met" : "MISSED";
}

std::string ValueText(const Figure& f) {
  return (f.kind == FigureKind::kFasterBy ? "faster " : "") + Format("%.2fx", f.value);
}

std::string SpreadText(const Figure& f) { return Format("%.2f", f.lowest) + Format("-%.2f", f.highest); }

}  // namespace

void ReportFigure(const std::string& figure, const std::string& baseline, const RatioRounds& rounds, FigureKind kind,
                  double goal) {
  Figure f{figure, baseline, kind, rounds.ratio, rounds.lowest, rounds.highest, goal};
  if (kind == FigureKind::kFasterBy) {
    // The rounds hold measured / baseline; a speed-up is its inverse.
    f.value = rounds.ratio > 0 ? 1.0 / rounds.ratio : 0;
    // Inverting swaps the ends: ratios from 0.004 to 0.005 become speed-ups from 200 to 250. A
    // ratio of 0, which MeasureRatio stores for a baseline time of 0, stays 0 instead of dividing
    // by zero.
    f.lowest = rounds.highest > 0 ? 1.0 / rounds.highest : 0;
    f.highest = rounds.lowest > 0 ? 1.0 / rounds.lowest : 0;
  }
  std::printf("  %-58s %14s (rounds %s)  goal %-9s %s\n", (figure + " vs " + baseline).c_str(), ValueText(f).c_str(),
              SpreadText(f).c_str(), GoalText(f).c_str(), Verdict(f));
  // These medians are taken separately from the median ratio, so dividing them need not give
  // exactly the value printed above.
  std::printf("      times (in the unit of the heading): %.4g against %.4g\n", rounds.measured, rounds.baseline);
  Figures().push_back(f);
}

void PrintFigureTable() {
  SYSTEM_INFO system = {};
  ::GetSystemInfo(&system);
  const std::time_t now = std::time(nullptr);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
  std::printf(
      "Figures of this run (%s, %lu cores), ratios of times measured back to back, median and spread of the "
      "rounds:\n\n",
      date, static_cast<unsigned long>(system.dwNumberOfProcessors));
  std::printf("| Figure | Baseline | Ratio | Rounds | Goal | |\n|---|---|---|---|---|---|\n");
  for (const Figure& f : Figures()) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", f.figure.c_str(), f.baseline.c_str(), ValueText(f).c_str(),
                SpreadText(f).c_str(), GoalText(f).c_str(), Verdict(f));
  }
}
