// The first dialog of a fresh process against CreateDialogIndirect of the same
// controls in another fresh process. The driver starts this program again
// with --first-dialog for each, in turn; each process connects to the display
// (as any program with windows has done before its first dialog), then times
// its first dialog built and shown, painted with every message it posted
// handled (cold), then a second one built the same way (warm), and prints both.
//
// Two skinned dialogs: the skin engine's (SetSkinFile and ApplySkin, as an
// owner calls them) and a module's (the module dialog base finds its skin
// through the configuration and hands it to the scroll-bar library, whose
// hook then sees every message of the thread).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "BenchSkin.h"
#include "Benchmarks.h"
#include "DialogTemplate.h"
#include "MessageLoop.h"
#include "ModuleUnderTest.h"
#include "ProgramRun.h"
#include "SkinDialogEx.h"
#include "SkinFixture.h"

namespace {

double Now() {
  LARGE_INTEGER frequency, counter;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Pixels in dialog units of MS Shell Dlg 8 (6 x 13 pixels a character).
short DialogUnitsX(int pixels) { return static_cast<short>(pixels * 4 / 6); }
short DialogUnitsY(int pixels) { return static_cast<short>(pixels * 8 / 13); }

// An empty dialog of the skin's pictures' size.
CDialogTemplate EmptyTemplate() {
  return CDialogTemplate(WS_POPUP | DS_SETFONT, 0, 0, DialogUnitsX(kBenchGridWidth), DialogUnitsY(kBenchGridHeight),
                         L"First dialog");
}

// The skin's controls as the platform's own (push buttons, static texts,
// progress bars, edit boxes) in the same grid.
CDialogTemplate PlainTemplate(const BenchGrid& grid) {
  CDialogTemplate layout = EmptyTemplate();
  int cell = 0;
  const auto add = [&](const wchar_t* className, const std::wstring& text, DWORD style, int height) {
    const RECT r = BenchGridCell(cell++, 38, height);
    layout.AddControl(className, text.c_str(), WS_CHILD | WS_VISIBLE | style, DialogUnitsX(r.left), DialogUnitsY(r.top),
                      DialogUnitsX(r.right - r.left), DialogUnitsY(r.bottom - r.top), static_cast<WORD>(1000 + cell));
  };
  for (int i = 1; i <= grid.buttons; ++i) add(L"Button", L"Go", BS_PUSHBUTTON | WS_TABSTOP, 18);
  for (int i = 1; i <= grid.labels; ++i) add(L"Static", L"Label " + std::to_wstring(i), SS_LEFT, 18);
  for (int i = 1; i <= grid.progressBars; ++i) add(PROGRESS_CLASSW, L"", 0, 8);
  for (int i = 1; i <= grid.edits; ++i) add(L"Edit", L"Text", WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 18);
  return layout;
}

// Where one dialog's time went, step by step (ms): made (for the plain dialog
// with its controls), skin file set, skin applied, shown and painted.
struct DialogSteps {
  static constexpr int kCount = 4;
  double ms[kCount] = {};
};
constexpr const char* kStepNames[DialogSteps::kCount] = {"made", "skin file set", "skin applied", "shown and painted"};

// Times the steps of one dialog: each Mark ends the step before it.
class CStepClock {
 public:
  explicit CStepClock(DialogSteps& steps) : m_steps(steps), m_last(Now()) {}
  void Mark(int step) {
    const double now = Now();
    m_steps.ms[step] += now - m_last;
    m_last = now;
  }

 private:
  DialogSteps& m_steps;
  double m_last;
};

// Shown, painted (children too), and every message it posted handled.
void ShowAndPaint(HWND window) {
  ::ShowWindow(window, SW_SHOWNOACTIVATE);
  ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  DispatchPendingMessages();
}

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

double PlainDialogMilliseconds(const BenchGrid& grid, DialogSteps& steps) {
  const double start = Now();
  CStepClock clock(steps);
  const CDialogTemplate layout = PlainTemplate(grid);
  HWND dialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), layout.Get(), nullptr, PlainDialogProc, 0);
  clock.Mark(0);
  ShowAndPaint(dialog);
  clock.Mark(3);
  const double ms = Now() - start;
  ::DestroyWindow(dialog);
  DispatchPendingMessages();
  return ms;
}

// The time since start, then the dialog destroyed and its messages handled.
template <class Dialog>
double Destroyed(Dialog& dialog, double start) {
  const double ms = Now() - start;
  dialog.DestroyWindow();
  DispatchPendingMessages();
  return ms;
}

