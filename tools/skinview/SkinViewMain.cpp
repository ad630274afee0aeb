// skinview [--size WIDTHxHEIGHT]... [--file NAME] [--scale FACTOR] SKIN-FOLDER OUT-FOLDER
// skinview --live [--file NAME] [--snapshots FOLDER] [--exit-after N] [--timeout SECONDS] SKIN-FOLDER SECTION
//
// Renders every dialog section of a skin's definition file (skin.ini unless
// --file names another) to OUT-FOLDER\<section>.png (a framed one at its
// "InitSize" or its Main picture's size), framed dialogs also at each size
// given to <section>.<W>x<H>.png (so a skin shows how its controls follow the
// window), and the buttons of each dialog in their
// four states to <section>.buttons.png, each as a module window shows it
// (extension sections applied), whatever the size of the screen. --scale
// lays the skin out as for a display at that factor ("1.5", "2", "150%": 96
// DPI times the factor), with the skin's high-resolution pictures where it
// has them. Exit status 1 when a section cannot be built (the others are
// still rendered), 2 for a wrong command line.
//
// --live shows one section in a window and applies the skin again whenever a
// file of the skin folder changes, printing the linter's messages for it; a
// skin the dialog cannot use leaves it as it was. --snapshots writes the
// window to FOLDER\0.png at the start and FOLDER\<n>.png after the n-th
// check; --exit-after ends after n checks, --timeout after that many seconds
// (exit status 3). Without them it runs until the window is closed.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "DialogSections.h"
#include "DisplayScale.h"
#include "MessageLoop.h"
#include "PngFile.h"
#include "SkinPaths.h"
#include "SkinLiveReload.h"
#include "SkinViewDialog.h"
#include "WindowCapture.h"

namespace {

struct Options {
  std::wstring folder, out, file = L"skin.ini";
  std::vector<SIZE> sizes;  // --size, in order
  int dpi = 0;              // --scale; 0: the window's
  // --live
  bool live = false;
  std::wstring section, snapshots;
  int exitAfter = 0;
  int timeoutSeconds = 0;
};

bool ParseCount(const wchar_t* text, int* count) { return std::swscanf(text, L"%d", count) == 1 && *count > 0; }

bool ParseOptions(int argc, wchar_t** argv, Options* options) {
  std::vector<std::wstring> places;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == L"--size" && hasValue) {
      SIZE size = {};
      if (std::swscanf(argv[++i], L"%ldx%ld", &size.cx, &size.cy) != 2 || size.cx <= 0 || size.cy <= 0) return false;
      options->sizes.push_back(size);
    } else if (arg == L"--scale" && hasValue) {
      const std::optional<int> dpi = core::DpiFromScaleText(argv[++i]);
      if (!dpi) return false;
      options->dpi = *dpi;
    } else if (arg == L"--file" && hasValue) {
      options->file = argv[++i];
    } else if (arg == L"--live") {
      options->live = true;
    } else if (arg == L"--snapshots" && hasValue) {
      options->snapshots = core::WithTrailingSeparator(argv[++i]);
    } else if (arg == L"--exit-after" && hasValue) {
      if (!ParseCount(argv[++i], &options->exitAfter)) return false;
    } else if (arg == L"--timeout" && hasValue) {
      if (!ParseCount(argv[++i], &options->timeoutSeconds)) return false;
    } else {
      places.push_back(arg);
    }
  }
  if (places.size() != 2) return false;
  options->folder = core::WithTrailingSeparator(places[0]);
  if (options->live) {
    options->section = places[1];
  } else {
    options->out = core::WithTrailingSeparator(places[1]);
  }
  return true;
}

// A section name as a file name: characters a file name cannot hold become "_".
std::wstring FileNameOf(std::wstring section) {
  for (wchar_t& c : section) {
    if (c < 32 || std::wcschr(L"\\/:*?\"<>|", c) != nullptr) c = L'_';
  }
  return section;
}

bool Write(HBITMAP picture, const std::wstring& path) {
  if (!SavePngFile(picture, path)) {
    std::fwprintf(stderr, L"skinview: %ls cannot be written\n", path.c_str());
    return false;
  }
  std::wprintf(L"%ls\n", path.c_str());
  return true;
}

