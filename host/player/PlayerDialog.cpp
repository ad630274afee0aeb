#include "PlayerDialog.h"

#include "MiniPlayerDialog.h"
#include "PlayerIds.h"

namespace {

using Entry = CommandEntryT<CPlayerDialog>;

// Every control of the skin's "Player" section has a command: a control whose
// name is no command is disabled by a full refresh.
Entry g_commands[] = {
    {L"prev", {}, 1, 0, L"", &CPlayerDialog::OnTrack},
    {L"play", {}, 1, CPlayerDialog::kStopped, L"", &CPlayerDialog::OnPlay},
    {L"stop", {}, 1, 0, L"", &CPlayerDialog::OnStop},
    {L"next", {}, 1, 0, L"", &CPlayerDialog::OnTrack},
    {L"mute", {}, 1, CPlayerDialog::kSoundOn, L"", &CPlayerDialog::OnMute},
    {L"ab", {}, 1, 0, L"", &CPlayerDialog::OnMarks},
    {L"mini", {}, 1, 0, L"", &CPlayerDialog::OnMini},
    {L"lang", {}, 1, 0, L"", &CPlayerDialog::OnLanguage},
    {L"skin", {}, 1, 0, L"", &CPlayerDialog::OnSkin},
    {L"about", {}, 1, 0, L"", &CPlayerDialog::OnAbout},
    {L"close", {}, 1, 0, L"", &CPlayerDialog::OnClose},
    {L"this.Minimize", {}, 1, 0, L"", nullptr},
    {L"position", {}, 1, 0, L"", &CPlayerDialog::OnPosition},
    {L"volume", {}, 1, 80, L"", &CPlayerDialog::OnNoted},
    // The buffered share: the bar fills to it and is not sought beyond it.
    {L"Buffer", {}, 1, 60, L"", &CPlayerDialog::OnNoted},
    {L"search", {}, 1, 0, L"", &CPlayerDialog::OnNoted},
    {L"Playlist", {}, 1, 0, L"", &CPlayerDialog::OnPlaylist},
    {L"tracks", {}, 1, 0, L"", nullptr},
    {L"Title", {}, 1, 0, L"", nullptr},
    {L"ProcessWindowShowHide", {}, 1, 0, L"", &CPlayerDialog::OnNoted},
    {L"Player", {}, 1, SW_SHOW, L"", &CPlayerDialog::OnNoted},
};

// The combo box keeps these with the names the user typed, in its history
// file: they are the user's names, so no language translates them.
const wchar_t* const kPlaylists[3] = {L"Morning songs", L"Evening songs", L"Night songs"};

// Gives the item's place in the box, ignoring case, or -1 when it is not there. That place can
// differ from the index in kPlaylists, because the box also holds names the user typed.
int FindPlaylistItem(const nsSkin::CSkinControl& combo, const wchar_t* name) {
  const std::vector<std::wstring> items = combo.GetItemTexts();
  for (size_t i = 0; i < items.size(); ++i) {
    if (command_names::EqualIgnoringCase(items[i].c_str(), name)) return static_cast<int>(i);
  }
  return -1;
}

// Rows follow the order of kPlaylists: m_playlist picks the row and m_track the title in it.
const wchar_t* const kTracks[3][4] = {
    {L"1. Sunrise over the harbour", L"2. Coffee and rain", L"3. The early train", L"4. Open windows"},
    {L"1. Lanterns", L"2. Slow river", L"3. Home by six", L"4. Amber streets"},
    {L"1. Night shift", L"2. Stars over the roofs", L"3. Last tram", L"4. Quiet hours"},
};
// Must equal the row length of kTracks, since OnTrack wraps m_track at this count before
// FillTracks indexes with it.
constexpr int kTrackCount = 4;

// Gives an empty string when there is no configuration.
std::wstring ConfigText(IConfigEx* config, const wchar_t* name) {
  wchar_t text[MAX_PATH] = {};
  if (config != nullptr) config->GetString(name, text, MAX_PATH, 0);
  return text;
}

}  // namespace

CommandTableT<CPlayerDialog> CPlayerDialog::s_commandTable = {
    static_cast<LONG>(sizeof(g_commands) / sizeof(g_commands[0])), g_commands};