double SkinnedDialogMilliseconds(const std::wstring& skinFile, DialogSteps& steps) {
  static const CDialogTemplate layout = EmptyTemplate();
  const double start = Now();
  CStepClock clock(steps);
  nsSkin::CSkinDialog dialog(layout.Get());
  dialog.Create(nullptr);
  clock.Mark(0);
  dialog.SetSkinFile(skinFile, L"Player");
  clock.Mark(1);
  dialog.ApplySkin();
  clock.Mark(2);
  ShowAndPaint(dialog);
  clock.Mark(3);
  return Destroyed(dialog, start);
}

class CFirstModuleDialog : public CSkinDialogEx {
 public:
  explicit CFirstModuleDialog(const DLGTEMPLATE* layout) : CSkinDialogEx(L"Player", layout) {}
};

// Made with its skin applied, as the module dialog base does it in one call.
double ModuleDialogMilliseconds(IConfigEx* config, DialogSteps& steps) {
  static const CDialogTemplate layout = EmptyTemplate();
  const double start = Now();
  CStepClock clock(steps);
  CFirstModuleDialog dialog(layout.Get());
  dialog.SetConfig(config);
  dialog.CreateModeless();
  clock.Mark(2);
  ShowAndPaint(dialog);
  clock.Mark(3);
  return Destroyed(dialog, start);
}

// Any program with windows has connected to the display before its first
// dialog: one hidden window of a class neither dialog uses.
void ConnectToDisplay() {
  HWND window = ::CreateWindowExW(0, L"Message", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ::DestroyWindow(window);
}

struct FirstDialogTimes {
  double cold = 0, warm = 0, process = 0;
  DialogSteps coldSteps, warmSteps;
};

// One run of this program in a fresh process.
FirstDialogTimes RunFreshProcess(const wchar_t* kind, const BenchGrid& grid, const std::wstring& skinFile) {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  const std::wstring arguments =
      std::wstring(L"--first-dialog ") + kind + L" " + std::to_wstring(grid.Count()) + L" \"" + skinFile + L"\"";
  const double start = Now();
  const ProgramResult run = RunProgram(program, arguments, L"");
  FirstDialogTimes times;
  times.process = Now() - start;
  const std::size_t line = run.output.find("first-dialog ");
  if (line == std::string::npos ||
      std::sscanf(run.output.c_str() + line, "first-dialog %lf %lf", &times.cold, &times.warm) != 2) {
    std::printf("  the %ls dialog's process printed: %s\n", kind, run.output.c_str());
  }
  const std::size_t stepsLine = run.output.find("steps ");
  if (stepsLine != std::string::npos) {
    const char* text = run.output.c_str() + stepsLine + 6;
    for (DialogSteps* steps : {&times.coldSteps, &times.warmSteps}) {
      for (double& ms : steps->ms) {
        char* end = nullptr;
        ms = std::strtod(text, &end);
        text = end;
      }
    }
  }
  return times;
}

// Runs of both processes, back to back, round after round.
struct PairedRuns {
  std::vector<FirstDialogTimes> measured, baseline;

  RatioRounds Ratio(double FirstDialogTimes::*time) const {
    std::vector<double> m, b, ratios;
    for (std::size_t i = 0; i < measured.size(); ++i) {
      m.push_back(measured[i].*time);
      b.push_back(baseline[i].*time);
      ratios.push_back(b.back() > 0 ? m.back() / b.back() : 0);
    }
    return RatioOfPairs(m, b, ratios);
  }
};

double MedianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The median of each step over the runs, first dialog and second.
void PrintSteps(const char* dialog, const std::vector<FirstDialogTimes>& runs) {
  std::printf("    %s, median ms of each step (first / second dialog):", dialog);
  for (int step = 0; step < DialogSteps::kCount; ++step) {
    std::vector<double> cold, warm;
    for (const FirstDialogTimes& run : runs) {
      cold.push_back(run.coldSteps.ms[step]);
      warm.push_back(run.warmSteps.ms[step]);
    }
    const double coldMs = MedianOf(cold), warmMs = MedianOf(warm);
    if (coldMs > 0 || warmMs > 0) std::printf(" %s %.1f / %.1f;", kStepNames[step], coldMs, warmMs);
  }
  std::printf("\n");
}

void MeasureFirstDialogs(const BenchGrid& grid, const std::wstring& skinFile) {
  const int rounds = 7;
  PairedRuns skinned, module;
  for (int round = 0; round < rounds; ++round) {
    skinned.measured.push_back(RunFreshProcess(L"skinned", grid, skinFile));
    skinned.baseline.push_back(RunFreshProcess(L"plain", grid, skinFile));
    module.measured.push_back(RunFreshProcess(L"module", grid, skinFile));
    module.baseline.push_back(skinned.baseline.back());
  }
  std::printf("  %d controls, where the time goes:\n", grid.Count());
  PrintSteps("CreateDialogIndirect", skinned.baseline);
  PrintSteps("skinned dialog", skinned.measured);
  PrintSteps("module dialog", module.measured);
  const std::string n = std::to_string(grid.Count()) + " controls";
  const bool large = grid.Count() >= 200;
  ReportFigure("First skinned dialog of a process, " + n, "first CreateDialogIndirect of a process",
               skinned.Ratio(&FirstDialogTimes::cold), FigureKind::kTimes, 2.0);
  ReportFigure("Second skinned dialog of a process, " + n, "second CreateDialogIndirect of a process",
               skinned.Ratio(&FirstDialogTimes::warm), FigureKind::kTimes, large ? 1.2 : 0);
  ReportFigure("First module dialog of a process, " + n, "first CreateDialogIndirect of a process",
               module.Ratio(&FirstDialogTimes::cold), FigureKind::kTimes, 0);
  ReportFigure("Second module dialog of a process, " + n, "second CreateDialogIndirect of a process",
               module.Ratio(&FirstDialogTimes::warm), FigureKind::kTimes, 0);
  ReportFigure("Process showing a skinned dialog, " + n, "process showing CreateDialogIndirect",
               skinned.Ratio(&FirstDialogTimes::process), FigureKind::kTimes, 0);
}

}  // namespace

