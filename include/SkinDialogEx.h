// CSkinDialogEx: the skinned dialog a module of the product builds its windows
// on. It is bound to the module's configuration, translator and command
// executive; it finds and loads its skin, skins the scroll bars, translates
// its texts, turns every control event into a named command for the
// executive and sets its controls from the executive's command records.
//
// A module derives its dialogs from it (usually through CSkinDialogInfo or
// CSkinDialogSysT, see SkinDialogInfo.h) and gives them a command table
// (AppModuleCmdExecBase.h). The guide "Writing a module" (docs/) shows a
// whole module and its host.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ICommandExecutive.h"
#include "IConfig.h"
#include "ILanguageTranslater.h"
#include "ITorvaAppModuleView.h"
#include "IUIOperation.h"
#include "SkinDialog.h"
#include "TorvaApi.h"

class TORVA_API CSkinDialogEx : public nsSkin::CSkinDialog, public IUIOperation, public ITorvaAppModuleView {
 public:
  // The user data of a control named in "/BUTTONSEX": its image file and
  // whether the image holds one frame per command value.
  struct ButtonExtension {
    bool multiState = false;
    std::wstring imagePath;
  };

  // section: the dialog's section of the skin definition file. The template
  // is a resource of resources, by default the module whose code constructs
  // the dialog (null names the library's own templates).
  CSkinDialogEx(std::wstring section, UINT templateId, HINSTANCE resources = TorvaCallingModule());
  // A template in memory; borrowed, it must live until the window exists.
  CSkinDialogEx(std::wstring section, const DLGTEMPLATE* memoryTemplate);
  ~CSkinDialogEx() override;

  // ---- services, attached before the window exists; borrowed, never released
  void SetCommandExecutive(ICommandExecutive* executive) { m_executive = executive; }
  void SetConfig(IConfigEx* config) { m_config = config; }
  void SetTranslator(ILanguageTranslater* translator) { m_translator = translator; }
  ICommandExecutive* GetCommandExecutive() const { return m_executive; }
  IConfigEx* GetConfig() const { return m_config; }
  ILanguageTranslater* GetTranslator() const { return m_translator; }
  const RECT& GetInitSize() const { return m_initSize; }

  // ---- creation; FALSE when the window cannot be made: the debugger output
  // says why and GetLastError gives the error (ERROR_RESOURCE_NAME_NOT_FOUND
  // for a template that is not in its module)
  // Modeless, without a parent.
  virtual BOOL CreateModeless();
  // A child of parent placed at rect (parent client coordinates); the margins
  // to the parent's client area are kept for fitting on the parent's size changes.
  virtual BOOL CreateInParent(HWND parent, const RECT& rect);

  // ---- overridables of the module dialog, in slot order
  // Finds the skin file, applies section (every control is made anew), skins
  // the scroll bars, gives the client area the initial size. Nothing without
  // a configuration.
  virtual void LoadSkin(const std::wstring& section);
  // The built-in window commands ("this.show" and the like); non-zero when handled.
  virtual int HandleWindowCommand(const std::wstring& name);
  // Non-zero keeps a slider event from the executive.
  virtual int PreSliderCommand(const std::wstring& name, int code, int position);
  // out = text translated (section null: the dialog's own); empty without a
  // translator or text.
  virtual std::wstring& GetTranslatedText(std::wstring& out, LPCWSTR text, LPCWSTR section);
  // Translates buffer in place (it needs room for the translation); returns it.
  virtual LPWSTR TranslateBuffer(LPWSTR buffer, LPCWSTR section);

