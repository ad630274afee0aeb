// CAboutDlg: the product's About box. A plain dialog drawn by the system from
// the library's template; only its picture comes from the current skin folder,
// and its texts are the template's after translation, with the version line
// filled in from the configuration.
#pragma once

#include <windows.h>

#include "Dialog.h"
#include "GdiObjects.h"
#include "IConfig.h"
#include "ILanguageTranslater.h"

class CAboutDlg : public CDialog {
 public:
  // The template comes from resources (null: the module holding this code).
  explicit CAboutDlg(HINSTANCE resources = nullptr);

  // ---- operations
  // Borrowed. The translator is asked of it; without one the texts stay as the
  // template has them.
  void SetConfig(IConfigEx* config);

  // ---- overridables
  BOOL OnInitDialog() override;

  BEGIN_MSG_MAP(CAboutDlg)
  MESSAGE_HANDLER(WM_PAINT, OnPaint)
  CHAIN_MSG_MAP(CDialog)
  END_MSG_MAP()

 private:
  LRESULT OnPaint(UINT, WPARAM, LPARAM, BOOL&);
  void LoadPicture();
  void ShowVersionLine();

  IConfigEx* m_config = nullptr;  // borrowed
  CBitmap m_picture;
  ILanguageTranslater* m_translator = nullptr;  // borrowed from the module object, not reference-counted
};
