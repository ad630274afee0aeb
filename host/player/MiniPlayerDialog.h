// The sample player's mini player: a window cut out of the skin's "Mini"
// mask, with play, stop and a way back to the full player. Its commands act
// on the main window's player.
#pragma once

#include <windows.h>

#include "AppModuleCmdExecBase.h"
#include "CommandLog.h"
#include "SkinDialogInfo.h"

class CPlayerDialog;
class CMiniPlayerDialog;
using MiniPlayerExecutive = CAppModuleCmdExecBaseT<CMiniPlayerDialog>;

class CMiniPlayerDialog : public CSkinDialogInfo<CSkinDialogEx, MiniPlayerExecutive>, public MiniPlayerExecutive {
 public:
  CMiniPlayerDialog(CCommandLog& log, CPlayerDialog& player);

  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  void ShowPlaying(bool playing);
  void ShowTitle(const wchar_t* title);
  void Reskin();

  HRESULT OnPlay(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnStop(LPCWSTR name, LONG type, CommandContext* context);
  HRESULT OnFull(LPCWSTR name, LONG type, CommandContext* context);

  static CommandTableT<CMiniPlayerDialog> s_commandTable;

 private:
  CCommandLog& m_log;
  CPlayerDialog& m_player;  // the main window that owns this one
};
