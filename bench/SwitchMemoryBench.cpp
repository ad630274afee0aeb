// What a skin switch, a language switch and a reapply of the skin from its
// folder leave held: the blocks our code allocates (counted by this build's
// operator new), the busy blocks of every heap of the process, GDI objects,
// and the process's anonymous resident memory as the host system counts it.
// The first reapply from the folder is taken apart: the check of the folder,
// then the use of the skin.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "AllocationCount.h"
#include "Benchmarks.h"
#include "DialogTemplate.h"
#include "LiveObjects.h"
#include "MessageLoop.h"
#include "SkinDialogAccess.h"
#include "SkinIniFile.h"
#include "SkinLiveReload.h"
#include "SkinLint.h"
#include "WindowsSkinFolder.h"

namespace {

std::wstring SkinsFolder() {
  wchar_t program[MAX_PATH] = {};
  ::GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring folder = program;
  folder.resize(folder.find_last_of(L'\\') + 1);
  return folder + L"..\\..\\installation\\Skins\\";
}

// RssAnon of /proc/self/status, through the drive the host's root is on
// under Wine; 0 elsewhere.
long AnonymousResidentKilobytes() {
  std::ifstream status("Z:\\proc\\self\\status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
  }
  return 0;
}

struct Sample {
  HeldMemory held;
  int gdiObjects = 0;
  long anonymousKilobytes = 0;
};

Sample Take() {
  Sample sample;
  sample.held = MeasureHeldMemory();
  sample.gdiObjects = CountLiveObjects().gdiObjects;
  sample.anonymousKilobytes = AnonymousResidentKilobytes();
  return sample;
}

double Per(std::size_t before, std::size_t after, int count) {
  return (static_cast<double>(after) - static_cast<double>(before)) / count;
}

void PrintGrowth(const char* what, const Sample& a, const Sample& b, int count) {
  std::printf(
      "%-36s own %+7.2f blocks %+9.1f bytes | all heaps %+7.2f blocks %+9.1f bytes | GDI %+6.3f | RssAnon %+8.1f kB\n",
      what, Per(a.held.ownBlocks, b.held.ownBlocks, count), Per(a.held.ownBytes, b.held.ownBytes, count),
      Per(a.held.heapBlocks, b.held.heapBlocks, count), Per(a.held.heapBytes, b.held.heapBytes, count),
      static_cast<double>(b.gdiObjects - a.gdiObjects) / count,
      static_cast<double>(b.anonymousKilobytes - a.anonymousKilobytes) / count);
  std::fflush(stdout);
}

// A shown skinned dialog of the Player section.
struct ShownDialog {
  CDialogTemplate layout{WS_POPUP | DS_SETFONT, 0, 0, 100, 60, L"Switch benchmark"};
  nsSkin::CSkinDialog dialog{layout.Get()};

  explicit ShownDialog(const std::wstring& skinFile) {
    nsSkin::CurrentSkinFile().clear();
    dialog.Create(nullptr);
    dialog.SetWindowPos(nullptr, 20, 20, 480, 320, SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Use(skinFile);
  }
  ~ShownDialog() {
    dialog.DestroyWindow();
    nsSkin::CurrentSkinFile().clear();
  }
  void Use(const std::wstring& skinFile) {
    dialog.SetSkinFile(skinFile, L"Player");
    Reapply();
  }
  void Reapply() {
    dialog.ApplySkin();
    DispatchPendingMessages();
  }
};

// The first reapply from the folder of a process that has not checked a
// skin folder before, in its steps, then the reapplies after it.
void MeasureFirstReapply(const std::wstring& skinFile) {
  ShownDialog shown(skinFile);
  const std::wstring folder = skinFile.substr(0, skinFile.find_last_of(L'\\') + 1);
  Sample a = Take();
  {
    CWindowsSkinFolder skinFolder(folder);
    const std::vector<core::LintMessage> messages = core::LintSkin(skinFolder);
  }
  Sample b = Take();
  PrintGrowth("first check of the skin folder", a, b, 1);
  a = Take();
  nsSkin::CSkinDialog::CanUseSkin(skinFile, L"Player");
  shown.Reapply();
  b = Take();
  PrintGrowth("first reapply after it", a, b, 1);
  CSkinLiveReload live(
      shown.dialog, [&shown] { shown.Reapply(); }, nullptr);
  a = Take();
  live.Start();
  DispatchPendingMessages();
  b = Take();
  PrintGrowth("the watch of the folder started", a, b, 1);
  a = Take();
  live.ReloadNow();
  DispatchPendingMessages();
  b = Take();
  PrintGrowth("first reapply from the folder", a, b, 1);
  constexpr int kReapplies = 50;
  a = Take();
  const DWORD start = ::GetTickCount();
  for (int i = 0; i < kReapplies; ++i) live.ReloadNow();
  DispatchPendingMessages();
  const DWORD took = ::GetTickCount() - start;
  b = Take();
  PrintGrowth("each reapply from the folder after", a, b, kReapplies);
  std::printf("  (%.1f ms each)\n", static_cast<double>(took) / kReapplies);
}

// Switches between two skin files, after some to settle what is made once.
void MeasureSwitches(const char* what, const std::wstring& first, const std::wstring& second) {
  constexpr int kWarm = 20, kSwitches = 200;
  ShownDialog shown(first);
  int switches = 0;
  const auto oneSwitch = [&] { shown.Use(switches++ % 2 == 0 ? second : first); };
  for (int i = 0; i < kWarm; ++i) oneSwitch();
  const Sample a = Take();
  for (int i = 0; i < kSwitches; ++i) oneSwitch();
  const Sample b = Take();
  PrintGrowth(what, a, b, kSwitches);
}

}  // namespace

void RunSwitchMemoryBenchmark() {
  const std::wstring skins = SkinsFolder();
  std::printf("\nMemory held by switches and reapplies (figures per action; RssAnon at the start %ld kB)\n",
              AnonymousResidentKilobytes());
  MeasureFirstReapply(skins + L"Default\\skin.ini");
  MeasureSwitches("each skin switch", skins + L"Default\\skin.ini", skins + L"Midnight\\skin.ini");
  MeasureSwitches("each language switch", skins + L"Default\\skin.ini", skins + L"Default\\skin_de.ini");
}