  // ---- operations
  // The control named name (ignoring case): buttons, labels, edit boxes,
  // progress bars, sliders, combo boxes, in this order; null when none is.
  // Borrowed (see SkinControl.h). List boxes: FindControl(kind, name).
  nsSkin::CSkinControl* FindControl(const std::wstring& name) const;
  using nsSkin::CSkinDialog::FindControl;
  // Sets the controls named name from that command's value or text.
  void UpdateControl(const std::wstring& name);
  // Shows and enables the dialog from the command named like its section.
  void ApplyDialogState(const std::wstring& name);
  static std::uint32_t ParseHexColor(const std::wstring& text);
  // The skin definition file every module dialog of the process uses now
  // (empty before the first LoadSkin).
  static std::wstring GetCurrentSkinFile();
  // The next LoadSkin chooses the skin definition file again from
  // "CurrentSkinPath" and the language: call it after changing either, then
  // LoadSkin and RefreshSkin each open dialog.
  static void ChooseSkinFileAgain();

  // ---- IUIOperation
  // The controls of the names (a comma list; empty: every control) follow
  // their commands' states, values and texts. An edit box of a disabled
  // command becomes read-only; only the full refresh disables it.
  void STDMETHODCALLTYPE RefreshCommandUI(LPCWSTR names) override;
  void STDMETHODCALLTYPE UIReserved2() override {}
  LONG STDMETHODCALLTYPE UIReserved3(LONG_PTR) override { return 0; }

  // ---- ITorvaAppModuleView
  LONG STDMETHODCALLTYPE OnParentMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) override;
  void STDMETHODCALLTYPE Notify(void* caller, UINT_PTR code) override;
  HWND STDMETHODCALLTYPE GetWindowHandle() override { return m_hWnd; }
  LONG STDMETHODCALLTYPE GetName(LPWSTR buffer, LONG size) override;
  LONG STDMETHODCALLTYPE Destroy() override;

  // ---- overrides of the skinned dialog
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnProgressChanged(const std::wstring& name, int position) override;
  void OnButtonClicked(const std::wstring& name) override;
  void OnSliderChanged(const std::wstring& name, int code, int position) override;
  void OnComboSelChanged(const std::wstring& name, int item, const std::wstring& text) override;
  void OnEditTextChanged(const std::wstring& name, const std::wstring& text) override;
  void RefreshSkin(const std::wstring& section) override;
  void TranslateText(std::wstring& text, UINT section) override;

  BEGIN_MSG_MAP(CSkinDialogEx)
  MESSAGE_HANDLER(WM_GETMINMAXINFO, OnGetMinMaxInfo)
  MESSAGE_HANDLER(WM_SIZE, OnSize)
  MESSAGE_HANDLER(WM_DESTROY, OnDestroy)
  MESSAGE_HANDLER(WM_LBUTTONUP, OnLButtonUp)
  MESSAGE_HANDLER(WM_SKIN_EXECUTECOMMAND, OnExecuteCommandMessage)
  MESSAGE_HANDLER(kDpiChangedMessage, OnDpiChanged)
  CHAIN_MSG_MAP(nsSkin::CSkinDialog)
  END_MSG_MAP()

 protected:
  // Executes name on the executive (its result ignored); nothing without one.
  void Execute(const std::wstring& name, LONG type, CommandContext* context);
  // The skin definition file: the current skin folder's language file or "skin.ini".
  std::wstring ResolveSkinFile();
  void ApplyButtonsExtension();
  void ApplyProgressExtension();
  // Deletes the "/BUTTONSEX" records no control points at any more.
  void DropOrphanedExtensions();

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnGetMinMaxInfo(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  // The skin loaded again for the new DPI, with its extension sections.
  LRESULT OnDpiChanged(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnDestroy(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);
  LRESULT OnExecuteCommandMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled);

  // ---- members, in the order the module dialog describes them
  ICommandExecutive* m_executive = nullptr;     // borrowed
  IConfigEx* m_config = nullptr;                // borrowed
  ILanguageTranslater* m_translator = nullptr;  // borrowed
  RECT m_initSize = {};

  // Margins to the parent's client area of a dialog made with CreateInParent;
  // fitting to the parent's size is off unless a derived dialog turns it on.
  RECT m_parentMargins = {};
  bool m_fitToParent = false;
  // The records of "/BUTTONSEX"; each control's user data points at its own.
  std::vector<std::unique_ptr<ButtonExtension>> m_buttonExtensions;
};
