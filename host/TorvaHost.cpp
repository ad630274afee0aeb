// The sample host: loads the configuration module from its own folder, drives
// its life and prints what it did.
#include <windows.h>

#include <cstdio>
#include <string>

#include "IConfig.h"
#include "ITorvaAppModule.h"
#include "SampleModuleHost.h"
#include "TorvaIds.h"

namespace {

// {6C1F3B0E-3E5B-4E0F-9A51-7D2C1B8E4A10}: this host's own module identifier.
constexpr GUID kSampleHostModuleId = {0x6C1F3B0E, 0x3E5B, 0x4E0F, {0x9A, 0x51, 0x7D, 0x2C, 0x1B, 0x8E, 0x4A, 0x10}};

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

void Report(const char* step, HRESULT status) {
  std::printf("%-16s 0x%08lX %s\n", step, static_cast<unsigned long>(status), SUCCEEDED(status) ? "ok" : "failed");
  std::fflush(stdout);
}

}  // namespace

int wmain() {
  const std::wstring folder = ProgramFolder();
  HMODULE library = LoadLibraryW((folder + L"TorvaConfig.dll").c_str());
  if (library == nullptr) {
    std::printf("LoadLibrary      failed (%lu)\n", GetLastError());
    return 1;
  }
  auto create = reinterpret_cast<PFN_DllCreateObject>(reinterpret_cast<void*>(GetProcAddress(library, "DllCreateObject")));
  ITorvaAppModule* module = create != nullptr ? create() : nullptr;
  Report("DllCreateObject", module != nullptr ? S_OK : E_FAIL);
  if (module == nullptr) return 1;

  int exitCode = 0;
  {
    CSampleModuleHost host(folder);
    Report("SetModuleHost", module->SetModuleHost(&host));
    Report("SetModuleId", module->SetModuleId(&kSampleHostModuleId));
    const HRESULT initialized = module->Initialize();
    Report("Initialize", initialized);
    if (FAILED(initialized)) exitCode = 2;

    IConfigEx* config = nullptr;
    Report("QueryInterface", module->QueryInterface(IID_IConfigEx, reinterpret_cast<void**>(&config)));
    Report("Uninitialize", module->Uninitialize());
    module->Release();
    std::printf("Release          done\n");
  }
  FreeLibrary(library);
  return exitCode;
}
