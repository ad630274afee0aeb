// The sample player module: a module of the product built apart from the
// configuration library, against its public headers and import library. The
// host hands it the module object; it takes the configuration and the
// translator from it and shows the player.
#include <windows.h>

#include <cstdio>

#include "CommandLog.h"
#include "IConfig.h"
#include "ILanguageTranslater.h"
#include "ITorvaAppModule.h"
#include "PlayerDialog.h"
#include "PlayerSession.h"
#include "TorvaIds.h"
#include "Window.h"

namespace {

HINSTANCE g_instance = nullptr;

// A person uses the player until its window goes.
void RunInteractively(CPlayerDialog& player) {
  player.ShowWindow(SW_SHOW);
  ::SetForegroundWindow(player);
  MSG msg;
  while (player.IsWindow() && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!CWnd::WalkPreTranslateTree(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
}

}  // namespace

// Shows the player: for a person when interactive, else the scripted session,
// which writes its pictures and "commands.txt" to folder (trailing backslash).
// The number of commands the executives received; -1 when the player could
// not be made.
extern "C" int WINAPI RunPlayer(ITorvaAppModule* module, LPCWSTR folder, BOOL interactive) {
  if (module == nullptr || folder == nullptr) return -1;
  IConfigEx* config = nullptr;
  void* translator = nullptr;
  module->QueryInterface(IID_IConfigEx, reinterpret_cast<void**>(&config));
  module->QueryInterface(IID_ILanguageTranslater, &translator);
  CCommandLog log;
  int commands = -1;
  {
    CPlayerDialog player(g_instance, log);
    player.SetConfig(config);
    player.SetTranslator(static_cast<ILanguageTranslater*>(translator));
    if (!player.CreateModeless()) return -1;
    if (interactive) {
      RunInteractively(player);
    } else {
      CPlayerSession session(player, log, folder);
      session.Run();
      session.WriteLog(std::wstring(folder) + L"commands.txt");
    }
    commands = static_cast<int>(log.Lines().size());
    if (player.IsWindow()) player.DestroyWindow();
  }
  return commands;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) g_instance = instance;
  return TRUE;
}