CPlayerDialog::CPlayerDialog(CCommandLog& log) : CSkinDialogInfo(L"Player", IDD_PLAYER), m_log(log) {
  SetCommandExecutive(this);
  // What screen readers read for the controls whose captions are signs (the
  // skin's language files translate them) and for the search box, which
  // nothing on the window names.
  SetControlAccessibleName(L"close", L"Close");
  SetControlAccessibleName(L"about", L"About");
  SetControlAccessibleName(L"this.Minimize", L"Minimize");
  SetControlAccessibleName(L"lang", L"Language");
  SetControlAccessibleName(L"search", L"Search");
}

// Defined here, where CMiniPlayerDialog is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
CPlayerDialog::~CPlayerDialog() = default;

BOOL CPlayerDialog::OnInitDialog() {
  CSkinDialogInfo::OnInitDialog();
  // Comes before the full refresh because it only stores the combo box's value; the refresh then
  // brings that value to the control.
  FillPlaylists();
  RefreshCommandUI(L"");  // every control shows its command from the start
  FillTracks();
  return TRUE;
}

// ---- what the commands do

void CPlayerDialog::TogglePlay() {
  const bool playing = GetCommandValue(L"play", 0) == kPlaying;
  SetCommandValue(L"play", playing ? kStopped : kPlaying, TRUE);
  Refresh(L"play");
  // playing holds the state before the switch, so the mini player is told its opposite.
  if (m_mini != nullptr) m_mini->ShowPlaying(!playing);
}

void CPlayerDialog::Stop() {
  SetCommandValue(L"play", kStopped, TRUE);
  SetCommandValue(L"position", 0, TRUE);
  // Clearing the step is enough to drop both marks: PackedPosition ignores m_markA and m_markB
  // while it is 0.
  m_markStep = 0;
  Refresh(L"play,position");
  if (m_mini != nullptr) m_mini->ShowPlaying(false);
}

// Shows m_playlist and m_track in the list, the title and the mini player. Whoever changes either
// member calls this afterwards, with both already in range.
void CPlayerDialog::FillTracks() {
  if (nsSkin::CSkinControl* list = FindControl(nsSkin::SkinControlKind::kListBox, L"tracks")) {
    list->RemoveAllItems();
    for (const wchar_t* track : kTracks[m_playlist]) list->AppendItem(track);
    list->SetSelectedItem(m_track);
    ::InvalidateRect(list->ControlWindow(), nullptr, TRUE);
  }
  SetCommandText(L"Title", kTracks[m_playlist][m_track], TRUE);
  Refresh(L"Title");
  if (m_mini != nullptr) m_mini->ShowTitle(kTracks[m_playlist][m_track]);
}

void CPlayerDialog::FillPlaylists() {
  if (nsSkin::CSkinControl* combo = FindControl(nsSkin::SkinControlKind::kComboBox, L"Playlist")) {
    // The history file holds them after the first run: only missing ones.
    for (const wchar_t* name : kPlaylists) {
      if (FindPlaylistItem(*combo, name) < 0) combo->AppendItem(name);
    }
    // The first time, the box shows the playlist playing; later, what the
    // user chose last.
    if (m_playlistShown < 0) m_playlistShown = FindPlaylistItem(*combo, kPlaylists[m_playlist]);
    SetCommandValue(L"Playlist", m_playlistShown, FALSE);
  }
}

