// How a module dialog finds, loads and extends its skin, translates its texts
// and answers its view operations.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>

#include "DebugOutputCapture.h"
#include "FileSystem.h"
#include "ModuleDialogFixture.h"
#include "PixelCanvas.h"
#include "SkinIniFile.h"
#include "TestPaths.h"
#include "WindowCapture.h"

namespace {

// Brackets every text it translates and reports a language of the test's choice.
class BracketTranslator final : public ILanguageTranslater {
 public:
  ULONG language = 1033;
  std::vector<std::wstring> calls;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE Reserved3() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved4() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved5() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved6() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateWindow(HWND, LPCWSTR section) override {
    calls.push_back(L"TranslateWindow " + std::wstring(section));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Reserved8() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateString(LPWSTR text, LPCWSTR section) override {
    calls.push_back(L"TranslateString " + std::wstring(section));
    const std::wstring bracketed = L"[" + std::wstring(text) + L"]";
    wcsncpy(text, bracketed.c_str(), 127);
    text[127] = L'\0';
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE InitializeTranslation(HMODULE) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetInternalSections(LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Reserved12() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved13() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reserved14() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetCurrentLanguage(ULONG* current, LONG) override {
    *current = language;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetVarList(LPCWSTR, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE FinishSetup() override { return S_OK; }
};

std::wstring Text(IConfigEx* config, const wchar_t* name) {
  wchar_t text[300] = L"<absent>";
  config->GetString(name, text, 300, 0);
  return text;
}

}  // namespace

TEST_F(ModuleDialogFixture, LoadSkinTakesTheCurrentSkinFileTheScrollBarsAndTheInitialSize) {
  TestModuleDialog& d = Open();
  const std::wstring skinFile = skinFolder + L"skin.ini";
  EXPECT_EQ(nsSkin::CurrentSkinFile(), skinFile);
  std::string section;
  const std::string scrollBarPath = LoadedScrollBarSkin(&section);
  EXPECT_EQ(section, "SCROLLBAR");
  EXPECT_EQ(scrollBarPath, std::string(skinFile.begin(), skinFile.end()));
  // "InitSize" 10,20,400,300: the size, not the place (the system caption
  // added afterwards keeps the client area at that size).
  const RECT client = d.GetClientRect();
  EXPECT_EQ(client.right, 400);
  EXPECT_EQ(client.bottom, 300);
  EXPECT_EQ(d.GetInitSize().right, 410);
  EXPECT_TRUE((d.GetStyle() & WS_CLIPCHILDREN) && (d.GetStyle() & WS_CLIPSIBLINGS));
}

TEST_F(ModuleDialogFixture, SkinFileResolution) {
  IConfigEx* config = module.Config();
  BracketTranslator translator;
  const struct {
    const char* what;
    const wchar_t* currentSkinPath;
    const char* languageList;  // null: no list file
    ULONG language;
    const wchar_t* languageFile;  // written into the skin folder when not null
    std::wstring expected;
  } cases[] = {
      {"skin.ini of the current skin folder", L"", nullptr, 1033, nullptr, L"skin.ini"},
      {"the language's file", nullptr, "1033=en.ini\r\n 2052=cn.ini\r\n", 2052, L"cn.ini", L"cn.ini"},
      {"blanks before the number", nullptr, " 2052=cn.ini\r\n", 2052, L"cn.ini", L"cn.ini"},
      {"no line of the language", nullptr, "1033=en.ini\r\n", 2052, L"en.ini", L"skin.ini"},
      {"a named file that is missing", nullptr, "2052=gone.ini\r\n", 2052, nullptr, L"skin.ini"},
      {"a file outside the skin folder", nullptr, "2052=..\\cn.ini\r\n", 2052, L"..\\cn.ini", L"skin.ini"},
      {"a file outside by a detour", nullptr, "2052=a\\..\\..\\cn.ini\r\n", 2052, L"..\\cn.ini", L"skin.ini"},
  };
  for (const auto& c : cases) {
    nsSkin::CurrentSkinFile().clear();
    const std::wstring folderValue =
        c.currentSkinPath != nullptr ? c.currentSkinPath : skinFolder.substr(0, skinFolder.size() - 1);
    config->SetString(L"CurrentSkinPath", folderValue.c_str(), 0);
    DeleteFileW((skinFolder + L"LanguangeAssociatedFiles.ini").c_str());
    if (c.languageList != nullptr) WriteBinaryFile(skinFolder + L"LanguangeAssociatedFiles.ini", c.languageList);
    if (c.languageFile != nullptr) WriteTextFile(skinFolder + c.languageFile, kPlayerSkin);
    translator.language = c.language;

    TestModuleDialog d;
    d.SetConfig(config);
    d.SetTranslator(&translator);
    ASSERT_TRUE(d.CreateModeless()) << c.what;
    if (c.currentSkinPath != nullptr && *c.currentSkinPath == L'\0') {
      // An empty "CurrentSkinPath": the module's folder and "skins\default\",
      // written back as both paths.
      const std::wstring expectedFolder = TestProgramFolder() + L"skins\\default\\";
      EXPECT_EQ(nsSkin::CurrentSkinFile(), expectedFolder + L"skin.ini") << c.what;
      EXPECT_EQ(Text(config, L"CurrentSkinPath"), expectedFolder) << c.what;
      // "SkinPath" is answered from the skin catalogue; the stored value shows
      // in the configuration file, where every current text is written.
      wchar_t stored[300] = {};
      config->ReadIniString(L"SkinPath", L"1", stored, 300, 0, nullptr);
      EXPECT_EQ(std::wstring(stored), expectedFolder) << c.what;
    } else {
      EXPECT_EQ(nsSkin::CurrentSkinFile(), skinFolder + c.expected) << c.what;
    }
    d.DestroyWindow();
    if (c.languageFile != nullptr) DeleteFileW((skinFolder + c.languageFile).c_str());
  }
  DeleteFileW((skinFolder + L"LanguangeAssociatedFiles.ini").c_str());
}

// Cut to the 259 characters the scroll-bar library takes, a longer skin file
// path would name another file; it is refused instead.
TEST_F(ModuleDialogFixture, ASkinFilePathTooLongIsRefusedNotCut) {
  ScratchFolder scratch;
  // A folder of 253 characters: its "skin.ini" has 261, and the first 259 of
  // those name "skin.i", which holds a skin too.
  std::wstring folder = scratch.Path();
  while (folder.size() < 253) {
    folder += std::wstring(std::min<std::size_t>(60, 253 - folder.size() - 1), L'f') + L"\\";
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + folder).c_str(), nullptr));
  }
  ASSERT_EQ(folder.size(), 253u);
  WriteTextFile(folder + L"skin.i", kPlayerSkin);
  module.Config()->SetString(L"CurrentSkinPath", folder.c_str(), 0);
  DebugOutputCapture debug;
  TestModuleDialog d;
  d.SetConfig(module.Config());
  ASSERT_TRUE(d.CreateModeless());
  EXPECT_EQ(nsSkin::CurrentSkinFile(), L"");
  EXPECT_TRUE(debug.Contains(L"Skin file path of 261 characters is too long: the skin is not loaded\n"));
  d.DestroyWindow();
  RemoveTree(L"\\\\?\\" + scratch.Path());
}

TEST_F(ModuleDialogFixture, WithoutConfigurationNothingIsLoaded) {
  TestModuleDialog d;
  ASSERT_TRUE(d.CreateModeless());
  EXPECT_TRUE(nsSkin::CurrentSkinFile().empty());
  EXPECT_TRUE(d.m_buttons.empty());
  d.DestroyWindow();
}

TEST_F(ModuleDialogFixture, TextsAreTranslatedInTheDialogsSection) {
  BracketTranslator translator;
  dialog = std::make_unique<TestModuleDialog>();
  dialog->SetConfig(module.Config());
  dialog->SetTranslator(&translator);
  ASSERT_TRUE(dialog->CreateModeless());
  EXPECT_EQ(dialog->GetWindowText(), L"[Module dialog]");
  EXPECT_EQ(dialog->m_labels[0]->GetText(), L"[Hello]");
  EXPECT_EQ(dialog->m_buttons[0]->m_tipText, L"[Play]");
  EXPECT_NE(std::find(translator.calls.begin(), translator.calls.end(), L"TranslateWindow Player"),
            translator.calls.end());
  std::wstring out = L"stale";
  EXPECT_EQ(dialog->GetTranslatedText(out, L"Stop", L"Other"), L"[Stop]");
  EXPECT_EQ(translator.calls.back(), L"TranslateString Other");
  EXPECT_EQ(dialog->GetTranslatedText(out, nullptr, nullptr), L"");
  wchar_t buffer[128] = L"Mute";
  EXPECT_EQ(dialog->TranslateBuffer(buffer, nullptr), buffer);
  EXPECT_STREQ(buffer, L"[Mute]");
  EXPECT_EQ(translator.calls.back(), L"TranslateString Player");
}

TEST_F(ModuleDialogFixture, ExtensionSections) {
  const std::wstring strips = ProgramFolder() + L"Skins\\Default\\";
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Player/BUTTONSEX]\r\n"
      L"1=PLAY, strip.bmp, , 0, 14, 37, 1, 2, 3, 4, FF0000, 00FF00, 0000FF, 808080, 102030\r\n"
      L"2=stop, strip.bmp, , 1, , , 1, 2\r\n"
      L"3=title, ..\\..\\outside.bmp\r\n"
      L"4=volume, strip.bmp\r\n"
      L"5=nothing, strip.bmp\r\n"
      L"[Player/PROGRESSINFOEX]\r\n1=seek, halves.bmp\r\n";
  WriteSkin(ini);
  SaveBitmapFile(MakeBitmap(160, 20, [](int x, int) { return RGB(x, 0, 0); }), strips + L"strip.bmp");
  SaveBitmapFile(MakeBitmap(100, 20, [](int, int y) { return RGB(0, y * 10, 0); }), strips + L"halves.bmp");
  TestModuleDialog& d = Open();
  nsSkin::CSkinButton& play = *d.m_buttons[0];
  nsSkin::CSkinButton& stop = *d.m_buttons[4];
  const auto* record = reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(GetWindowLongPtrW(stop, GWLP_USERDATA));
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->multiState);
  EXPECT_EQ(record->imagePath, strips + L"strip.bmp");
  EXPECT_EQ(stop.GetStateRect(1).left, 40) << "the strip's second frame for hover";
  EXPECT_EQ(BitmapPixel(stop.GetStateImage(0), 3, 3), RGB(3, 0, 0));
  const auto* playRecord =
      reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(GetWindowLongPtrW(play, GWLP_USERDATA));
  ASSERT_NE(playRecord, nullptr);
  EXPECT_FALSE(playRecord->multiState);
  // A path climbing out of "Skins\Default" is skipped; sliders take no extension.
  EXPECT_EQ(GetWindowLongPtrW(*d.m_labels[0], GWLP_USERDATA), 0);
  EXPECT_EQ(GetWindowLongPtrW(*d.m_sliders[0], GWLP_USERDATA), 0);
  // "/PROGRESSINFOEX" gives the progress bar its picture.
  EXPECT_EQ(BitmapPixel(d.m_progressBars[0]->GetStateImage(0), 1, 2), RGB(0, 20, 0));

