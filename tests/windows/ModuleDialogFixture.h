// A module dialog class with a command table of its own, on a real module
// object whose current skin is the installation's Default skin; the test
// writes the skin's sections. The table records every command it runs.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "AppModuleCmdExecBase.h"
#include "ConfigInstallation.h"
#include "DialogTemplate.h"
#include "ModuleUnderTest.h"
#include "SkinDialogInfo.h"
#include "SkinDialogPartNames.h"

class TestModuleDialog;
using TestExecutive = CAppModuleCmdExecBaseT<TestModuleDialog>;

struct ExecutedCommand {
  std::wstring name;
  LONG type;
  bool hasContext;
  CommandContext context;
  std::wstring extra;      // the text the context's extra field pointed at
  std::wstring valueText;  // the text the value field pointed at, for a text change
};

class TestModuleDialog : public CSkinDialogSysT<CSkinDialogEx, TestExecutive>,
                         public TestExecutive,
                         public SkinDialogPartNames {
 public:
  explicit TestModuleDialog(const wchar_t* section = L"Player");

  // The dialog class owns the executive's reference count; nothing is counted.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT Record(LPCWSTR name, LONG type, CommandContext* context);
  // A slider event is kept from the executive while this is set.
  int PreSliderCommand(const std::wstring& name, int code, int position) override;
  bool blockSliders = false;

  std::vector<ExecutedCommand> executed;
  // The codes of the WM_NOTIFY messages the dialog's own handling saw.
  std::vector<UINT> notifications;
  // The "/BUTTONSEX" records the dialog holds.
  std::size_t ExtensionRecordCount() const { return m_buttonExtensions.size(); }
  // A dialog made inside a parent follows the parent's size changes.
  void FitToParent(bool on) { m_fitToParent = on; }
  static CommandTableT<TestModuleDialog> s_commandTable;
  // Puts every entry back to its first state, value and text.
  static void ResetTable();

  BEGIN_MSG_MAP(TestModuleDialog)
  MESSAGE_HANDLER(WM_NOTIFY, OnNotifySeen)
  CHAIN_MSG_MAP(CSkinDialogSysT)
  END_MSG_MAP()

 private:
  LRESULT OnNotifySeen(UINT, WPARAM, LPARAM lParam, BOOL& handled) {
    notifications.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    handled = FALSE;
    return 0;
  }
};

// The path and section the scroll-bar library was given last.
std::string LoadedScrollBarSkin(std::string* section);
// An ASCII text as 8-bit characters (other characters cut to their low byte).
inline std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// The skin of the tests: a framed dialog "Player" with buttons, a slider, a
// progress bar and a label, the image list and enumerations they use.
extern const wchar_t kPlayerSkin[];

struct ModuleDialogFixture : ::testing::Test {
  ConfigInstallation installation;
  ModuleUnderTest module;
  std::wstring skinFolder;
  std::unique_ptr<TestModuleDialog> dialog;

  void SetUp() override;
  void TearDown() override;
  // Writes the Default skin's definition file (and its pictures).
  void WriteSkin(const std::wstring& ini);
  // A dialog made from the skin, modeless and shown.
  TestModuleDialog& Open(const wchar_t* section = L"Player");
};
