// The sample host: loads the configuration module from its own folder (or the
// library named with --library), drives its life and prints what it did.
//
//   TorvaHost [--library PATH] [--set-int NAME=VALUE]... [--get-int NAME]... [--get-string NAME]...
//             [--no-player] [--interactive] [--live-skin]
//
// --set-int values are stored before Initialize; the --get values are printed
// after it. Without --get options a standard set of parameters is printed.
// --live-skin opens the player for a person, as --interactive does, and
// applies its skin again whenever a file of the skin folder changes.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "IConfig.h"
#include "ILanguageTranslater.h"
#include "ITorvaAppModule.h"
#include "ModalSnapshot.h"
#include "PlayerRunMode.h"
#include "SampleModuleHost.h"
#include "TorvaIds.h"

namespace {

// {6C1F3B0E-3E5B-4E0F-9A51-7D2C1B8E4A10}: this host's own module identifier.
constexpr GUID kSampleHostModuleId = {0x6C1F3B0E, 0x3E5B, 0x4E0F, {0x9A, 0x51, 0x7D, 0x2C, 0x1B, 0x8E, 0x4A, 0x10}};

struct Options {
  std::wstring library;
  std::vector<std::pair<std::wstring, int>> setInts;
  std::vector<std::wstring> getInts;
  std::vector<std::wstring> getStrings;
  bool player = true;  // --no-player leaves the sample player out
  PlayerRunMode playerMode = kPlayerScripted;
};

Options ParseOptions(int argc, wchar_t** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::wstring option = argv[i];
    if (option == L"--no-player") {
      options.player = false;
      continue;
    }
    if (option == L"--interactive" || option == L"--live-skin") {
      options.playerMode = option == L"--interactive" ? kPlayerInteractive : kPlayerLiveSkin;
      continue;
    }
    if (i + 1 >= argc) break;
    const std::wstring value = argv[++i];
    if (option == L"--library") {
      options.library = value;
    } else if (option == L"--set-int") {
      const std::size_t equals = value.find(L'=');
      if (equals != std::wstring::npos) {
        options.setInts.emplace_back(value.substr(0, equals), _wtoi(value.c_str() + equals + 1));
      }
    } else if (option == L"--get-int") {
      options.getInts.push_back(value);
    } else if (option == L"--get-string") {
      options.getStrings.push_back(value);
    }
  }
  if (options.getInts.empty() && options.getStrings.empty()) {
    options.getInts = {L"NotFirstTimeRun", L"AmplifyTimes", L"VersionFlags"};
    options.getStrings = {L"AppName",        L"CompanyName",     L"AppVersion", L"AppDataPath",
                          L"ConfigFilePath", L"CurrentSkinPath", L"SkinPath",   L"TempFolder"};
  }
  return options;
}

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder = path;
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::string Utf8(const std::wstring& text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string result(bytes > 0 ? static_cast<std::size_t>(bytes) : 1u, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), bytes, nullptr, nullptr);
  result.resize(result.size() - 1);
  return result;
}

void Report(const char* step, HRESULT status) {
  std::printf("%-16s 0x%08lX %s\n", step, static_cast<unsigned long>(status), SUCCEEDED(status) ? "ok" : "failed");
  std::fflush(stdout);
}

void PrintParameters(IConfigEx* config, const Options& options) {
  for (const std::wstring& name : options.getInts) {
    std::printf("int %s = %d\n", Utf8(name).c_str(), config->GetInt(name.c_str(), 0, 0));
  }
  for (const std::wstring& name : options.getStrings) {
    wchar_t text[1024] = {};
    if (config->GetString(name.c_str(), text, 1024, 0)) {
      std::printf("string %s = %s\n", Utf8(name).c_str(), Utf8(text).c_str());
    } else {
      std::printf("string %s absent\n", Utf8(name).c_str());
    }
  }
  std::fflush(stdout);
}

// A text of the host, translated by the product's translation module.
void PrintTranslation(ITorvaAppModule* module) {
  ILanguageTranslater* translator = nullptr;
  module->QueryInterface(IID_ILanguageTranslater, reinterpret_cast<void**>(&translator));
  if (translator == nullptr) return;
  wchar_t text[128] = L"Welcome to <%APPNAME%>";
  if (SUCCEEDED(translator->TranslateString(text, L"Host"))) std::printf("translated %s\n", Utf8(text).c_str());
  std::fflush(stdout);
}

void ShowAboutBox(IConfigEx* config, const std::wstring& folder) {
  const std::wstring screenshots = folder + L"screenshots\\";
  CreateDirectoryW(screenshots.c_str(), nullptr);
  CModalSnapshot snapshot(screenshots + L"about-box.bmp");
  const int result = config->ShowDialog(ConfigDialogAbout, 0);
  std::printf("about box        %d %s screenshots\\about-box.bmp\n", result, snapshot.Saved() ? "ok" : "failed");
  std::fflush(stdout);
}

using PFN_RunPlayer = int(WINAPI*)(ITorvaAppModule* module, LPCWSTR folder, int mode);

