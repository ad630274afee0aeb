// skinview [--size WIDTHxHEIGHT] [--file NAME] [--scale FACTOR] SKIN-FOLDER OUT-FOLDER
//
// Renders every dialog section of a skin's definition file (skin.ini unless
// --file names another) to OUT-FOLDER\<section>.png (a framed one at its
// "InitSize" or its Main picture's size), framed dialogs also at the given
// size to <section>.<W>x<H>.png, and the buttons of each dialog in their
// four states to <section>.buttons.png. --scale lays the skin out as for a
// display at that factor ("1.5", "2", "150%": 96 DPI times the factor), with
// the skin's high-resolution pictures where it has them. Exit status 1 when a section cannot be
// built (the others are still rendered), 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "DialogSections.h"
#include "DisplayScale.h"
#include "PngFile.h"
#include "SkinPaths.h"
#include "SkinViewDialog.h"
#include "WindowCapture.h"

namespace {

struct Options {
  std::wstring folder, out, file = L"skin.ini";
  int width = 0, height = 0;
  int dpi = 0;  // 0: the window's
};

bool ParseOptions(int argc, wchar_t** argv, Options* options) {
  std::vector<std::wstring> places;
  for (int i = 1; i < argc; ++i) {
    const std::wstring arg = argv[i];
    if (arg == L"--size" && i + 1 < argc) {
      if (std::swscanf(argv[++i], L"%dx%d", &options->width, &options->height) != 2 || options->width <= 0 ||
          options->height <= 0) {
        return false;
      }
    } else if (arg == L"--scale" && i + 1 < argc) {
      const std::optional<int> dpi = core::DpiFromScaleText(argv[++i]);
      if (!dpi) return false;
      options->dpi = *dpi;
    } else if (arg == L"--file" && i + 1 < argc) {
      options->file = argv[++i];
    } else {
      places.push_back(arg);
    }
  }
  if (places.size() != 2) return false;
  options->folder = places[0];
  options->out = places[1];
  options->folder = core::WithTrailingSeparator(options->folder);
  options->out = core::WithTrailingSeparator(options->out);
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
  bool written = Write(CaptureWindow(dialog), base + L".png");
  // Before any resize: a smaller window would cut off the buttons beyond it.
  if (dialog.HasButtons()) written = Write(dialog.RenderButtonSheet(), base + L".buttons.png") && written;
  if (dialog.IsFramed() && options.width > 0) {
    dialog.SetWindowPos(nullptr, 0, 0, options.width, options.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const std::wstring size = std::to_wstring(options.width) + L"x" + std::to_wstring(options.height);
    written = Write(CaptureWindow(dialog), base + L"." + size + L".png") && written;
  }
  dialog.DestroyWindow();
  return written;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fwprintf(stderr,
                  L"usage: skinview [--size WIDTHxHEIGHT] [--file NAME] [--scale FACTOR] SKIN-FOLDER OUT-FOLDER\n");
    return 2;
  }
  ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  ::CreateDirectoryW(options.out.c_str(), nullptr);
  wchar_t full[MAX_PATH] = {};
  ::GetFullPathNameW((options.folder + options.file).c_str(), MAX_PATH, full, nullptr);
  const std::wstring skinFile = full;
  if (::GetFileAttributesW(skinFile.c_str()) == INVALID_FILE_ATTRIBUTES) {
    std::fwprintf(stderr, L"skinview: %ls does not exist\n", skinFile.c_str());
    return 1;
  }
  const std::vector<std::wstring> sections = ListDialogSections(skinFile);
  if (sections.empty()) {
    std::fwprintf(stderr, L"skinview: %ls has no dialog section\n", skinFile.c_str());
    return 1;
  }
  bool allBuilt = true;
  for (const std::wstring& section : sections) allBuilt = RenderSection(options, skinFile, section) && allBuilt;
  return allBuilt ? 0 : 1;
}