void CPlayerDialog::ShowMiniPlayer(bool mini) {
  if (mini) {
    if (m_mini == nullptr) {
      // Made on first use and then kept, hidden or shown. A new window knows nothing of the
      // current state, so title and playing state are handed over once here; later changes reach
      // it from FillTracks, TogglePlay and Stop.
      m_mini = std::make_unique<CMiniPlayerDialog>(m_log, *this);
      m_mini->SetConfig(GetConfig());
      m_mini->SetTranslator(GetTranslator());
      m_mini->CreateModeless();
      m_mini->ShowTitle(kTracks[m_playlist][m_track]);
      m_mini->ShowPlaying(GetCommandValue(L"play", 0) == kPlaying);
    }
    RECT here = GetWindowRect();
    m_mini->SetWindowPos(HWND_TOP, here.left, here.top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    ShowWindow(SW_HIDE);
    ::SetForegroundWindow(*m_mini);
  } else {
    ShowWindow(SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
    if (m_mini != nullptr) m_mini->ShowWindow(SW_HIDE);
  }
}

void CPlayerDialog::Reskin() {
  // The skin file is chosen again: the skin folder or the language may differ.
  ChooseSkinFileAgain();
  // The new controls report their empty texts: kept values must outlive them.
  m_rebuilding = true;
  LoadSkin(SectionName());
  if (GetTranslator() != nullptr) GetTranslator()->TranslateWindow(m_hWnd, SectionName().c_str());
  RefreshSkin(SectionName());
  m_rebuilding = false;
  // The list contents belong to the controls, so they are put in again after the rebuild:
  // playlists by name, tracks from m_playlist and m_track. The mini player comes last because its
  // own Reskin relies on the skin file chosen above.
  FillPlaylists();
  Refresh(L"Playlist");
  FillTracks();
  if (m_mini != nullptr) m_mini->Reskin();
}

ULONG CPlayerDialog::Language() const {
  // English (1033) is the answer when there is no translator.
  ULONG language = 1033;
  if (GetTranslator() != nullptr) GetTranslator()->GetCurrentLanguage(&language, 0);
  return language;
}

void CPlayerDialog::SwitchLanguage() {
  // Any language other than German (1031) leads to German, so repeated calls alternate between the
  // two. The setting must be written before Reskin, which translates the controls anew.
  const wchar_t* next = Language() == 1031 ? L"1033" : L"1031";
  // The translation module follows its settings file.
  const std::wstring settings = ConfigText(GetConfig(), L"ExecuteFolder") + L"Languages\\Language.ini";
  ::WritePrivateProfileStringW(L"Language", L"Current", next, settings.c_str());
  Reskin();
}

void CPlayerDialog::SwitchSkin() {
  const std::wstring program = ConfigText(GetConfig(), L"ExecuteFolder");
  const std::wstring current = ConfigText(GetConfig(), L"CurrentSkinPath");
  const bool midnight = current.find(L"Midnight") != std::wstring::npos;
  // The folder name is appended directly, so ExecuteFolder has to end in a backslash.
  const std::wstring next = program + (midnight ? L"Skins\\Default" : L"Skins\\Midnight");
  GetConfig()->SetString(L"CurrentSkinPath", next.c_str(), 0);
  Reskin();
}

// ---- command handlers: each writes its line, then acts

HRESULT CPlayerDialog::OnNoted(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  if (context == nullptr) return S_OK;
  // Values the controls show are kept, so that a refresh shows them again.
  if (command_names::EqualIgnoringCase(name, L"volume"))
    SetCommandValue(L"volume", static_cast<LONG>(context->value), FALSE);
  if (command_names::EqualIgnoringCase(name, L"search") && context->marker == kTextChangeMarker && !m_rebuilding) {
    SetCommandText(L"search", reinterpret_cast<LPCWSTR>(context->value), FALSE);
  }
  return S_OK;
}

HRESULT CPlayerDialog::OnPlay(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  TogglePlay();
  return S_OK;
}

HRESULT CPlayerDialog::OnStop(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  Stop();
  return S_OK;
}

HRESULT CPlayerDialog::OnTrack(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  // Going back is a step of 3 forward, which keeps the remainder from going negative: from track
  // 0, prev gives (0 + 3) % 4 = 3, and next from track 3 gives (3 + 1) % 4 = 0.
  const int step = command_names::EqualIgnoringCase(name, L"next") ? 1 : kTrackCount - 1;
  m_track = (m_track + step) % kTrackCount;
  FillTracks();
  return S_OK;
}

HRESULT CPlayerDialog::OnMute(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  SetCommandValue(L"mute", GetCommandValue(L"mute", 0) == kMuted ? kSoundOn : kMuted, TRUE);
  Refresh(L"mute");
  return S_OK;
}

HRESULT CPlayerDialog::OnPosition(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  if (context == nullptr) return S_OK;
  // Kept with the marks, so a refresh after the drag shows both.
  SetCommandValue(L"position", PackedPosition(static_cast<LONG>(context->value) & 0xFFFF), FALSE);
  return S_OK;
}

// With A at 40, B at 70 and the position at 70, the result is 0x28460046; with only A set and the
// position at 40, it is 0x28000028. The position must already be cut to its low 16 bits, as both
// callers do, or it would run into mark B.
LONG CPlayerDialog::PackedPosition(LONG position) const {
  // Mark A in the top byte, mark B in the next, the position below.
  if (m_markStep == 0) return position;
  return (m_markA << 24) | ((m_markStep == 2 ? m_markB : 0) << 16) | position;
}

HRESULT CPlayerDialog::OnMarks(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  // The stored value may carry marks in its upper bytes, so only the low half is the position.
  const LONG position = GetCommandValue(L"position", 0) & 0xFFFF;
  // A, then B, then none: the slider draws the range between them.
  m_markStep = (m_markStep + 1) % 3;
  if (m_markStep == 1) m_markA = position;
  if (m_markStep == 2) m_markB = position;
  // On the third press the slider first gets a plain 0 and a refresh of its own, then the position
  // again; with the step at 0 PackedPosition adds no marks to it.
  if (m_markStep == 0) {
    SetCommandValue(L"position", 0, TRUE);  // 0 clears the marks
    Refresh(L"position");
  }
  SetCommandValue(L"position", PackedPosition(position), TRUE);
  Refresh(L"position");
  return S_OK;
}

HRESULT CPlayerDialog::OnPlaylist(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  // Only a choice from the list carries the item's name in extra; typing in the box changes
  // neither playlist nor track.
  if (context == nullptr || context->marker == kTextChangeMarker || context->extra == 0) return S_OK;
  // The item's place depends on the history: the playlist is known by name.
  const auto* chosen = reinterpret_cast<const wchar_t*>(context->extra);
  int index = 0;
  while (index < 3 && !command_names::EqualIgnoringCase(kPlaylists[index], chosen)) ++index;
  // The box's item is remembered even for a name outside kPlaylists, so that a rebuilt box shows
  // it again.
  m_playlistShown = static_cast<int>(context->value);
  SetCommandValue(L"Playlist", m_playlistShown, FALSE);
  // An index of 3 means a name the user added, which has no tracks here, so the current ones stay.
  // Choosing the current playlist again keeps the track instead of going back to the first.
  if (index == 3 || index == m_playlist) return S_OK;
  m_playlist = index;
  m_track = 0;
  FillTracks();
  return S_OK;
}

HRESULT CPlayerDialog::OnMini(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  ShowMiniPlayer(true);
  return S_OK;
}

HRESULT CPlayerDialog::OnLanguage(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  SwitchLanguage();
  return S_OK;
}

HRESULT CPlayerDialog::OnSkin(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  SwitchSkin();
  return S_OK;
}

HRESULT CPlayerDialog::OnAbout(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  if (GetConfig() != nullptr) GetConfig()->ShowDialog(2, 0);
  return S_OK;
}

HRESULT CPlayerDialog::OnClose(LPCWSTR name, LONG type, CommandContext* context) {
  m_log.Add(L"Player", name, type, context);
  // Once the window is gone, the interactive message loop ends, as it runs only while the window
  // exists.
  DestroyWindow();
  return S_OK;
}

LRESULT CPlayerDialog::OnCloseMessage(UINT, WPARAM, LPARAM, BOOL&) {
  ExecuteCommand(L"close", kCommandActivate, nullptr);
  return 0;
}

// ---- the menu: the same commands for a person's right click

LRESULT CPlayerDialog::OnContextMenu(UINT, WPARAM, LPARAM lParam, BOOL&) {
  HMENU menu = ::LoadMenuW(TorvaCallingModule(), MAKEINTRESOURCEW(IDR_PLAYER_MENU));
  if (menu == nullptr) return 0;
  POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (point.x == -1 && point.y == -1) ::GetCursorPos(&point);
  const UINT chosen = ::TrackPopupMenu(::GetSubMenu(menu, 0), TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x,
                                       point.y, 0, m_hWnd, nullptr);
  ::DestroyMenu(menu);
  const ULONG language = Language();
  const bool midnight = ConfigText(GetConfig(), L"CurrentSkinPath").find(L"Midnight") != std::wstring::npos;
  switch (chosen) {
    case ID_MENU_ENGLISH:
    case ID_MENU_GERMAN:
      if ((chosen == ID_MENU_GERMAN) != (language == 1031)) ExecuteCommand(L"lang", kCommandActivate, nullptr);
      break;
    case ID_MENU_DEFAULT_SKIN:
    case ID_MENU_MIDNIGHT_SKIN:
      if ((chosen == ID_MENU_MIDNIGHT_SKIN) != midnight) ExecuteCommand(L"skin", kCommandActivate, nullptr);
      break;
    case ID_MENU_MINI: ExecuteCommand(L"mini", kCommandActivate, nullptr); break;
    case ID_MENU_ABOUT: ExecuteCommand(L"about", kCommandActivate, nullptr); break;
    default: break;
  }
  return 0;
}
