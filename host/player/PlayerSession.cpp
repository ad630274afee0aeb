#include "PlayerSession.h"

#include <oleacc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "MiniPlayerDialog.h"
#include "ModalSnapshot.h"
#include "RealInput.h"
#include "WindowSnapshot.h"

namespace {

constexpr POINT kPlace = {40, 40};
constexpr DWORD kSettleStep = 100;
constexpr DWORD kLongestSettle = 5000;

// The whole area the thread's visible windows cover: a window and the lists
// it has opened.
BOOL CALLBACK AddVisibleWindow(HWND window, LPARAM area) {
  if (!::IsWindowVisible(window)) return TRUE;
  RECT rect = {};
  ::GetWindowRect(window, &rect);
  RECT* total = reinterpret_cast<RECT*>(area);
  ::UnionRect(total, total, &rect);
  return TRUE;
}

// A slow machine may still be fading a button the mouse has left: pumps
// messages until look() gives the same pixels twice in a row.
template <typename Look>
void WaitUntilStill(Look look) {
  std::vector<char> before = look();
  for (DWORD waited = 0; waited < kLongestSettle; waited += kSettleStep) {
    PumpFor(kSettleStep);
    std::vector<char> now = look();
    if (now == before) return;
    before = std::move(now);
  }
}

const wchar_t* RoleWord(long role) {
  switch (role) {
    case ROLE_SYSTEM_PUSHBUTTON: return L"button";
    case ROLE_SYSTEM_CHECKBUTTON: return L"check box";
    case ROLE_SYSTEM_SLIDER: return L"slider";
    case ROLE_SYSTEM_PROGRESSBAR: return L"progress bar";
    case ROLE_SYSTEM_TEXT: return L"text";
    case ROLE_SYSTEM_LIST: return L"list";
    case ROLE_SYSTEM_COMBOBOX: return L"combo box";
    case ROLE_SYSTEM_STATICTEXT: return L"label";
    default: return L"other";
  }
}

// What a screen reader reads of an object: its name, its role and its value.
std::wstring ReadAloud(IAccessible& object) {
  VARIANT self = {};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr, value = nullptr;
  VARIANT role = {};
  object.get_accName(self, &name);
  object.get_accRole(self, &role);
  const bool hasValue = object.get_accValue(self, &value) == S_OK && ::SysStringLen(value) > 0;
  std::wstring text = std::wstring(name != nullptr ? name : L"<no name>") + L" (" + RoleWord(role.lVal);
  if (hasValue) text += L" " + std::wstring(value);
  ::SysFreeString(name);
  ::SysFreeString(value);
  return text + L")";
}

}  // namespace

CPlayerSession::CPlayerSession(CPlayerDialog& player, CCommandLog& log, std::wstring folder)
    : m_player(player), m_log(log), m_folder(std::move(folder)) {}

