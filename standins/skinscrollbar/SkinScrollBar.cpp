// The scroll-bar skin library: after SkinSB_LoadSkin, the window scroll bars
// of the calling thread's windows are drawn from the pictures that the skin
// file's section names ("Track", "Thumb", "ArrowUp", "ArrowDown", files in the
// skin's folder, stretched to their places). A section that names no picture
// leaves the scroll bars as the system draws them. It remembers the path and
// section it was given (SkinSB_GetLoadedSkin, for whoever wants to check).
#include <windows.h>

#include <string>

namespace {

struct ScrollBarSkin {
  std::string path;
  std::string section;
  HBITMAP track = nullptr;
  HBITMAP thumb = nullptr;
  HBITMAP arrowUp = nullptr;
  HBITMAP arrowDown = nullptr;
  HHOOK hook = nullptr;
};
ScrollBarSkin g_skin;

void ReleasePictures() {
  for (HBITMAP* picture : {&g_skin.track, &g_skin.thumb, &g_skin.arrowUp, &g_skin.arrowDown}) {
    if (*picture != nullptr) ::DeleteObject(*picture);
    *picture = nullptr;
  }
}

HBITMAP LoadPicture(const std::string& folder, const std::string& section, const std::string& file, const char* key) {
  char name[MAX_PATH] = {};
  ::GetPrivateProfileStringA(section.c_str(), key, "", name, MAX_PATH, file.c_str());
  if (name[0] == '\0') return nullptr;
  return static_cast<HBITMAP>(::LoadImageA(nullptr, (folder + name).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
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
      case LB_ADDSTRING: {
        const LONG_PTR style = ::GetWindowLongPtrW(call->hwnd, GWL_STYLE);
        if ((style & WS_VSCROLL) != 0) PaintScrollBar(call->hwnd, OBJID_VSCROLL, true);
        if ((style & WS_HSCROLL) != 0) PaintScrollBar(call->hwnd, OBJID_HSCROLL, false);
        break;
      }
      default:
        break;
    }
  }
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI SkinSB_LoadSkin(const char* path, const char* section) {
  g_skin.path = path != nullptr ? path : "";
  g_skin.section = section != nullptr ? section : "";
  ReleasePictures();
  const std::size_t slash = g_skin.path.find_last_of('\\');
  const std::string folder = slash == std::string::npos ? std::string() : g_skin.path.substr(0, slash + 1);
  g_skin.track = LoadPicture(folder, g_skin.section, g_skin.path, "Track");
  g_skin.thumb = LoadPicture(folder, g_skin.section, g_skin.path, "Thumb");
  g_skin.arrowUp = LoadPicture(folder, g_skin.section, g_skin.path, "ArrowUp");
  g_skin.arrowDown = LoadPicture(folder, g_skin.section, g_skin.path, "ArrowDown");
  const bool anyPicture = g_skin.track != nullptr || g_skin.thumb != nullptr || g_skin.arrowUp != nullptr ||
                          g_skin.arrowDown != nullptr;
  if (anyPicture && g_skin.hook == nullptr) {
    g_skin.hook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, AfterWindowProc, nullptr, ::GetCurrentThreadId());
  }
  return TRUE;
}

__declspec(dllexport) LONG WINAPI SkinSB_ParentWndProc(HWND, UINT, WPARAM, LPARAM) { return 0; }

// The path and section of the last SkinSB_LoadSkin, cut to the buffers.
__declspec(dllexport) void WINAPI SkinSB_GetLoadedSkin(char* path, int pathSize, char* section, int sectionSize) {
  if (path != nullptr && pathSize > 0) ::lstrcpynA(path, g_skin.path.c_str(), pathSize);
  if (section != nullptr && sectionSize > 0) ::lstrcpynA(section, g_skin.section.c_str(), sectionSize);
}

}  // extern "C"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_DETACH) {
    if (g_skin.hook != nullptr) ::UnhookWindowsHookEx(g_skin.hook);
    ReleasePictures();
  }
  return TRUE;
}