int RunFirstDialogProgram(int argc, char** argv) {
  if (argc < 5) return 2;
  const std::string kind = argv[2];
  const BenchGrid grid = BenchGrid::Of(std::atoi(argv[3]));
  const std::string narrowFile = argv[4];
  const std::wstring skinFile(narrowFile.begin(), narrowFile.end());
  double cold = 0, warm = 0;
  DialogSteps coldSteps, warmSteps;
  ConnectToDisplay();
  if (kind == "plain") {
    cold = PlainDialogMilliseconds(grid, coldSteps);
    warm = PlainDialogMilliseconds(grid, warmSteps);
  } else if (kind == "skinned") {
    cold = SkinnedDialogMilliseconds(skinFile, coldSteps);
    warm = SkinnedDialogMilliseconds(skinFile, warmSteps);
  } else {
    // A host that made its module object, which knows the skin folder.
    ModuleUnderTest host;
    const std::wstring folder = skinFile.substr(0, skinFile.find_last_of(L'\\'));
    host.Config()->SetString(L"CurrentSkinPath", folder.c_str(), 0);
    cold = ModuleDialogMilliseconds(host.Config(), coldSteps);
    warm = ModuleDialogMilliseconds(host.Config(), warmSteps);
  }
  std::printf("first-dialog %.3f %.3f\n", cold, warm);
  std::printf("steps");
  for (const DialogSteps* steps : {&coldSteps, &warmSteps}) {
    for (double ms : steps->ms) std::printf(" %.3f", ms);
  }
  std::printf("\n");
  return 0;
}

void RunFirstDialogBenchmark() {
  std::printf("The first dialog of a fresh process, against CreateDialogIndirect in a fresh process (ms)\n");
  for (int count : {20, 200}) {
    const BenchGrid grid = BenchGrid::Of(count);
    // As a product's skin does, it skins the scroll bars too.
    const SkinFixture skin(BenchGridSkinText(grid) +
                           L"[SCROLLBAR]\r\nTrack=track.bmp\r\nThumb=thumb.bmp\r\nArrowUp=up.bmp\r\n"
                           L"ArrowDown=arrow.bmp\r\n");
    WriteBenchGridPictures(skin);
    for (const wchar_t* name : {L"track.bmp", L"thumb.bmp", L"up.bmp", L"arrow.bmp"}) {
      skin.Picture(name, 16, 16, [](int x, int y) { return RGB(x * 16, y * 16, 128); });
    }
    MeasureFirstDialogs(grid, skin.file);
  }
}
