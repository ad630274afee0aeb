// CSkinLiveReload: for skin authors, a skinned dialog that follows the files
// of its skin folder while they are edited. Within a second of a file of the
// folder changing, the skin is checked with the skin linter (its messages,
// "FOLDER\skin.ini:12: error: text", go to the report) and, when the dialog
// can use it, applied again through the apply function. A skin the dialog
// cannot use (its definition file or section missing, a state picture that
// does not load, any error the linter finds in the definition file in use)
// leaves the dialog whole as it was.
//
// The folder is watched through the system's change notifications; the
// dialog's thread learns of them through its message loop, whichever runs.
//
//   CSkinLiveReload live(dialog, [&dialog] { dialog.Reskin(); },
//                        [](const std::wstring& line) { std::wprintf(L"%ls\n", line.c_str()); });
//   live.Start();
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "SkinDialog.h"
#include "TorvaApi.h"

class TORVA_API CSkinLiveReload {
 public:
  // Applies the skin file in use again: for a module dialog, choose the skin
  // file again and load the skin (CSkinDialogEx::ChooseSkinFileAgain, LoadSkin).
  using ApplyFunction = std::function<void()>;
  // Takes one line of the report.
  using ReportFunction = std::function<void(const std::wstring& line)>;

  // dialog: borrowed, it must outlive this object. Runs on the dialog's thread.
  CSkinLiveReload(nsSkin::CSkinDialog& dialog, ApplyFunction apply, ReportFunction report);
  ~CSkinLiveReload();
  CSkinLiveReload(const CSkinLiveReload&) = delete;
  CSkinLiveReload& operator=(const CSkinLiveReload&) = delete;

  // Watches the folder of the skin file in use (it follows a switch to
  // another skin). False when there is none or it cannot be watched.
  bool Start();
  void Stop();

  // Checks the skin and applies it again now, as an edit would; true when it
  // was applied, false when the dialog kept the skin it shows.
  bool ReloadNow();
  // Since construction: skins applied again, and checks that kept the skin.
  int Reloads() const;
  int Refusals() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};
