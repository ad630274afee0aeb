// The sample player's main window: a module dialog skinned from the current
// skin's "Player" section, a framed window with the skin's own caption that
// the user resizes by its edges, with a command for every control. Every
// command it receives is written to the command log.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "AppModuleCmdExecBase.h"
#include "CommandLog.h"
#include "SkinDialogInfo.h"

class CMiniPlayerDialog;
class CPlayerDialog;
using PlayerExecutive = CAppModuleCmdExecBaseT<CPlayerDialog>;

class CPlayerDialog : public CSkinDialogInfo<CSkinDialogEx, PlayerExecutive>, public PlayerExecutive {
 public:
  // The values of "play": 0 to 3 show the play pictures, 4 to 7 the pause ones.
  static constexpr LONG kStopped = 0;
  static constexpr LONG kPlaying = 4;
  // The values of "mute": the strip's own four states, or its pressed frame in all of them.
  static constexpr LONG kSoundOn = 0;
  static constexpr LONG kMuted = 6;

  // The template and the menu are this module's resources.
  explicit CPlayerDialog(CCommandLog& log);
  ~CPlayerDialog() override;

  // The executive lives in the dialog; nothing is counted.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  CMiniPlayerDialog* MiniPlayer() const { return m_mini.get(); }
  // The translation module's language; the other language (English /
  // German) and the other skin (Default / Midnight).
  ULONG Language() const;
  void SwitchLanguage();
  void SwitchSkin();
  // Plays or pauses; the mini player does the same through this.
  void TogglePlay();
  void Stop();
  // Shows the mini player and hides this window, or the other way round.
  void ShowMiniPlayer(bool mini);
  // The skin, its files or the language changed: the skin file is found again
  // and every control rebuilt and set from the commands.
  void Reskin();

  // ---- command handlers
  HRESULT OnPlay(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnStop(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnTrack(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnMute(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnMarks(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnPosition(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnPlaylist(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnMini(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnLanguage(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnSkin(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnAbout(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnClose(LPCWSTR name, LONG type, CommandContext* context);
  // Commands that only go to the log.
  HRESULT OnNoted(LPCWSTR name, LONG type, CommandContext* context);

  static CommandTableT<CPlayerDialog> s_commandTable;

  BOOL OnInitDialog() override;

  BEGIN_MSG_MAP(CPlayerDialog)
  MESSAGE_HANDLER(WM_CONTEXTMENU, OnContextMenu)
  MESSAGE_HANDLER(WM_CLOSE, OnCloseMessage)
  CHAIN_MSG_MAP(CSkinDialogInfo)
  END_MSG_MAP()

 private:
  void FillTracks();
  // Puts the playlists the combo box lacks into it and shows the current one.
  void FillPlaylists();
  void Refresh(LPCWSTR names) { RefreshCommandUI(names); }
  // The slider's value: the position with the marks set so far.
  LONG PackedPosition(LONG position) const;
  LRESULT OnContextMenu(UINT, WPARAM, LPARAM, BOOL&);
  // Alt+F4, the system menu's Close, or anyone asking the window to close:
  // the close command, as the close button gives it.
  LRESULT OnCloseMessage(UINT, WPARAM, LPARAM, BOOL&);

  CCommandLog& m_log;
  std::unique_ptr<CMiniPlayerDialog> m_mini;
  int m_playlist = 0;
  int m_playlistShown = -1;
  bool m_rebuilding =
      false;  // the skin's controls are being made again  // the combo box's item, -1 before the first fill
  int m_track = 0;
  int m_markStep = 0;  // 0: no marks, 1: A set, 2: A and B set
  int m_markA = 0;
  int m_markB = 0;
};
