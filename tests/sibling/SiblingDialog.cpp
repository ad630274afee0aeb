// A module of the product that is not this library: a separate DLL, built
// against the library's public headers and import library only, whose dialog
// derives from the exported module dialog classes and carries its own
// command table. The windows tests load it.
#include <windows.h>

#include "AppModuleCmdExecBase.h"
#include "ModuleView.h"
#include "SkinDialogInfo.h"

namespace {

constexpr UINT kSiblingTemplate = 200;
LONG g_plays = 0;

class CSiblingDialog;
using SiblingExecutive = CAppModuleCmdExecBaseT<CSiblingDialog>;

class CSiblingDialog : public CSkinDialogSysT<CSkinDialogEx, SiblingExecutive>, public SiblingExecutive {
 public:
  CSiblingDialog() : CSkinDialogSysT(L"Sibling", kSiblingTemplate) { SetCommandExecutive(this); }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // Play latches the button and tells the status label.
  HRESULT OnPlay(LPCWSTR, LONG, CommandContext*) {
    ++g_plays;
    SetCommandValue(L"play", 1, TRUE);
    SetCommandText(L"Status", L"Playing", TRUE);
    RefreshCommandUI(ChangeList().c_str());
    return S_OK;
  }

  static CommandTableT<CSiblingDialog> s_commandTable;
};

CommandEntryT<CSiblingDialog> g_commands[] = {
    {L"play", {}, 1, 0, L"", &CSiblingDialog::OnPlay},
    {L"Status", {}, 1, 0, L"Stopped", nullptr},
};

}  // namespace

CommandTableT<CSiblingDialog> CSiblingDialog::s_commandTable = {2, g_commands};

namespace {

// A panel on the module dialog base itself, without a command table.
class CSiblingPanel : public CSkinDialogEx {
 public:
  CSiblingPanel() : CSkinDialogEx(L"Sibling", kSiblingTemplate) {}
};

}  // namespace

extern "C" ITorvaAppModuleView* WINAPI CreateSiblingDialog(IConfigEx* config) {
  return CreateModuleView<CSiblingDialog>(config);
}

extern "C" ITorvaAppModuleView* WINAPI CreateSiblingPanel(IConfigEx* config) {
  return CreateModuleView<CSiblingPanel>(config);
}

extern "C" LONG WINAPI SiblingPlays() { return g_plays; }
