// Parameter access by name and persistence, against the direct registry call
// for the same value.
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Benchmarks.h"
#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "RegistryKey.h"

namespace {

const wchar_t kRegistryPath[] = L"Software\\Test Soft\\Test Player";

std::wstring Name(int i) { return L"BenchParameter" + std::to_wstring(i); }

void MeasureAccess(int parameters) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  module.Config()->SetInt(L"AutoUpdate", 0, 0);
  module.Initialize();
  IConfigEx* config = module.Config();
  std::vector<std::wstring> names;
  for (int i = 0; i < parameters; ++i) {
    names.push_back(Name(i));
    config->SetInt(names.back().c_str(), i, 1);
    config->SetString(names.back().c_str(), L"some text value", 1);
  }
  module.Object()->LoadSaveParameters(TRUE, TRUE);
  config->Save();

  CRegistryKey key;
  key.Open(HKEY_CURRENT_USER, kRegistryPath, KEY_ALL_ACCESS);
  const int operations = 20000;
  const auto pick = [&](int i) { return names[static_cast<std::size_t>(i * 7919) % names.size()].c_str(); };
  volatile int sink = 0;

  const double registryDword = NanosecondsPerOperation(operations, [&](int i) { sink = sink + static_cast<int>(key.QueryDword(pick(i))); });
  const double getInt = NanosecondsPerOperation(operations, [&](int i) { sink = sink + config->GetInt(pick(i), 0, 0); });
  const double registrySet = NanosecondsPerOperation(operations, [&](int i) { key.SetDword(pick(i), static_cast<DWORD>(i)); });
  const double setInt = NanosecondsPerOperation(operations, [&](int i) { config->SetInt(pick(i), i, 0); });
  wchar_t buffer[64];
  const double registryString = NanosecondsPerOperation(operations, [&](int i) { sink = sink + static_cast<int>(key.QueryString(pick(i), 1024).size()); });
  const double getString = NanosecondsPerOperation(operations, [&](int i) { sink = sink + config->GetString(pick(i), buffer, 64, 0); });

  std::printf("-- %d parameters\n", parameters);
  PrintRatio("GetInt by name vs RegQueryValueEx", getInt, registryDword);
  PrintRatio("SetInt by name vs RegSetValueEx", setInt, registrySet);
  PrintRatio("GetString by name vs RegQueryValueEx", getString, registryString);
}

void MeasurePersistence(int parameters) {
  ConfigInstallation installation;
  ModuleUnderTest module;
  module.Config()->SetInt(L"AutoUpdate", 0, 0);
  module.Initialize();
  IConfigEx* config = module.Config();
  for (int i = 0; i < parameters; ++i) {
    config->SetInt(Name(i).c_str(), i, 1);
    config->SetString(Name(i).c_str(), L"some text value", 1);
  }
  module.Object()->LoadSaveParameters(TRUE, TRUE);

  CRegistryKey key;
  key.OpenOrCreate(HKEY_CURRENT_USER, std::wstring(kRegistryPath) + L"\\Baseline", KEY_ALL_ACCESS);
  volatile int sink = 0;
  // Baseline: one write and one read per value, directly.
  const double direct = NanosecondsPerOperation(1, [&](int) {
    for (int i = 0; i < parameters; ++i) {
      key.SetDword(Name(i).c_str(), static_cast<DWORD>(i));
      key.SetString((L"s" + Name(i)).c_str(), L"some text value");
    }
    for (int i = 0; i < parameters; ++i) {
      sink = sink + static_cast<int>(key.QueryDword(Name(i).c_str()));
      sink = sink + static_cast<int>(key.QueryString((L"s" + Name(i)).c_str(), 1024).size());
    }
  });
  const double saveLoad = NanosecondsPerOperation(1, [&](int) {
    config->Save();
    module.Object()->LoadSaveParameters(TRUE, FALSE);
  });
  std::printf("-- %d integer and %d text parameters\n", parameters, parameters);
  PrintRatio("Save + load vs direct writes and reads", saveLoad, direct);
}

}  // namespace

void RunConfigBenchmark() {
  std::printf("Parameter access by name (ns per call) and persistence (ns), against direct registry calls\n");
  MeasureAccess(100);
  MeasureAccess(10000);
  MeasurePersistence(1000);
}
