// The scroll-bar skin library: after SkinSB_LoadSkin, the window scroll bars
// of the process's windows, whichever thread made them, are drawn from the
// pictures that the skin file's section names ("Track", "Thumb", "ArrowUp",
// "ArrowDown", files in the skin's folder, stretched to their places). A
// section that names no picture leaves the scroll bars as the system draws
// them. The path comes in the Macintosh code page, as the configuration
// library converts it. A skinned window's parent offers its notifications:
// the custom drawing of a child with skinned scroll bars asks to be told
// when the child has painted, and the scroll bars are drawn again then. It
// remembers the path and section it was given (SkinSB_GetLoadedSkin, for
// whoever wants to check).
#include <windows.h>

#include <commctrl.h>
#include <tlhelp32.h>

#include <map>
#include <string>

namespace {

struct ScrollBarSkin {
  std::string path;
  std::string section;
  HBITMAP track = nullptr;
  HBITMAP thumb = nullptr;
  HBITMAP arrowUp = nullptr;
  HBITMAP arrowDown = nullptr;
  std::map<DWORD, HHOOK> hooks;  // by thread
};
ScrollBarSkin g_skin;
// Threads paint their windows at the same time; a picture is selected into
// one device context at a time.
CRITICAL_SECTION g_lock;

struct Locked {
  Locked() { ::EnterCriticalSection(&g_lock); }
  ~Locked() { ::LeaveCriticalSection(&g_lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

bool AnyPicture() {
  return g_skin.track != nullptr || g_skin.thumb != nullptr || g_skin.arrowUp != nullptr || g_skin.arrowDown != nullptr;
}

void ReleasePictures() {
  for (HBITMAP* picture : {&g_skin.track, &g_skin.thumb, &g_skin.arrowUp, &g_skin.arrowDown}) {
    if (*picture != nullptr) ::DeleteObject(*picture);
    *picture = nullptr;
  }
}

std::wstring Wide(const std::string& text, UINT codePage) {
  const int length = ::MultiByteToWideChar(codePage, 0, text.c_str(), -1, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(codePage, 0, text.c_str(), -1, &wide[0], length);
  wide.resize(static_cast<std::size_t>(length) - 1);
  return wide;
}

HBITMAP LoadPicture(const std::wstring& folder, const std::wstring& section, const std::wstring& file,
                    const wchar_t* key) {
  wchar_t name[MAX_PATH] = {};
  ::GetPrivateProfileStringW(section.c_str(), key, L"", name, MAX_PATH, file.c_str());
  if (name[0] == L'\0') return nullptr;
  return static_cast<HBITMAP>(::LoadImageW(nullptr, (folder + name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

void Stretch(HDC target, const RECT& place, HBITMAP picture) {
  if (picture == nullptr || place.right <= place.left || place.bottom <= place.top) return;
  BITMAP info = {};
  ::GetObjectW(picture, sizeof(info), &info);
  HDC source = ::CreateCompatibleDC(target);
  HGDIOBJ previous = ::SelectObject(source, picture);
  ::SetStretchBltMode(target, COLORONCOLOR);
  ::StretchBlt(target, place.left, place.top, place.right - place.left, place.bottom - place.top, source, 0, 0,
               info.bmWidth, info.bmHeight, SRCCOPY);
  ::SelectObject(source, previous);
  ::DeleteDC(source);
}

// Draws one scroll bar of window over what the system drew.
void PaintScrollBar(HWND window, LONG object, bool vertical) {
  const Locked locked;
  SCROLLBARINFO info = {};
  info.cbSize = sizeof(info);
  if (!::GetScrollBarInfo(window, object, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) != 0) return;
  RECT windowRect = {};
  ::GetWindowRect(window, &windowRect);
  RECT bar = info.rcScrollBar;
  ::OffsetRect(&bar, -windowRect.left, -windowRect.top);
  const int arrow = vertical ? bar.right - bar.left : bar.bottom - bar.top;
  HDC dc = ::GetWindowDC(window);
  if (dc == nullptr) return;
  Stretch(dc, bar, g_skin.track);
  RECT first = bar, last = bar;
  if (vertical) {
    first.bottom = first.top + arrow, last.top = last.bottom - arrow;
  } else {
    first.right = first.left + arrow, last.left = last.right - arrow;
  }
  Stretch(dc, first, g_skin.arrowUp);
  Stretch(dc, last, g_skin.arrowDown);
  if (info.xyThumbBottom > info.xyThumbTop) {
    RECT thumb = bar;
    if (vertical) {
      thumb.top = bar.top + info.xyThumbTop, thumb.bottom = bar.top + info.xyThumbBottom;
    } else {
      thumb.left = bar.left + info.xyThumbTop, thumb.right = bar.left + info.xyThumbBottom;
    }
    Stretch(dc, thumb, g_skin.thumb);
  }
  ::ReleaseDC(window, dc);
}

bool HasScrollBars(HWND window) { return (::GetWindowLongPtrW(window, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL)) != 0; }

void PaintScrollBars(HWND window) {
  const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
  if ((style & WS_VSCROLL) != 0) PaintScrollBar(window, OBJID_VSCROLL, true);
  if ((style & WS_HSCROLL) != 0) PaintScrollBar(window, OBJID_HSCROLL, false);
}

LRESULT CALLBACK AfterWindowProc(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    switch (call->message) {
      case WM_NCPAINT:
      case WM_PAINT:
      case WM_VSCROLL:
      case WM_HSCROLL:
      case WM_MOUSEWHEEL:
      case WM_SIZE:
      case WM_KEYDOWN:
      case LB_SETTOPINDEX:
      case LB_ADDSTRING: PaintScrollBars(call->hwnd); break;
      default: break;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each thread of the process gets the hook once; called with the lock held.
void HookThread(DWORD thread) {
  if (g_skin.hooks.count(thread) != 0) return;
  if (HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, AfterWindowProc, nullptr, thread))
    g_skin.hooks[thread] = hook;
}

void HookEveryThread() {
  const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return;
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  for (BOOL more = ::Thread32First(snapshot, &entry); more; more = ::Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == ::GetCurrentProcessId()) HookThread(entry.th32ThreadID);
  }
  ::CloseHandle(snapshot);
}

void UnhookThread(DWORD thread) {
  const auto found = g_skin.hooks.find(thread);
  if (found == g_skin.hooks.end()) return;
  ::UnhookWindowsHookEx(found->second);
  g_skin.hooks.erase(found);
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI SkinSB_LoadSkin(const char* path, const char* section) {
  const Locked locked;
  g_skin.path = path != nullptr ? path : "";
  g_skin.section = section != nullptr ? section : "";
  ReleasePictures();
  const std::wstring file = Wide(g_skin.path, CP_MACCP);
  const std::wstring sectionName = Wide(g_skin.section, CP_MACCP);
  const std::size_t slash = file.find_last_of(L'\\');
  const std::wstring folder = slash == std::wstring::npos ? std::wstring() : file.substr(0, slash + 1);
  g_skin.track = LoadPicture(folder, sectionName, file, L"Track");
  g_skin.thumb = LoadPicture(folder, sectionName, file, L"Thumb");
  g_skin.arrowUp = LoadPicture(folder, sectionName, file, L"ArrowUp");
  g_skin.arrowDown = LoadPicture(folder, sectionName, file, L"ArrowDown");
  if (AnyPicture()) HookEveryThread();
  return TRUE;
}

// A child with skinned scroll bars that draws itself through custom drawing
// is asked to report the end of its painting, after which its scroll bars
// are drawn again. Everything else is left to the parent (0).
__declspec(dllexport) LONG WINAPI SkinSB_ParentWndProc(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_NOTIFY || lParam == 0) return 0;
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header->code != static_cast<UINT>(NM_CUSTOMDRAW) || !HasScrollBars(header->hwndFrom)) return 0;
  {
    const Locked locked;
    if (!AnyPicture()) return 0;
  }
  const auto* draw = reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
  if (draw->dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYPOSTPAINT;
  if (draw->dwDrawStage == CDDS_POSTPAINT) PaintScrollBars(header->hwndFrom);
  return 0;
}

// The path and section of the last SkinSB_LoadSkin, cut to the buffers.
__declspec(dllexport) void WINAPI SkinSB_GetLoadedSkin(char* path, int pathSize, char* section, int sectionSize) {
  const Locked locked;
  if (path != nullptr && pathSize > 0) ::lstrcpynA(path, g_skin.path.c_str(), pathSize);
  if (section != nullptr && sectionSize > 0) ::lstrcpynA(section, g_skin.section.c_str(), sectionSize);
}

}  // extern "C"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  switch (reason) {
    case DLL_PROCESS_ATTACH: ::InitializeCriticalSection(&g_lock); break;
    case DLL_THREAD_ATTACH: {
      // A thread started after the skin was loaded is skinned too.
      const Locked locked;
      if (AnyPicture()) HookThread(::GetCurrentThreadId());
      break;
    }
    case DLL_THREAD_DETACH: {
      const Locked locked;
      UnhookThread(::GetCurrentThreadId());
      break;
    }
    case DLL_PROCESS_DETACH:
      while (!g_skin.hooks.empty()) UnhookThread(g_skin.hooks.begin()->first);
      ReleasePictures();
      ::DeleteCriticalSection(&g_lock);
      break;
    default: break;
  }
  return TRUE;
}
