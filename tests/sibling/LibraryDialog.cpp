// A second module of the product, written as another team writes one, from
// the installed SDK and the guide alone: a library browser with five buttons,
// a search edit, a genre box to type in, a list of results, a volume slider,
// a position bar and two labels. It writes down every command it receives
// and what its list box reports; the windows tests drive it and read that.
#include <windows.h>

#include <string>
#include <vector>

#include "AppModuleCmdExecBase.h"
#include "ModuleView.h"
#include "SkinDialogInfo.h"

namespace {

constexpr UINT kLibraryTemplate = 201;
using nsSkin::SkinControlKind;

class CLibraryDialog;
using LibraryExecutive = CAppModuleCmdExecBaseT<CLibraryDialog>;

std::wstring g_log;  // one line per command: name, type, value, extra, marker

class CLibraryDialog : public CSkinDialogSysT<CSkinDialogEx, LibraryExecutive>, public LibraryExecutive {
 public:
  CLibraryDialog() : CSkinDialogSysT(L"Library", kLibraryTemplate) { SetCommandExecutive(this); }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // Every command as it arrives; the texts that value and extra point at.
  HRESULT OnCommand(LPCWSTR name, LONG type, CommandContext* context) {
    std::wstring line = std::wstring(name) + L" " + std::to_wstring(type);
    if (context != nullptr) {
      const bool text = context->marker == kTextChangeMarker;
      line += L" " + (text ? L"\"" + std::wstring(reinterpret_cast<LPCWSTR>(context->value)) + L"\""
                           : std::to_wstring(context->value));
      if (context->extra != 0) line += L" \"" + std::wstring(reinterpret_cast<LPCWSTR>(context->extra)) + L"\"";
      line += L" " + std::to_wstring(context->marker);
    }
    g_log += line + L"\n";
    return S_OK;
  }

  // Play latches the button and tells the status label.
  HRESULT OnPlay(LPCWSTR name, LONG type, CommandContext* context) {
    OnCommand(name, type, context);
    m_status = L"Playing";
    SetCommandValue(L"play", 1, TRUE);
    SetCommandText(L"Status", m_status.c_str(), TRUE);
    RefreshCommandUI(ChangeList().c_str());
    return S_OK;
  }

  // A text typed into the search: kept in its command, so that a refresh
  // gives it back; the results are the titles that hold it.
  HRESULT OnSearch(LPCWSTR name, LONG type, CommandContext* context) {
    OnCommand(name, type, context);
    if (context == nullptr || context->marker != kTextChangeMarker) return S_OK;
    const std::wstring typed = reinterpret_cast<LPCWSTR>(context->value);
    SetCommandText(L"search", typed.c_str(), FALSE);
    nsSkin::CSkinControl* results = FindControl(SkinControlKind::kListBox, L"results");
    if (results == nullptr) return S_OK;
    results->RemoveAllItems();
    for (const wchar_t* title : {L"Blue in green", L"Green onions", L"So what", L"Greensleeves"}) {
      if (!typed.empty() && std::wstring(title).find(typed) != std::wstring::npos) results->AppendItem(title);
    }
    const std::wstring count = std::to_wstring(results->GetItemTexts().size()) + L" found";
    SetCommandText(L"Count", count.c_str(), TRUE);
    RefreshCommandUI(L"Count");
    return S_OK;
  }

  // A genre chosen: its index kept in the command's value, so that a full
  // refresh selects it again.
  HRESULT OnGenre(LPCWSTR name, LONG type, CommandContext* context) {
    OnCommand(name, type, context);
    if (context != nullptr && context->marker != kTextChangeMarker) {
      SetCommandValue(L"Genre", static_cast<LONG>(context->value), FALSE);
    }
    return S_OK;
  }