  // A second pass keeps the first record.
  d.RefreshSkin(L"Player");
  EXPECT_EQ(reinterpret_cast<const CSkinDialogEx::ButtonExtension*>(GetWindowLongPtrW(stop, GWLP_USERDATA)), record);

  // A multi-state image shows frame value mod 4 in every state above 3.
  TestExecutive& executive = d;
  executive.SetCommandValue(L"stop", 6, FALSE);
  d.UpdateControl(L"stop");
  for (int state = 0; state < 4; ++state) EXPECT_EQ(stop.GetStateRect(state).left, 80) << "state " << state;
  executive.SetCommandValue(L"stop", 3, FALSE);
  d.UpdateControl(L"stop");
  EXPECT_EQ(stop.GetStateRect(3).left, 120);
  EXPECT_EQ(stop.GetStateRect(0).left, 0);

  d.DestroyWindow();
  DeleteFileW((strips + L"strip.bmp").c_str());
  DeleteFileW((strips + L"halves.bmp").c_str());
}

TEST_F(ModuleDialogFixture, ViewOperations) {
  TestModuleDialog& d = Open();
  ITorvaAppModuleView& view = d;
  EXPECT_EQ(view.GetWindowHandle(), d.m_hWnd);
  wchar_t name[16] = L"x";
  EXPECT_EQ(view.GetName(nullptr, 16), E_POINTER);
  EXPECT_EQ(view.GetName(name, 16), 0);
  EXPECT_STREQ(name, L"Player");
  EXPECT_EQ(view.GetName(name, 4), 0);
  EXPECT_STREQ(name, L"Pla") << "cut with its terminator";

  TestExecutive& executive = d;
  executive.SetCommandValue(L"volume", 33, FALSE);
  view.Notify(nullptr, reinterpret_cast<UINT_PTR>(L"volume"));
  EXPECT_EQ(d.m_sliders[0]->GetPos(), 33);

  MSG message = {d.m_hWnd, WM_NULL, 0, 0, 0, {0, 0}};
  EXPECT_EQ(view.OnParentMessage(nullptr, WM_APP + 2003, 0, reinterpret_cast<LPARAM>(&message)), FALSE);
  EXPECT_EQ(view.OnParentMessage(nullptr, WM_APP + 7, 0, 0), 0);

  // Destroy ends the window and the object.
  const HWND window = d.m_hWnd;
  dialog.release();
  EXPECT_EQ(view.Destroy(), 0);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(ModuleDialogFixture, SystemCaptionAndTheCloseBox) {
  TestModuleDialog& d = Open();
  EXPECT_NE(d.GetStyle() & WS_CAPTION, 0u);
  RECT client = {};
  GetClientRect(d, &client);
  EXPECT_EQ(client.right, 400) << "the client area keeps the skin's size";
  EXPECT_EQ(client.bottom, 300);
  d.DestroyWindow();

  // Enter and Escape do nothing; the close box ends a modal dialog with IDOK.
  TestModuleDialog modal;
  modal.SetConfig(module.Config());
  static bool s_openAfterTheKeys = false;
  struct Closer {
    static void CALLBACK Tick(HWND window, UINT, UINT_PTR id, DWORD) {
      static int step = 0;
      const HWND dialogWindow = FindWindowW(nullptr, L"Module dialog");
      if (dialogWindow == nullptr) return;
      if (step == 0) {
        PostMessageW(dialogWindow, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageW(dialogWindow, WM_KEYDOWN, VK_ESCAPE, 0);
      } else {
        KillTimer(window, id);
        s_openAfterTheKeys = IsWindowVisible(dialogWindow) != FALSE;
        PostMessageW(dialogWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      ++step;
    }
  };
  HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  SetTimer(owner, 1, 100, Closer::Tick);
  // The timer belongs to the owner, which the modal loop keeps dispatching to.
  EXPECT_EQ(modal.DoModal(owner), IDOK);
  EXPECT_TRUE(s_openAfterTheKeys) << "Enter and Escape left the dialog open";
  DestroyWindow(owner);
}

namespace {

// A window of another thread with a list box that scrolls, at a screen place
// away from the dialogs; the thread runs its message loop until the object goes.
class OtherThreadList {
 public:
  OtherThreadList() : m_ready(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    m_thread = CreateThread(nullptr, 0, &OtherThreadList::Run, this, 0, &m_threadId);
    WaitForSingleObject(m_ready, 5000);
  }
  ~OtherThreadList() {
    PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(m_thread, 5000);
    CloseHandle(m_thread);
    CloseHandle(m_ready);
  }
  HWND List() const { return m_list; }

 private:
  static DWORD WINAPI Run(LPVOID self) {
    auto* me = static_cast<OtherThreadList*>(self);
    HWND frame = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 600, 80, 200, 140, nullptr,
                                 nullptr, nullptr, nullptr);
    me->m_list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 10, 10, 120, 80,
                                 frame, nullptr, nullptr, nullptr);
    for (int i = 0; i < 40; ++i) SendMessageW(me->m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"line"));
    SetEvent(me->m_ready);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    DestroyWindow(frame);
    return 0;
  }

  HANDLE m_ready;
  HANDLE m_thread = nullptr;
  DWORD m_threadId = 0;
  HWND m_list = nullptr;
};

// The colours the screen shows on the vertical scroll bar's track (below the
// thumb) and thumb of list, after it was drawn afresh.
std::pair<COLORREF, COLORREF> ScrollBarColours(HWND list) {
  RedrawWindow(list, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  PumpMessages();
  Sleep(100);
  PumpMessages();
  SCROLLBARINFO info = {};
  info.cbSize = sizeof(info);
  if (!GetScrollBarInfo(list, OBJID_VSCROLL, &info)) return {CLR_INVALID, CLR_INVALID};
  const POINT track = {(info.rcScrollBar.left + info.rcScrollBar.right) / 2,
                       info.rcScrollBar.bottom - info.dxyLineButton - 4};
  const POINT thumb = {track.x, info.rcScrollBar.top + (info.xyThumbTop + info.xyThumbBottom) / 2};
  HDC screen = GetDC(nullptr);
  const std::pair<COLORREF, COLORREF> colours = {GetPixel(screen, track.x, track.y),
                                                 GetPixel(screen, thumb.x, thumb.y)};
  ReleaseDC(nullptr, screen);
  return colours;
}

// The scroll bar's colours once they are expected, or the last ones seen: a
// window of another thread paints in its own time, later on a slow machine.
std::pair<COLORREF, COLORREF> ScrollBarColoursOnceDrawn(HWND list, std::pair<COLORREF, COLORREF> expected) {
  std::pair<COLORREF, COLORREF> seen = ScrollBarColours(list);
  for (int attempt = 0; attempt < 50 && seen != expected; ++attempt) seen = ScrollBarColours(list);
  return seen;
}

}  // namespace

// The scroll-bar library skins the scroll bars of every window of the process,
// whichever thread made it, and finds the skin's pictures whatever the
// characters of its folder.
TEST_F(ModuleDialogFixture, ScrollBarsAreDrawnFromTheSkinsPictures) {
  enum class Where { kDialogsThread, kThreadBeforeTheSkin, kThreadAfterTheSkin };
  const struct {
    const char* what;
    const wchar_t* folder;  // below the program's "Skins\"
    Where where;
  } cases[] = {
      {"a list box of the dialog's thread", L"Default", Where::kDialogsThread},
      {"a window of a thread that was there before the skin", L"Default", Where::kThreadBeforeTheSkin},
      {"a window of a thread started after the skin", L"Default", Where::kThreadAfterTheSkin},
      {"a skin folder whose name is not ASCII", L"Gr\u00fcn", Where::kDialogsThread},
  };
  for (const auto& c : cases) {
    const std::wstring folder = TestProgramFolder() + L"Skins\\" + c.folder + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring ini = kPlayerSkin;
    ini += L"[SCROLLBAR]\r\nTrack=track.bmp\r\nThumb=thumb.bmp\r\n";
    WriteTextFile(folder + L"skin.ini", ini);
    SaveBitmapFile(MakeBitmap(300, 200, [](int x, int y) { return RGB(x % 256, y, 50); }), folder + L"main.bmp");
    SaveBitmapFile(MakeBitmap(8, 8, [](int, int) { return RGB(0, 160, 0); }), folder + L"track.bmp");
    SaveBitmapFile(MakeBitmap(8, 8, [](int, int) { return RGB(160, 0, 160); }), folder + L"thumb.bmp");
    nsSkin::CurrentSkinFile() = folder + L"skin.ini";

    std::unique_ptr<OtherThreadList> earlier;
    if (c.where == Where::kThreadBeforeTheSkin) earlier = std::make_unique<OtherThreadList>();
    TestModuleDialog& d = Open();
    std::unique_ptr<OtherThreadList> later;
    if (c.where == Where::kThreadAfterTheSkin) later = std::make_unique<OtherThreadList>();
    HWND list = nullptr;
    if (c.where == Where::kDialogsThread) {
      list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER, 200, 100, 120, 80, d,
                             nullptr, nullptr, nullptr);
      for (int i = 0; i < 40; ++i) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"line"));
    }
    const HWND shown = list != nullptr ? list : (earlier != nullptr ? earlier : later)->List();
    const auto [track, thumb] = ScrollBarColoursOnceDrawn(shown, {RGB(0, 160, 0), RGB(160, 0, 160)});
    EXPECT_EQ(track, RGB(0, 160, 0)) << c.what << ": " << DescribeColour(track);
    EXPECT_EQ(thumb, RGB(160, 0, 160)) << c.what << ": " << DescribeColour(thumb);
    if (list != nullptr) DestroyWindow(list);
    earlier.reset();
    later.reset();
    d.DestroyWindow();
    dialog.reset();
    nsSkin::CurrentSkinFile().clear();
  }
}