// The sample player module: a person uses it, or its scripted session runs
// and leaves its pictures and the commands it received in "screenshots".
void RunSamplePlayer(ITorvaAppModule* module, const std::wstring& folder, PlayerRunMode mode) {
  HMODULE player = LoadLibraryW((folder + L"TorvaPlayer.dll").c_str());
  auto run = player != nullptr
                 ? reinterpret_cast<PFN_RunPlayer>(reinterpret_cast<void*>(GetProcAddress(player, "RunPlayer")))
                 : nullptr;
  if (run == nullptr) {
    std::printf("player           not loaded (%lu)\n", GetLastError());
    if (player != nullptr) FreeLibrary(player);
    return;
  }
  const std::wstring screenshots = folder + L"screenshots\\";
  CreateDirectoryW(screenshots.c_str(), nullptr);
  const int commands = run(module, screenshots.c_str(), mode);
  std::printf("player           %d commands%s\n", commands,
              mode != kPlayerScripted ? "" : ", screenshots\\commands.txt");
  std::fflush(stdout);
  FreeLibrary(player);
}

// "InternetStatus" from the first question (the probe starts) to its answer.
void PrintReachability(IConfigEx* config) {
  int status = config->GetInt(L"InternetStatus", 0, 0);
  std::printf("int InternetStatus = %d\n", status);
  for (int i = 0; i < 150 && status == -1; ++i) {
    Sleep(100);
    status = config->GetInt(L"InternetStatus", 0, 0);
  }
  std::printf("int InternetStatus = %d\n", status);
  std::fflush(stdout);
}

// The command line the updater stand-in recorded beside itself.
void PrintUpdaterLog(const std::wstring& folder) {
  const std::wstring log = folder + L"Ostrel.log";
  for (int i = 0; i < 50 && GetFileAttributesW(log.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(100);
  HANDLE file = CreateFileW(log.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("updater          not started\n");
    return;
  }
  char text[2048] = {};
  DWORD read = 0;
  ReadFile(file, text, sizeof(text) - 1, &read, nullptr);
  CloseHandle(file);
  std::printf("updater          %s", text);
  std::fflush(stdout);
}

using PFN_SkinPreviewCapture = HRESULT(__stdcall*)(const wchar_t* skinFile, const wchar_t* section, int width,
                                                   int height, const wchar_t* bitmapPath);

// Pictures of skinned dialogs of the bundled Default skin, made hidden by the
// library's diagnostic export: a framed window stretched beyond its skin size,
// a fixed-shape window, and a framed window holding every kind of control. The run script turns them into PNG files.
void WriteSkinPreviews(HMODULE library, const std::wstring& folder) {
  auto capture =
      reinterpret_cast<PFN_SkinPreviewCapture>(reinterpret_cast<void*>(GetProcAddress(library, "SkinPreviewCapture")));
  if (capture == nullptr) {
    std::printf("preview          not exported\n");
    return;
  }
  const std::wstring skinFile = folder + L"Skins\\Default\\skin.ini";
  const std::wstring screenshots = folder + L"screenshots\\";
  CreateDirectoryW(screenshots.c_str(), nullptr);
  struct Preview {
    const char* label;
    const wchar_t* section;
    int width, height;
    const wchar_t* file;
  } previews[] = {{"framed", L"PreviewFramed", 360, 220, L"skin-framed.bmp"},
                  {"shaped", L"PreviewShaped", 0, 0, L"skin-shaped.bmp"},
                  {"controls", L"PreviewControls", 360, 240, L"skin-controls.bmp"}};
  for (const Preview& preview : previews) {
    const std::wstring path = screenshots + preview.file;
    const HRESULT status = capture(skinFile.c_str(), preview.section, preview.width, preview.height, path.c_str());
    std::printf("preview %-8s 0x%08lX %s screenshots\\%s\n", preview.label, static_cast<unsigned long>(status),
                SUCCEEDED(status) ? "ok" : "failed", Utf8(preview.file).c_str());
  }
  std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const Options options = ParseOptions(argc, argv);
  const std::wstring folder = ProgramFolder();
  const std::wstring libraryPath = options.library.empty() ? folder + L"TorvaConfig.dll" : options.library;
  HMODULE library = LoadLibraryW(libraryPath.c_str());
  if (library == nullptr) {
    std::printf("LoadLibrary      failed (%lu)\n", GetLastError());
    return 1;
  }
  auto create =
      reinterpret_cast<PFN_DllCreateObject>(reinterpret_cast<void*>(GetProcAddress(library, "DllCreateObject")));
  ITorvaAppModule* module = create != nullptr ? create() : nullptr;
  Report("DllCreateObject", module != nullptr ? S_OK : E_FAIL);
  if (module == nullptr) return 1;

  int exitCode = 0;
  {
    CSampleModuleHost host(folder);
    Report("SetModuleHost", module->SetModuleHost(&host));
    Report("SetModuleId", module->SetModuleId(&kSampleHostModuleId));
    IConfigEx* config = nullptr;
    Report("QueryInterface", module->QueryInterface(IID_IConfigEx, reinterpret_cast<void**>(&config)));
    for (const auto& setting : options.setInts) config->SetInt(setting.first.c_str(), setting.second, 0);

    const HRESULT initialized = module->Initialize();
    Report("Initialize", initialized);
    if (FAILED(initialized)) exitCode = 2;
    PrintParameters(config, options);
    PrintTranslation(module);
    ShowAboutBox(config, folder);
    if (options.player) RunSamplePlayer(module, folder, options.playerMode);
    PrintReachability(config);
    PrintUpdaterLog(folder);

    Report("Uninitialize", module->Uninitialize());
    module->Release();
    std::printf("Release          done\n");
  }
  WriteSkinPreviews(library, folder);
  FreeLibrary(library);
  return exitCode;
}