POINT CPlayerSession::Centre(CSkinDialogEx& dialog, const wchar_t* control) const {
  const nsSkin::CSkinControl* found = dialog.FindControl(control);
  if (found == nullptr) return POINT{0, 0};
  RECT rect = {};
  ::GetWindowRect(found->ControlWindow(), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT CPlayerSession::ClientRectOf(CSkinDialogEx& dialog, const wchar_t* control) const {
  RECT rect = {};
  const nsSkin::CSkinControl* found = dialog.FindControl(control);
  if (found == nullptr) return rect;
  ::GetWindowRect(found->ControlWindow(), &rect);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::wstring CPlayerSession::CaptionOf(CSkinDialogEx& dialog, const wchar_t* control) const {
  const nsSkin::CSkinControl* found = dialog.FindControl(control);
  if (found == nullptr) return std::wstring();
  wchar_t text[256] = {};
  ::GetWindowTextW(found->ControlWindow(), text, 256);
  return text;
}

bool CPlayerSession::TabTo(CSkinDialogEx& dialog, const wchar_t* control) const {
  const nsSkin::CSkinControl* found = dialog.FindControl(control);
  if (found == nullptr) return false;
  for (int presses = 0; presses < 40 && ::GetFocus() != found->ControlWindow(); ++presses) PressKey(VK_TAB);
  return ::GetFocus() == found->ControlWindow();
}

std::wstring CPlayerSession::FocusedControl(CSkinDialogEx& dialog) const {
  const HWND focus = ::GetFocus();
  for (int kind = 0; kind < nsSkin::kSkinControlKindCount; ++kind) {
    const auto controlKind = static_cast<nsSkin::SkinControlKind>(kind);
    for (int i = 0, count = dialog.GetControlCount(controlKind); i < count; ++i) {
      const nsSkin::CSkinControl* control = dialog.GetControl(controlKind, i);
      const HWND window = control->ControlWindow();
      if (focus != nullptr && (focus == window || ::IsChild(window, focus))) return control->ControlName();
    }
  }
  return L"-";
}

void CPlayerSession::PrintTabOrder(CSkinDialogEx& dialog) const {
  const std::wstring start = FocusedControl(dialog);
  std::wstring order;
  for (int presses = 0; presses < 40; ++presses) {
    PressKey(VK_TAB);
    const std::wstring reached = FocusedControl(dialog);
    order += L" " + reached;
    if (reached == start) break;
  }
  std::printf("player tab order%ls\n", order.c_str());
  std::fflush(stdout);
}

void CPlayerSession::PrintReadAloud(HWND dialog, const char* language) const {
  ::CoInitialize(nullptr);
  std::wstring text;
  IAccessible* window = nullptr;
  if (SUCCEEDED(::AccessibleObjectFromWindow(dialog, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                             reinterpret_cast<void**>(&window))) &&
      window != nullptr) {
    LONG count = 0;
    window->get_accChildCount(&count);
    for (LONG i = 1; i <= count; ++i) {
      VARIANT child = {};
      child.vt = VT_I4;
      child.lVal = i;
      IDispatch* dispatch = nullptr;
      if (window->get_accChild(child, &dispatch) != S_OK || dispatch == nullptr) continue;
      IAccessible* control = nullptr;
      dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&control));
      dispatch->Release();
      if (control == nullptr) continue;
      text += (text.empty() ? L"" : L", ") + ReadAloud(*control);
      control->Release();
    }
    window->Release();
  }
  ::CoUninitialize();
  std::printf("player reads %s  %ls\n", language, text.c_str());
  std::fflush(stdout);
}

void CPlayerSession::Shot(const wchar_t* name, HWND window) {
  PumpFor(250);
  WaitUntilStill([window] { return WindowPixels(window); });
  const std::wstring path = m_folder + name + L".bmp";
  const bool saved = SaveWindowSnapshot(window, path);
  Report(name, saved);
}

void CPlayerSession::ScreenShot(const wchar_t* name) {
  PumpFor(250);
  RECT area = {};
  ::EnumThreadWindows(::GetCurrentThreadId(), AddVisibleWindow, reinterpret_cast<LPARAM>(&area));
  WaitUntilStill([&area] { return ScreenPixels(area); });
  const bool saved = SaveScreenSnapshot(area, m_folder + name + L".bmp");
  Report(name, saved);
}

void CPlayerSession::Report(const wchar_t* name, bool saved) {
  std::printf("player shot      %-20ls %s\n", name, saved ? "ok" : "failed");
  std::fflush(stdout);
  if (saved) ++m_shots;
}

int CPlayerSession::Run() {
  CPlayerDialog& p = m_player;
  // The session starts in English and switches to German on the way.
  if (p.Language() == 1031) p.SwitchLanguage();
  p.SetWindowPos(HWND_TOP, kPlace.x, kPlace.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  ::SetForegroundWindow(p);
  ::SetDoubleClickTime(1);  // two clicks in a row stay two clicks
  PumpFor(300);
  Shot(L"01-player", p);
  PrintReadAloud(p, "en");

  // The play button under the cursor, pressed, then clicked: it turns to pause.
  MoveMouseTo(p, Centre(p, L"play"));
  PumpFor(400);
  Shot(L"02-play-hover", p);
  PressLeftButton();
  PumpFor(300);
  Shot(L"03-play-pressed", p);
  ReleaseLeftButton();
  MoveMouseTo(p, POINT{5, 300});
  PumpFor(300);
  Shot(L"04-playing", p);
  ClickAt(p, Centre(p, L"next"));

  // The playlist box: its list opened, the second list under the cursor and
  // chosen with a click.
  const RECT playlist = ClientRectOf(p, L"Playlist");
  ClickAt(p, POINT{playlist.right - 8, (playlist.top + playlist.bottom) / 2});
  PumpFor(300);
  if (HWND list = ::FindWindowW(L"Torva.SkinListPopup", nullptr); list != nullptr && ::IsWindowVisible(list)) {
    const POINT second = {30, ::GetSystemMetrics(SM_CYMENUSIZE) * 3 / 2};
    MoveMouseTo(list, second);
    ScreenShot(L"05-playlist-open");
    ClickAt(list, second);
  } else {
    ScreenShot(L"05-playlist-open");
  }
  PumpFor(200);

  // Typing in the playlist box offers what matches; Enter keeps a new name.
  ClickAt(p, POINT{playlist.left + 30, (playlist.top + playlist.bottom) / 2});
  ClearEdit();
  TypeText(L"Ni");
  PumpFor(300);
  ScreenShot(L"06-autocomplete");
  TypeText(L"ght drive");
  PressKey(VK_RETURN);
  PumpFor(200);

  // The position slider dragged from its start to four tenths.
  const RECT position = ClientRectOf(p, L"position");
  const int width = position.right - position.left, middle = (position.top + position.bottom) / 2;
  DragFromTo(p, POINT{position.left + 6, middle}, POINT{position.left + width * 4 / 10, middle}, 8);
  MoveMouseTo(p, POINT{5, 300});
  Shot(L"07-slider-dragged", p);

  // A at four tenths, B at seven.
  ClickAt(p, Centre(p, L"ab"));
  DragFromTo(p, POINT{position.left + width * 4 / 10, middle}, POINT{position.left + width * 7 / 10, middle}, 6);
  ClickAt(p, Centre(p, L"ab"));
  MoveMouseTo(p, POINT{5, 300});
  Shot(L"08-ab-marks", p);

  // The volume by the wheel; a search typed.
  MoveMouseTo(p, Centre(p, L"volume"));
  TurnWheel(-2);
  ClickAt(p, Centre(p, L"search"));
  TypeText(L"rain");
  PumpFor(100);

  // German, then the Midnight skin.
  const std::wstring before = CaptionOf(p, L"skin");
  ClickAt(p, Centre(p, L"lang"));
  std::printf("player caption   skin \"%ls\" -> \"%ls\"\n", before.c_str(), CaptionOf(p, L"skin").c_str());
  std::fflush(stdout);
  MoveMouseTo(p, POINT{5, 300});
  Shot(L"09-german", p);
  PrintReadAloud(p, "de");
  ClickAt(p, Centre(p, L"skin"));
  MoveMouseTo(p, POINT{5, 300});
  Shot(L"10-midnight", p);

  // The mini player, its play button, and back.
  ClickAt(p, Centre(p, L"mini"));
  if (CMiniPlayerDialog* mini = p.MiniPlayer()) {
    Shot(L"11-mini-player", *mini);
    ClickAt(*mini, Centre(*mini, L"play"));
    ClickAt(*mini, Centre(*mini, L"full"));
  }

  // The About box: its picture is taken and OK pressed from its own loop.
  {
    CModalSnapshot about(m_folder + L"12-about.bmp", p);
    ClickAt(p, Centre(p, L"about"));
    Report(L"12-about", about.Saved());
  }

  // The main window grows by its bottom-right corner, taken 2 pixels inside,
  // as far as the cursor goes: the frame follows the new size, the buttons
  // of the top-right corner keep their place at it, the list, the position
  // and buffer bars and the search box grow with it, the time and the volume
  // follow its right edge.
  const RECT initial = p.GetWindowRect();
  const SIZE small = {initial.right - initial.left, initial.bottom - initial.top};
  DragFromTo(p, POINT{small.cx - 2, small.cy - 2}, POINT{small.cx + 118, small.cy + 98}, 8);
  MoveMouseTo(p, POINT{5, 300});
  const RECT after = p.GetWindowRect();
  std::printf("player resized   %ldx%ld -> %ldx%ld\n", small.cx, small.cy, after.right - after.left,
              after.bottom - after.top);
  std::fflush(stdout);
  Shot(L"13-resized", p);

  // From the keyboard alone: Tab to play (the focus cue shows), Space plays,
  // the arrows turn the volume up, Alt+F4 closes the player.
  PrintTabOrder(p);
  const bool onPlay = TabTo(p, L"play");
  Shot(L"14-keyboard-play", p);
  PressKey(VK_SPACE);
  const bool onVolume = TabTo(p, L"volume");
  for (int step = 0; step < 3; ++step) PressKey(VK_UP);
  Shot(L"15-keyboard-volume", p);
  std::printf("player keyboard  play %s, volume %s\n", onPlay ? "reached" : "missed", onVolume ? "reached" : "missed");
  std::fflush(stdout);
  PressKeyWith(VK_MENU, VK_F4);
  PumpFor(200);
  std::printf("player closed    %s\n", p.IsWindow() ? "no" : "by Alt+F4");
  std::fflush(stdout);
  return m_shots;
}

bool CPlayerSession::WriteLog(const std::wstring& path) const {
  std::ofstream out(std::filesystem::path(path), std::ios::binary);
  out << m_log.Text();
  return static_cast<bool>(out);
}