// Every notification goes to the scroll-bar library first: what it answers
// ends the handling, what it leaves (0) the dialog handles.
TEST_F(ModuleDialogFixture, NotificationsReachTheScrollBarLibraryFirst) {
  std::wstring ini = kPlayerSkin;
  ini += L"[SCROLLBAR]\r\nTrack=track.bmp\r\n";
  WriteSkin(ini);
  SaveBitmapFile(MakeBitmap(8, 8, [](int, int) { return RGB(0, 160, 0); }), skinFolder + L"track.bmp");
  TestModuleDialog& d = Open();
  HWND list = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 200, 100, 120, 80, d,
                              reinterpret_cast<HMENU>(7), nullptr, nullptr);
  for (int i = 0; i < 40; ++i) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"line"));
  NMCUSTOMDRAW draw = {};
  draw.hdr = {list, 7, static_cast<UINT>(NM_CUSTOMDRAW)};
  draw.dwDrawStage = CDDS_PREPAINT;
  EXPECT_EQ(SendMessageW(d, WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&draw)), CDRF_NOTIFYPOSTPAINT);
  EXPECT_TRUE(d.notifications.empty()) << "the library's answer ends the handling";
  NMHDR click = {list, 7, static_cast<UINT>(NM_CLICK)};
  EXPECT_EQ(SendMessageW(d, WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&click)), 0);
  EXPECT_EQ(d.notifications, std::vector<UINT>{static_cast<UINT>(NM_CLICK)});
  DestroyWindow(list);
}

