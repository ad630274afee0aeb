// A module of the product: one panel with a greeting. Its skin section
// "Hello" (skin-sections.ini) goes into every definition file of every skin
// of the product; the panel's controls and commands meet by name.
#include <windows.h>

#include "AppModuleCmdExecBase.h"
#include "IConfig.h"
#include "ILanguageTranslater.h"
#include "ITorvaAppModule.h"
#include "SkinDialogInfo.h"
#include "TorvaIds.h"

namespace {

constexpr UINT kHelloTemplate = 100;

class CHelloPanel;
using HelloExecutive = CAppModuleCmdExecBaseT<CHelloPanel>;

class CHelloPanel : public CSkinDialogInfo<CSkinDialogEx, HelloExecutive>, public HelloExecutive {
 public:
  // The section names the panel's part of the skin; the template is looked
  // up in this module. The panel can be used from the keyboard whatever the
  // skin says, and screen readers read its close button (its caption is a
  // sign, "x") by a name the skin's language files translate.
  CHelloPanel() : CSkinDialogInfo(L"Hello", kHelloTemplate) {
    SetCommandExecutive(this);
    EnableKeyboardAccess(true);
    SetControlAccessibleName(L"close", L"Close");
  }

  // The executive lives in the panel: nothing is counted.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // A click on the button "greet": the label "Greeting" follows its command.
  HRESULT OnGreet(LPCWSTR, LONG, CommandContext*) {
    SetCommandText(L"Greeting", L"Hello from the module", TRUE);
    RefreshCommandUI(L"Greeting");
    return S_OK;
  }
  HRESULT OnClose(LPCWSTR, LONG, CommandContext*) {
    DestroyWindow();
    return S_OK;
  }

  static CommandTableT<CHelloPanel> s_commandTable;
};

// Every control of the section has a command: a full refresh disables the others.
CommandEntryT<CHelloPanel> g_commands[] = {
    {L"greet", {}, 1, 0, L"", &CHelloPanel::OnGreet},
    {L"close", {}, 1, 0, L"", &CHelloPanel::OnClose},
    {L"Greeting", {}, 1, 0, L"", nullptr},
};

}  // namespace

CommandTableT<CHelloPanel> CHelloPanel::s_commandTable = {3, g_commands};

// The host hands over the module object; the panel takes the configuration and
// the translator from it (both borrowed) and shows itself. Null when it cannot
// be made (the debugger output says why). The host ends it with Destroy.
extern "C" ITorvaAppModuleView* WINAPI CreateHelloPanel(ITorvaAppModule* module) {
  IConfigEx* config = nullptr;
  ILanguageTranslater* translator = nullptr;
  module->QueryInterface(IID_IConfigEx, reinterpret_cast<void**>(&config));
  module->QueryInterface(IID_ILanguageTranslater, reinterpret_cast<void**>(&translator));
  auto* panel = new CHelloPanel();
  panel->SetConfig(config);
  panel->SetTranslator(translator);
  if (!panel->CreateModeless()) {
    delete panel;
    return nullptr;
  }
  panel->ShowWindow(SW_SHOW);
  return panel;
}
