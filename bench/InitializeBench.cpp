// Initialize of the module on an installation with 50 skins (a later start:
// the parameters are in the registry already), against loading the library
// and creating its module object alone (LoadLibrary + DllCreateObject of the
// built TorvaConfig.dll).
#include <windows.h>

#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "Benchmarks.h"
#include "ConfigInstallation.h"
#include "ITorvaAppModule.h"
#include "ModuleUnderTest.h"
#include "ScopedHandles.h"
#include "TestPaths.h"

namespace {

constexpr int kSkins = 50;

// A definition file of a real skin's size: its "SkinInfo" and twenty dialog
// sections of 25 lines (about 20 KB).
std::wstring SkinDefinition(const std::wstring& name) {
  std::wstring ini = L"[SkinInfo]\r\nSpecVersion=2.00\r\nName=" + name +
                     L"\r\nCopyright=Torva Soft\r\nPreviewBmpFileName=preview.bmp\r\nLogoBmpFileName=logo.bmp\r\n"
                     L"AboutBmpFileName=about.jpg\r\n";
  for (int section = 0; section < 20; ++section) {
    ini += L"[Dialog" + std::to_wstring(section) + L"/BUTTONS]\r\n";
    for (int line = 1; line <= 25; ++line) {
      ini +=
          std::to_wstring(line) + L"=button" + std::to_wstring(line) + L", 20, 44, 70, 24, Tip, F, , , , Go, Text\r\n";
    }
  }
  return ini;
}

}  // namespace

void RunInitializeBenchmark() {
  std::printf("Initialize with %d skins (ms)\n", kSkins);
  ConfigInstallation installation;
  const std::wstring skins = TestProgramFolder() + L"Skins\\";
  for (int i = 1; i < kSkins; ++i) {
    const std::wstring name = L"Skin" + std::to_wstring(i);
    installation.AddSkin(name);
    WriteTextFile(skins + name + L"\\skin.ini", SkinDefinition(name));
  }
  const auto initialize = [] {
    ModuleUnderTest module;
    module.Config()->SetInt(L"AutoUpdate", 0, 0);
    const double ms = MedianMilliseconds(1, [&] { module.Initialize(); });
    module.Finish();
    return ms;
  };
  initialize();  // the first run on this installation

  const std::wstring library = BuildBinFolder() + L"TorvaConfig.dll";
  bool loaded = true;
  const auto loadAndCreate = [&] {
    CLibraryHandle module;
    ITorvaAppModule* object = nullptr;
    const double ms = MedianMilliseconds(1, [&] {
      module = CLibraryHandle(library.c_str());
      const auto create =
          reinterpret_cast<PFN_DllCreateObject>(reinterpret_cast<void*>(module.Export("DllCreateObject")));
      object = create != nullptr ? create() : nullptr;
    });
    loaded = loaded && object != nullptr;
    if (object != nullptr) object->Release();
    return ms;
  };
  const RatioRounds rounds = MeasureRatio(7, initialize, loadAndCreate);
  if (!loaded) std::printf("  the library was not loaded: %ls\n", library.c_str());
  ReportFigure("Initialize, 50 skins", "LoadLibrary + DllCreateObject", rounds, FigureKind::kTimes, 20);
}