namespace {

// The smallest rectangle around the pixels of picture that have colour.
RECT PixelsOfColour(HBITMAP picture, COLORREF colour) {
  const SIZE size = BitmapSize(picture);
  RECT box = {size.cx, size.cy, -1, -1};
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      if (BitmapPixel(picture, x, y) != colour) continue;
      box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
    }
  }
  return box;
}

}  // namespace

// "/BUTTONSEX" gives a control its font size, text format, text rectangle and
// text colours.
TEST_F(ModuleDialogFixture, ButtonsExtensionSetsHowTheCaptionIsDrawn) {
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Captions]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
      L"[Captions/BUTTONS]\r\n1=caption, 10, 10, 160, 40, Tip, F, , , , WW\r\n2=plain, 10, 60, 160, 40, Tip, F, , , , "
      L"WW\r\n"
      // 26 pixels high, left-aligned (DT_LEFT | DT_VCENTER | DT_SINGLELINE) 30
      // pixels from the left, red in the normal state.
      L"[Captions/BUTTONSEX]\r\n1=caption, , , 0, 26, 36, 30, 0, 0, 0, FF0000, 00FF00, 0000FF, 808080, 102030\r\n";
  WriteSkin(ini);
  TestModuleDialog& d = Open(L"Captions");

  const CBitmap extended = CaptureWindow(*d.m_buttons[0]);
  const RECT text = PixelsOfColour(extended, RGB(255, 0, 0));
  ASSERT_LT(text.left, text.right) << "the caption is drawn in the normal colour";
  EXPECT_GE(text.left, 30) << "inside the text rectangle";
  EXPECT_LT(text.left, 40) << "left-aligned";
  const CBitmap plain = CaptureWindow(*d.m_buttons[1]);
  const RECT plainText = PixelsOfColour(plain, RGB(0, 0, 0));
  ASSERT_LT(plainText.top, plainText.bottom) << "the same caption without the extension";
  EXPECT_GT(text.bottom - text.top, (plainText.bottom - plainText.top) * 3 / 2) << "the larger font";
}

