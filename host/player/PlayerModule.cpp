// The sample player module: a module of the product built apart from the
// configuration library, against its public headers and import library. The
// host hands it the module object; it takes the configuration and the
// translator from it and shows the player.
#include <windows.h>

#include <cstdio>
#include <string>

#include "CommandLog.h"
#include "IConfig.h"
#include "ILanguageTranslater.h"
#include "ITorvaAppModule.h"
#include "MiniPlayerDialog.h"
#include "PlayerDialog.h"
#include "PlayerRunMode.h"
#include "PlayerSession.h"
#include "RealInput.h"
#include "SkinLiveReload.h"
#include "TorvaIds.h"

namespace {

CPlayerDialog* g_player = nullptr;  // while RunPlayer shows it

// The loop hands every message to the module's windows first, through their
// view faces, as a host does: their tooltips and dialog keys see it.
bool PreTranslateForViews(MSG& msg) {
  if (g_player == nullptr) return false;
  ITorvaAppModuleView* views[] = {g_player, g_player->MiniPlayer()};
  for (ITorvaAppModuleView* view : views) {
    if (view != nullptr && view->GetWindowHandle() != nullptr &&
        view->OnParentMessage(nullptr, WM_SKIN_PRETRANSLATE, 0, reinterpret_cast<LPARAM>(&msg)) != 0) {
      return true;
    }
  }
  return false;
}

// A person uses the player until its window goes.
void RunInteractively(CPlayerDialog& player) {
  player.ShowWindow(SW_SHOW);
  ::SetForegroundWindow(player);
  MSG msg;
  while (player.IsWindow() && ::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!PreTranslateForViews(msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
}

// One line of the live skin's report on the standard output, as UTF-8.
void PrintLine(const std::wstring& line) {
  const int bytes = ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string text(bytes > 0 ? static_cast<std::size_t>(bytes) : 1u, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, text.data(), bytes, nullptr, nullptr);
  std::printf("skin             %s\n", text.c_str());
  std::fflush(stdout);
}

// As RunInteractively, while the skin follows the edits of its files.
void RunWithLiveSkin(CPlayerDialog& player) {
  CSkinLiveReload live(
      player, [&player] { player.Reskin(); }, PrintLine);
  if (!live.Start()) PrintLine(L"the skin folder cannot be watched: the skin stays as it is");
  RunInteractively(player);
}

}  // namespace

// Shows the player (mode: a PlayerRunMode): for a person, its skin following
// the edits of its files in kPlayerLiveSkin, else the scripted session,
// which writes its pictures and "commands.txt" to folder (trailing backslash).
// The number of commands the executives received; -1 when the player could
// not be made.
extern "C" int WINAPI RunPlayer(ITorvaAppModule* module, LPCWSTR folder, int mode) {
  if (module == nullptr || folder == nullptr) return -1;
  IConfigEx* config = nullptr;
  void* translator = nullptr;
  module->QueryInterface(IID_IConfigEx, reinterpret_cast<void**>(&config));
  module->QueryInterface(IID_ILanguageTranslater, &translator);
  // Only the scripted session writes the commands' lines; a person's session
  // counts them.
  CCommandLog log(mode != kPlayerLiveSkin && mode != kPlayerInteractive);
  int commands = -1;
  {
    CPlayerDialog player(log);
    player.SetConfig(config);
    player.SetTranslator(static_cast<ILanguageTranslater*>(translator));
    if (!player.CreateModeless()) return -1;
    g_player = &player;
    SetPreTranslation(&PreTranslateForViews);
    if (mode == kPlayerLiveSkin) {
      RunWithLiveSkin(player);
    } else if (mode == kPlayerInteractive) {
      RunInteractively(player);
    } else {
      CPlayerSession session(player, log, folder);
      session.Run();
      session.WriteLog(std::wstring(folder) + L"commands.txt");
    }
    commands = static_cast<int>(log.Count());
    SetPreTranslation(nullptr);
    g_player = nullptr;
    if (player.IsWindow()) player.DestroyWindow();
  }
  return commands;
}
