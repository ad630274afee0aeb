// CDialog: a dialog window from a resource template (compiled with windres) or
// from a template in memory (CDialogTemplate). Modeless with Create, modal with
// DoModal, which runs our own message loop so that PreTranslateMessage of the
// dialog and its controls sees every message; the loop ends with EndDialog.
#pragma once

#include <windows.h>

#include "MessageMap.h"
#include "Window.h"
#include "TorvaApi.h"

class TORVA_API CDialog : public CWnd {
 public:
  // A template resource of resources: by default the module whose code
  // constructs the dialog; null names the library's own templates.
  explicit CDialog(UINT templateId, HINSTANCE resources = TorvaCallingModule());
  // A template in memory; borrowed, it must live until the window exists.
  explicit CDialog(const DLGTEMPLATE* memoryTemplate);

  // ---- operations
  // Creates the modeless dialog, hidden unless its template says WS_VISIBLE.
  // FALSE when it cannot be made: the debugger output says why and
  // GetLastError gives the error (ERROR_RESOURCE_NAME_NOT_FOUND for a
  // template that is not in its module).
  BOOL Create(HWND parent);
  // Shows the dialog and runs the message loop until EndDialog; the owner (the
  // top-level window of parent) is disabled meanwhile. Returns the value given
  // to EndDialog, or -1 when the dialog could not be created or the loop met
  // WM_QUIT (posted again) or the window was destroyed without EndDialog.
  INT_PTR DoModal(HWND parent = nullptr);
  // Modal: ends the loop of DoModal with result. Modeless: destroys the window.
  void EndDialog(INT_PTR result);
  bool IsModal() const { return m_modal; }

  // ---- overridables
  // After the controls exist, before the dialog shows. TRUE: the system gives
  // the focus to the first control.
  virtual BOOL OnInitDialog();
  // IDOK and IDCANCEL commands (Enter, Escape); both end the dialog.
  virtual void OnOK();
  virtual void OnCancel();
  // The dialog keyboard interface (IsDialogMessage) for the keyboard and mouse
  // messages of the dialog and its controls.
  BOOL PreTranslateMessage(MSG* msg) override;

  BEGIN_MSG_MAP(CDialog)
  MESSAGE_HANDLER(WM_INITDIALOG, OnInitDialogMessage)
  COMMAND_HANDLER(IDOK, BN_CLICKED, OnOKCommand)
  COMMAND_HANDLER(IDCANCEL, BN_CLICKED, OnCancelCommand)
  END_MSG_MAP()

 private:
  static INT_PTR CALLBACK StaticDialogProc(HWND, UINT, WPARAM, LPARAM);
  HWND CreateFromTemplate(HWND parent);
  static void ReportCreationFailure(const wchar_t* text, DWORD error);
  LRESULT OnInitDialogMessage(UINT, WPARAM, LPARAM, BOOL&) { return OnInitDialog(); }
  LRESULT OnOKCommand(WORD, WORD, HWND, BOOL&) {
    OnOK();
    return 0;
  }
  LRESULT OnCancelCommand(WORD, WORD, HWND, BOOL&) {
    OnCancel();
    return 0;
  }

  UINT m_templateId = 0;
  HINSTANCE m_resources = nullptr;
  const DLGTEMPLATE* m_memoryTemplate = nullptr;  // borrowed
  bool m_modal = false;
  bool m_ended = false;
  INT_PTR m_result = -1;
};