// CSkinDialogInfo keeps each label's text as its command's text: the caption
// at initialisation, and after a refresh the text the label has again.
TEST_F(ModuleDialogFixture, LabelTextsAreTheirCommandsTexts) {
  TestModuleDialog& d = Open();
  TestExecutive& executive = d;
  const auto commandText = [&executive] {
    return std::wstring(reinterpret_cast<const wchar_t*>(executive.GetCommandValue(L"Title", 2)));
  };
  EXPECT_EQ(commandText(), L"Hello") << "the label's caption at initialisation";
  executive.SetCommandText(L"Title", L"Now playing", FALSE);
  d.RefreshCommandUI(L"Title");
  ASSERT_EQ(d.m_labels[0]->GetText(), L"Now playing");
  d.RefreshSkin(L"Player");
  EXPECT_EQ(commandText(), L"Hello") << "the skin's text again, after a refresh";
  EXPECT_EQ(d.m_labels[0]->GetText(), L"Hello");
}

// A module folder holding "multibyte.txt" takes "CurrentSkinPath" as it is,
// even empty, and writes no default back.
TEST_F(ModuleDialogFixture, MultibyteMarkerKeepsTheSkinPathAsItIs) {
  const std::wstring marker = TestProgramFolder() + L"multibyte.txt";
  WriteTextFile(marker, L"");
  IConfigEx* config = module.Config();
  config->SetString(L"CurrentSkinPath", L"", 0);
  TestModuleDialog d;
  d.SetConfig(config);
  ASSERT_TRUE(d.CreateModeless());
  EXPECT_EQ(nsSkin::CurrentSkinFile(), L"\\skin.ini");
  EXPECT_EQ(Text(config, L"CurrentSkinPath"), L"");
  d.DestroyWindow();
  DeleteFileW(marker.c_str());
}