// False when the section cannot be built or a picture of it not written.
bool RenderSection(const Options& options, const std::wstring& skinFile, const std::wstring& section) {
  if (!CSkinViewDialog::CanBuild(skinFile, section)) {
    std::fwprintf(stderr, L"skinview: [%ls] cannot be built: a picture it names does not load\n", section.c_str());
    return false;
  }
  CSkinViewDialog dialog;
  if (!dialog.Build(skinFile, section, options.dpi)) {
    std::fwprintf(stderr, L"skinview: [%ls] cannot be built: the window cannot be made\n", section.c_str());
    return false;
  }
  const std::wstring base = options.out + FileNameOf(section);
  bool written = Write(PrintWindowPicture(dialog), base + L".png");
  // Before any resize: a smaller window would cut off the buttons beyond it.
  if (dialog.HasButtons()) written = Write(dialog.RenderButtonSheet(), base + L".buttons.png") && written;
  for (const SIZE& size : options.sizes) {
    if (!dialog.IsFramed()) break;
    dialog.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::wstring name = std::to_wstring(size.cx) + L"x" + std::to_wstring(size.cy);
    written = Write(PrintWindowPicture(dialog), base + L"." + name + L".png") && written;
  }
  dialog.DestroyWindow();
  return written;
}

// The window as it shows now, to FOLDER\<number>.png.
void Snapshot(const Options& options, CSkinViewDialog& dialog, int number) {
  if (options.snapshots.empty()) return;
  Write(PrintWindowPicture(dialog), options.snapshots + std::to_wstring(number) + L".png");
  std::fflush(stdout);
}

int RunLive(const Options& options, const std::wstring& skinFile) {
  if (!CSkinViewDialog::CanBuild(skinFile, options.section)) {
    std::fwprintf(stderr,
                  L"skinview: [%ls] cannot be built: the section is missing or a picture it names does not load\n",
                  options.section.c_str());
    return 1;
  }
  CSkinViewDialog dialog;
  if (!dialog.Build(skinFile, options.section)) {
    std::fwprintf(stderr, L"skinview: [%ls] cannot be built: the window cannot be made\n", options.section.c_str());
    return 1;
  }
  dialog.SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  ::SetForegroundWindow(dialog);
  const std::wstring section = options.section;
  CSkinLiveReload live(
      dialog, [&dialog, &skinFile, &section] { dialog.Reapply(skinFile, section); },
      [](const std::wstring& line) {
        std::wprintf(L"%ls\n", line.c_str());
        std::fflush(stdout);
      });
  if (!live.Start()) {
    std::fwprintf(stderr, L"skinview: %ls cannot be watched\n", options.folder.c_str());
    return 1;
  }
  if (!options.snapshots.empty()) ::CreateDirectoryW(options.snapshots.c_str(), nullptr);
  std::wprintf(L"skinview: showing [%ls] of %ls; edit the skin's files to see it change\n", section.c_str(),
               skinFile.c_str());
  Snapshot(options, dialog, 0);
  const ULONGLONG deadline = options.timeoutSeconds > 0 ? ::GetTickCount64() + options.timeoutSeconds * 1000ull : 0;
  int checks = 0;
  while (dialog.IsWindow()) {
    const ULONGLONG now = ::GetTickCount64();
    if (deadline != 0 && now >= deadline) {
      std::fwprintf(stderr, L"skinview: %d seconds passed\n", options.timeoutSeconds);
      return 3;
    }
    const DWORD wait = deadline != 0 ? static_cast<DWORD>(deadline - now) : INFINITE;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
    if (!DispatchPendingMessages()) break;
    if (live.Reloads() + live.Refusals() > checks) {
      checks = live.Reloads() + live.Refusals();
      Snapshot(options, dialog, checks);
      if (options.exitAfter > 0 && checks >= options.exitAfter) break;
    }
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fwprintf(stderr,
                  L"usage: skinview [--size WIDTHxHEIGHT]... [--file NAME] [--scale FACTOR] SKIN-FOLDER OUT-FOLDER\n"
                  L"       skinview --live [--file NAME] [--snapshots FOLDER] [--exit-after N] [--timeout SECONDS] "
                  L"SKIN-FOLDER SECTION\n");
    return 2;
  }
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW((options.folder + options.file).c_str(), MAX_PATH, full, nullptr);
  const std::wstring skinFile = full;
  if (::GetFileAttributesW(skinFile.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fwprintf(stderr, L"skinview: %ls does not exist\n", skinFile.c_str());
    return 1;
  }
  if (options.live) return RunLive(options, skinFile);
  ::CreateDirectoryW(options.out.c_str(), nullptr);
  const std::vector<std::wstring> sections = ListDialogSections(skinFile);
  if (sections.empty()) {
    std::fwprintf(stderr, L"skinview: %ls has no dialog section\n", skinFile.c_str());
    return 1;
  }
  bool allBuilt = true;
  for (const std::wstring& section : sections) allBuilt = RenderSection(options, skinFile, section) && allBuilt;
  return allBuilt ? 0 : 1;
}
