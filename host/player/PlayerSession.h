// The scripted session of the sample player: real clicks, drags, wheel turns,
// typing and Enter on the player's windows, then keys alone (Tab, Space, the
// arrows, Alt+F4), a picture of each state and the commands the executives
// received.
#pragma once

#include <windows.h>

#include <string>

#include "CommandLog.h"
#include "PlayerDialog.h"

class CPlayerSession {
 public:
  // Pictures go to folder (with a trailing backslash) as BMP files.
  CPlayerSession(CPlayerDialog& player, CCommandLog& log, std::wstring folder);
  // The number of pictures written.
  int Run();
  bool WriteLog(const std::wstring& path) const;

 private:
  // The middle of a control, in the dialog's client coordinates.
  POINT Centre(CSkinDialogEx& dialog, const wchar_t* control) const;
  RECT ClientRectOf(CSkinDialogEx& dialog, const wchar_t* control) const;
  std::wstring CaptionOf(CSkinDialogEx& dialog, const wchar_t* control) const;
  // Tab, as a keyboard-only user presses it, until the control has the
  // focus (at most once round the window); whether it has.
  bool TabTo(CSkinDialogEx& dialog, const wchar_t* control) const;
  // The name of the control that has the focus, "-" for none.
  std::wstring FocusedControl(CSkinDialogEx& dialog) const;
  // Prints the names of the controls Tab reaches, once round the window.
  void PrintTabOrder(CSkinDialogEx& dialog) const;
  // Prints what a screen reader reads of each control of the window, in its
  // order: "Close (button)", "Volume (slider 80)".
  void PrintReadAloud(HWND dialog, const char* language) const;
  // A picture of one window, or of the screen under all the thread's windows.
  void Shot(const wchar_t* name, HWND window);
  void ScreenShot(const wchar_t* name);
  void Report(const wchar_t* name, bool saved);

  CPlayerDialog& m_player;
  CCommandLog& m_log;
  std::wstring m_folder;
  int m_shots = 0;
};