// Without a translator texts stay as the skin has them and the language's
// skin file is never chosen.
TEST_F(ModuleDialogFixture, WithoutATranslatorTextsStayAndSkinIniIsUsed) {
  WriteBinaryFile(skinFolder + L"LanguangeAssociatedFiles.ini", "0=cn.ini\r\n1033=cn.ini\r\n");
  WriteTextFile(skinFolder + L"cn.ini", kPlayerSkin);
  module.Config()->SetString(L"CurrentSkinPath", skinFolder.c_str(), 0);
  TestModuleDialog& d = Open();
  EXPECT_EQ(nsSkin::CurrentSkinFile(), skinFolder + L"skin.ini");
  EXPECT_EQ(d.GetWindowText(), L"Module dialog");
  EXPECT_EQ(d.m_labels[0]->GetText(), L"Hello");
  std::wstring out = L"stale";
  EXPECT_EQ(d.GetTranslatedText(out, L"Stop", nullptr), L"");
  wchar_t buffer[16] = L"Mute";
  d.TranslateBuffer(buffer, nullptr);
  EXPECT_STREQ(buffer, L"Mute");
  DeleteFileW((skinFolder + L"LanguangeAssociatedFiles.ini").c_str());
  DeleteFileW((skinFolder + L"cn.ini").c_str());
}

