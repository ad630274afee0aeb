#include "SkinLiveReload.h"

#include <utility>
#include <vector>

#include "FolderWatch.h"
#include "MessageMap.h"
#include "SkinIniFile.h"
#include "SkinLint.h"
#include "Window.h"
#include "WindowsSkinFolder.h"

namespace {

constexpr UINT kFolderChanged = WM_APP + 1;
// Editors write a file in steps: the skin is read once the folder has been
// quiet this long, well within a second of the last change.
constexpr UINT_PTR kSettleTimer = 1;
constexpr UINT kSettleMilliseconds = 250;
// A switch to another skin moves the watch to its folder; a comparison of two
// paths in memory, no file is looked at.
constexpr UINT_PTR kFollowTimer = 2;
constexpr UINT kFollowMilliseconds = 500;

}  // namespace

// A window of the dialog's thread that the watch's thread posts to.
struct CSkinLiveReload::State : public CWnd {
  State(nsSkin::CSkinDialog& dialog, ApplyFunction apply, ReportFunction report)
      : dialog(dialog), apply(std::move(apply)), report(std::move(report)) {}
  // The watch's thread ends before the window it posts to goes with the base.
  ~State() override { watch.Stop(); }

  bool Watch() {
    const std::wstring file = nsSkin::CurrentSkinFile();
    if (file.empty()) return false;
    return watch.Start(nsSkin::GetSkinFolder(file), m_hWnd, kFolderChanged);
  }

  void Report(const std::wstring& line) const {
    if (report) report(line);
  }

  bool Reload() {
    const std::wstring file = nsSkin::CurrentSkinFile();
    const std::wstring& section = dialog.SectionName();
    if (file.empty()) return false;
    const std::wstring folder = nsSkin::GetSkinFolder(file);
    CWindowsSkinFolder skinFolder(folder);
    const std::vector<core::LintMessage> messages = core::LintSkin(skinFolder);
    for (const core::LintMessage& message : messages) Report(core::FormatLintMessage(message, folder));
    // An error in the file in use (a picture of the image list that does not
    // load, say) would leave the dialog half skinned.
    const std::wstring fileName = file.substr(file.find_last_of(L"\\/") + 1);
    if (core::HasErrorIn(messages, fileName) || !nsSkin::CSkinDialog::CanUseSkin(file, section)) {
      ++refusals;
      Report(L"[" + section + L"] of " + file + L" cannot be used: the dialog keeps the skin it shows");
      return false;
    }
    if (apply) apply();
    ++reloads;
    Report(L"[" + section + L"] of " + file + L" applied again");
    return true;
  }

  BEGIN_MSG_MAP(State)
  MESSAGE_HANDLER(kFolderChanged, OnFolderChanged)
  MESSAGE_HANDLER(WM_TIMER, OnTimer)
  END_MSG_MAP()

  // LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, BOOL& handled)
  LRESULT OnFolderChanged(UINT, WPARAM, LPARAM, BOOL&) {
    ::SetTimer(m_hWnd, kSettleTimer, kSettleMilliseconds, nullptr);  // starts the wait again
    return 0;
  }
  LRESULT OnTimer(UINT, WPARAM timer, LPARAM, BOOL& handled) {
    if (timer == kSettleTimer) {
      ::KillTimer(m_hWnd, kSettleTimer);
      Reload();
    } else if (timer == kFollowTimer) {
      const std::wstring file = nsSkin::CurrentSkinFile();
      if (!file.empty() && nsSkin::GetSkinFolder(file) != watch.Folder()) Watch();
    } else {
      handled = FALSE;
    }
    return 0;
  }

  nsSkin::CSkinDialog& dialog;  // borrowed
  ApplyFunction apply;
  ReportFunction report;
  CFolderWatch watch;
  int reloads = 0;
  int refusals = 0;
};

CSkinLiveReload::CSkinLiveReload(nsSkin::CSkinDialog& dialog, ApplyFunction apply, ReportFunction report)
    : m_state(std::make_unique<State>(dialog, std::move(apply), std::move(report))) {}

CSkinLiveReload::~CSkinLiveReload() = default;

bool CSkinLiveReload::Start() {
  // A window only for messages: the watch's thread posts to it.
  if (m_state->m_hWnd == nullptr && !m_state->CreateEx(0, L"STATIC", L"", 0, RECT{}, HWND_MESSAGE, 0)) return false;
  if (!m_state->Watch()) return false;
  ::SetTimer(m_state->m_hWnd, kFollowTimer, kFollowMilliseconds, nullptr);
  return true;
}

void CSkinLiveReload::Stop() {
  m_state->watch.Stop();
  if (m_state->m_hWnd != nullptr) {
    ::KillTimer(m_state->m_hWnd, kFollowTimer);
    ::KillTimer(m_state->m_hWnd, kSettleTimer);
  }
}

bool CSkinLiveReload::ReloadNow() { return m_state->Reload(); }

int CSkinLiveReload::Reloads() const { return m_state->reloads; }

int CSkinLiveReload::Refusals() const { return m_state->refusals; }