  // The list box reports to no command: its selection changes are watched
  // here, before the dialog hands them to the list box.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
      nsSkin::CSkinControl* results = FindControl(SkinControlKind::kListBox, L"results");
      if (results != nullptr && reinterpret_cast<HWND>(lParam) == results->ControlWindow()) {
        std::wstring text;
        const int selected = results->GetSelectedItem(&text);
        g_log += L"results selected " + std::to_wstring(selected) + L" \"" + text + L"\"\n";
      }
    }
    return CSkinDialogSysT::WindowProc(message, wParam, lParam);
  }

  // The skin chosen again and applied, as the guide does it. The controls are
  // made anew: what their commands do not carry is kept and given back.
  void Reskin() {
    nsSkin::CSkinControl* results = FindControl(SkinControlKind::kListBox, L"results");
    nsSkin::CSkinControl* genre = FindControl(SkinControlKind::kComboBox, L"Genre");
    const std::vector<std::wstring> items = results != nullptr ? results->GetItemTexts() : std::vector<std::wstring>();
    const int selected = results != nullptr ? results->GetSelectedItem(nullptr) : -1;
    const std::wstring typed = genre != nullptr ? genre->GetText() : std::wstring();

    ChooseSkinFileAgain();
    LoadSkin(SectionName());
    if (GetTranslator() != nullptr) GetTranslator()->TranslateWindow(m_hWnd, SectionName().c_str());
    RefreshSkin(SectionName());

    if ((results = FindControl(SkinControlKind::kListBox, L"results")) != nullptr) {
      results->RemoveAllItems();
      for (const std::wstring& item : items) results->AppendItem(item);
      results->SetSelectedItem(selected);
    }
    if ((genre = FindControl(SkinControlKind::kComboBox, L"Genre")) != nullptr) genre->SetTypedText(typed);
    // RefreshSkin gave the labels their skin's texts again.
    SetCommandText(L"Status", m_status.c_str(), FALSE);
    RefreshCommandUI(L"Status");
  }

  static CommandTableT<CLibraryDialog> s_commandTable;

 private:
  std::wstring m_status = L"Stopped";
};

constexpr auto kLog = &CLibraryDialog::OnCommand;

// Every control of the section has a command: a full refresh disables the others.
CommandEntryT<CLibraryDialog> g_commands[] = {
    {L"play", {}, 1, 0, L"", &CLibraryDialog::OnPlay},
    {L"stop", {}, 1, 0, L"", kLog},
    {L"prev", {}, 1, 0, L"", kLog},
    {L"next", {}, 1, 0, L"", kLog},
    {L"reskin", {}, 1, 0, L"", kLog},
    {L"search", {}, 1, 0, L"", &CLibraryDialog::OnSearch},
    {L"Genre", {}, 1, -1, L"", &CLibraryDialog::OnGenre},
    {L"results", {}, 1, 0, L"", kLog},
    {L"volume", {}, 1, 50, L"", kLog},
    {L"Seek", {}, 1, 0, L"", kLog},
    {L"Status", {}, 1, 0, L"", kLog},
    {L"Count", {}, 1, 0, L"", kLog},
    {L"Library", {}, 1, SW_SHOW, L"", kLog},
    {L"ProcessWindowShowHide", {}, 1, 0, L"", kLog},
};

}  // namespace

CommandTableT<CLibraryDialog> CLibraryDialog::s_commandTable = {
    static_cast<LONG>(sizeof(g_commands) / sizeof(g_commands[0])), g_commands};

extern "C" ITorvaAppModuleView* WINAPI CreateLibraryDialog(IConfigEx* config) {
  return CreateModuleView<CLibraryDialog>(config);
}

// The lines written since the last call, into buffer (size characters).
extern "C" void WINAPI LibraryTakeLog(LPWSTR buffer, LONG size) {
  if (buffer == nullptr || size <= 0) return;
  wcsncpy(buffer, g_log.c_str(), static_cast<std::size_t>(size) - 1);
  buffer[size - 1] = L'\0';
  g_log.clear();
}

extern "C" void WINAPI LibraryReskin(ITorvaAppModuleView* view) { static_cast<CLibraryDialog*>(view)->Reskin(); }

// A command's state changed, the controls of that name following it; an empty
// name refreshes every control.
extern "C" void WINAPI LibrarySetState(ITorvaAppModuleView* view, LPCWSTR name, LONG state) {
  auto* dialog = static_cast<CLibraryDialog*>(view);
  if (*name != L'\0') dialog->SetCommandState(name, state, TRUE);
  dialog->RefreshCommandUI(name);
}
