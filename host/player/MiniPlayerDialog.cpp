/*
 * Runs the small window's three commands by logging each one and passing it to the main player,
 * which holds the playing state. Changes come back the other way: the main player calls
 * ShowPlaying and ShowTitle, which store a command's value or text and then refresh its control.
 */
#include "MiniPlayerDialog.h"

#include "PlayerDialog.h"
#include "PlayerIds.h"

namespace {

CommandEntryT<CMiniPlayerDialog> g_commands[] = {
    {L"play", {}, 1, 0, L"", &CMiniPlayerDialog::OnPlay},
    {L"stop", {}, 1, 0, L"", &CMiniPlayerDialog::OnStop},
    {L"full", {}, 1, 0, L"", &CMiniPlayerDialog::OnFull},
    {L"Title", {}, 1, 0, L"", nullptr},
};

}  // namespace

CommandTableT<CMiniPlayerDialog> CMiniPlayerDialog::s_commandTable = {
    static_cast<LONG>(sizeof(g_commands) / sizeof(g_commands[0])), g_commands};

CMiniPlayerDialog::CMiniPlayerDialog(CCommandLog& log, CPlayerDialog& player)
    : CSkinDialogInfo(L"Mini", IDD_MINI_PLAYER), m_log(log), m_player(player) {
  SetCommandExecutive(this);
}

void CMiniPlayerDialog::ShowPlaying(bool playing) {
  // Without pictures of its own, play looks pressed while playing (value 1).
  SetCommandValue(L"play", playing ? 1 : 0, TRUE);
  RefreshCommandUI(L"play");
}

void CMiniPlayerDialog::ShowTitle(const wchar_t* title) {
  SetCommandText(L"Title", title, TRUE);
  RefreshCommandUI(L"Title");
}

void CMiniPlayerDialog::Reskin() {
  // The main window has chosen the skin file already.
  LoadSkin(SectionName());
  // Translation follows LoadSkin so that it works on the newly loaded skin, and is left out when
  // no translator was set.
  if (GetTranslator() != nullptr) GetTranslator()->TranslateWindow(m_hWnd, SectionName().c_str());
  RefreshSkin(SectionName());
}

HRESULT CMiniPlayerDialog::OnPlay(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Mini", name, type, context);
  m_player.TogglePlay();
  return S_OK;
}

HRESULT CMiniPlayerDialog::OnStop(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Mini", name, type, context);
  m_player.Stop();
  return S_OK;
}

HRESULT CMiniPlayerDialog::OnFull(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Mini", name, type, context);
  // The main player hides this window without deleting it, so the object outlives this call from
  // its own handler.
  m_player.ShowMiniPlayer(false);
  return S_OK;
}
