// The skin of the dialog benchmarks: n controls (half buttons with captions,
// fonts and tooltips, a quarter labels, an eighth progress bars, the rest
// edit boxes) in a grid of 40 x 20 cells on 800 x 600 pictures.
#pragma once

#include <windows.h>

#include <string>

struct SkinFixture;

constexpr int kBenchGridWidth = 800, kBenchGridHeight = 600;

struct BenchGrid {
  int buttons = 0, labels = 0, progressBars = 0, edits = 0;
  static BenchGrid Of(int controls) {
    BenchGrid grid;
    grid.buttons = controls / 2;
    grid.labels = controls / 4;
    grid.progressBars = controls / 8;
    grid.edits = controls - grid.buttons - grid.labels - grid.progressBars;
    return grid;
  }
  int Count() const { return buttons + labels + progressBars + edits; }
};

// Cell i of the grid, width x height pixels at its top-left corner.
RECT BenchGridCell(int i, int width, int height);
// The definition file: the section "Player" (a fixed-shape window of Main,
// Over and Down, controls fading) and a font for the buttons' captions.
std::wstring BenchGridSkinText(const BenchGrid& grid);
// main.bmp, over.bmp and down.bmp of the fixture's folder.
void WriteBenchGridPictures(const SkinFixture& skin);