// What keeps a module dialog from coming up as its skin describes it is told
// in the debugger output; a creation that fails also says so in its result.
TEST_F(ModuleDialogFixture, ProblemsOfCreationAreTold) {
  {
    // The template is looked up in the module that constructs the dialog:
    // this test program, which has no template 4242.
    CSkinDialogEx missing(L"Player", 4242);
    missing.SetConfig(module.Config());
    DebugOutputCapture output;
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(missing.CreateModeless());
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    ASSERT_EQ(output.Messages().size(), 1u);
    EXPECT_EQ(output.Messages()[0].rfind(L"Dialog template 4242 is not in ", 0), 0u) << Narrow(output.Messages()[0]);
    EXPECT_NE(output.Messages()[0].find(L"windows_tests.exe"), std::wstring::npos) << Narrow(output.Messages()[0]);
  }
  const struct {
    const char* what;
    const wchar_t* section;
    bool configured;
    std::wstring message;
  } cases[] = {
      {"no configuration", L"Player", false, L"Module dialog Player has no configuration: its skin is not loaded\n"},
      {"a section the skin lacks", L"Absent", true, L"Skin section Absent is not in " + skinFolder + L"skin.ini\n"},
  };
  for (const auto& c : cases) {
    TestModuleDialog d(c.section);
    if (c.configured) d.SetConfig(module.Config());
    DebugOutputCapture output;
    ASSERT_TRUE(d.CreateModeless()) << c.what;
    EXPECT_TRUE(output.Contains(c.message)) << c.what;
    d.DestroyWindow();
  }
}

// The skin definition file is chosen once for the process; after a skin or
// language switch a module has it chosen again, and its dialogs load the new one.
TEST_F(ModuleDialogFixture, TheSkinFileIsChosenAgainOnRequest) {
  TestModuleDialog& d = Open();
  const std::wstring other = TestProgramFolder() + L"Skins\\Other\\";
  CreateDirectoryW(other.c_str(), nullptr);
  WriteTextFile(other + L"skin.ini", kPlayerSkin);
  CopyFileW((skinFolder + L"main.bmp").c_str(), (other + L"main.bmp").c_str(), FALSE);
  module.Config()->SetString(L"CurrentSkinPath", other.c_str(), 0);
  d.LoadSkin(L"Player");
  EXPECT_EQ(CSkinDialogEx::GetCurrentSkinFile(), skinFolder + L"skin.ini") << "the file chosen first stays";
  CSkinDialogEx::ChooseSkinFileAgain();
  d.LoadSkin(L"Player");
  EXPECT_EQ(CSkinDialogEx::GetCurrentSkinFile(), other + L"skin.ini");
}
