// A host of the product's modules, as small as it can be: it starts the
// configuration module from the installation folder (its own folder), shows
// the module HelloModule's panel and hands it every message first.
//   HelloHost           shows the panel until it is closed
//   HelloHost --check   clicks "greet", prints the greeting, exit status 0 when it came
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "IConfig.h"
#include "IModuleHost.h"
#include "ITorvaAppModule.h"
#include "ITorvaAppModuleView.h"
#include "ModuleFactory.h"
#include "TorvaIds.h"

namespace {

// {3B0AE1E7-6F2D-4C55-8E0B-5A61D2C4F9A1}: this host's module identifier.
constexpr GUID kHelloHostId = {0x3B0AE1E7, 0x6F2D, 0x4C55, {0x8E, 0x0B, 0x5A, 0x61, 0xD2, 0xC4, 0xF9, 0xA1}};

// The configuration module asks its host for the version-information module:
// the host makes it with that module's factory (ordinal 1) and keeps it alive
// until the configuration module is gone.
class CHelloHost final : public IModuleHost {
 public:
  explicit CHelloHost(const std::wstring& folder) : m_folder(folder) {}
  ~CHelloHost() {
    if (m_versionInfo != nullptr) m_versionInfo->Release();
    if (m_library != nullptr) FreeLibrary(m_library);
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    if (object != nullptr) *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE HostReserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE HostReserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetModuleObject(REFCLSID classId, IUnknown** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!IsEqualGUID(classId, CLSID_VersionInfo)) return E_NOINTERFACE;
    if (m_versionInfo == nullptr) {
      if (m_library == nullptr) m_library = LoadLibraryW((m_folder + L"VersionInfoModule.dll").c_str());
      auto factory = m_library != nullptr ? reinterpret_cast<PFN_ModuleFactory>(
                                                reinterpret_cast<void*>(GetProcAddress(m_library, MAKEINTRESOURCEA(1))))
                                          : nullptr;
      if (factory == nullptr) return E_FAIL;
      const HRESULT status = factory(IID_IUnknown, reinterpret_cast<void**>(&m_versionInfo));
      if (FAILED(status)) return status;
    }
    *object = m_versionInfo;
    return S_OK;
  }

 private:
  std::wstring m_folder;
  HMODULE m_library = nullptr;
  IUnknown* m_versionInfo = nullptr;  // owned
};

// Handles the messages for a while, or until the panel's window is gone. The
// panel sees each one first (its tooltips, its dialog keys, its edits' Enter).
void RunMessages(ITorvaAppModuleView* panel, DWORD milliseconds) {
  const DWORD start = GetTickCount();
  MSG msg;
  while (IsWindow(panel->GetWindowHandle()) && GetTickCount() - start < milliseconds) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      continue;
    }
    if (panel->OnParentMessage(nullptr, WM_SKIN_PRETRANSLATE, 0, reinterpret_cast<LPARAM>(&msg)) != 0) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// A click on the button "greet" (at 20, 44 in the skin), then the label's text.
bool GreetingArrives(ITorvaAppModuleView* panel) {
  const HWND window = panel->GetWindowHandle();
  const HWND greet = ChildWindowFromPoint(window, POINT{30, 50});
  const HWND label = ChildWindowFromPoint(window, POINT{30, 90});
  SendMessageW(greet, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(greet, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  RunMessages(panel, 300);
  wchar_t text[64] = {};
  GetWindowTextW(label, text, 64);
  std::printf("greeting         %ls\n", text);
  return wcscmp(text, L"Hello from the module") == 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const bool check = argc > 1 && wcscmp(argv[1], L"--check") == 0;
  // The installation folder: the launcher file and the version file, the
  // version-information and translation modules, "Languages" and "Skins".
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring folder = std::wstring(path).substr(0, std::wstring(path).find_last_of(L'\\') + 1);

  HMODULE library = LoadLibraryW((folder + L"TorvaConfig.dll").c_str());
  auto create =
      library != nullptr
          ? reinterpret_cast<PFN_DllCreateObject>(reinterpret_cast<void*>(GetProcAddress(library, "DllCreateObject")))
          : nullptr;
  if (create == nullptr) return 1;
  ITorvaAppModule* module = create();
  int status = 2;
  {
    CHelloHost host(folder);
    module->SetModuleHost(&host);
    module->SetModuleId(&kHelloHostId);
    IConfigEx* config = nullptr;
    module->QueryInterface(IID_IConfigEx, reinterpret_cast<void**>(&config));
    // Initialize would start the product's updater; this host does without.
    config->SetInt(L"AutoUpdate", 0, 0);
    if (SUCCEEDED(module->Initialize())) {
      HMODULE hello = LoadLibraryW((folder + L"HelloModule.dll").c_str());
      using CreatePanel = ITorvaAppModuleView*(WINAPI*)(ITorvaAppModule*);
      auto createPanel =
          hello != nullptr
              ? reinterpret_cast<CreatePanel>(reinterpret_cast<void*>(GetProcAddress(hello, "CreateHelloPanel")))
              : nullptr;
      ITorvaAppModuleView* panel = createPanel != nullptr ? createPanel(module) : nullptr;
      if (panel != nullptr) {
        RunMessages(panel, check ? 500 : INFINITE);
        status = !check || GreetingArrives(panel) ? 0 : 3;
        panel->Destroy();
      }
      if (hello != nullptr) FreeLibrary(hello);
    }
    module->Uninitialize();
    module->Release();
  }
  FreeLibrary(library);
  return status;
}
