// The checks another team runs on its module, built from the installed SDK
// and the guide alone (tests/sibling/LibraryDialog.cpp): a library browser on
// the system's caption, driven through its windows, checked by its pixels
// and by the commands that reach it.
#include <gtest/gtest.h>

#include <string>

#include "ModuleDialogFixture.h"
#include "PixelCanvas.h"
#include "TestPaths.h"
#include "WindowCapture.h"

namespace {

// A framed section of 300 x 200 whose frame, at that size, shows Main as it is.
const wchar_t kLibrarySection[] =
    L"[Library]\r\nWindowtype=0\r\nMain=main.bmp\r\nInitSize=0,0,300,200\r\n"
    L"TopParam=300,20,20,10,0,0\r\nLeftParam=6,160,40,10,0,0\r\n"
    L"BottomParam=300,20,20,10,0,0\r\nRightParam=6,160,40,10,0,0\r\n"
    L"[Library/BUTTONS]\r\n1=play, 10, 25, 30, 16, Play\r\n2=stop, 45, 25, 30, 16, Stop\r\n"
    L"3=prev, 80, 25, 30, 16, Previous\r\n4=next, 115, 25, 30, 16, Next\r\n5=reskin, 150, 25, 30, 16, Skin\r\n"
    L"[Library/EDITS]\r\n1=search, 10, 50, 100, 16, 0, 0, 0, find\r\n"
    L"[Library/COMBOBOXINFO]\r\n1=Genre, 120, 50, 100, 16, groupGenre, 0,0,0, 0,0,0, 255,255,255, 0,0,0, "
    L"200,200,200, 0,0,0, 0, , 2, 1, 80, 14, Jazz, Rock, Pop\r\n"
    L"[Library/LISTBOXS]\r\n1=results, 10, 75, 150, 60, 0, 0, 0\r\n"
    L"[Library/TRACKBARINFO]\r\n1=volume, PLAYN, PLAYN, PLAYN, PLAYN, 170, 80, 100, 20, H, 50, Volume, 0, 100\r\n"
    L"[Library/PROGRESSINFO]\r\n1=Seek, Position, 10, 145, 200, 10, H\r\n"
    L"[Library/TEXTINFO]\r\n1=Status, Tahoma, 0, 0, 9, 0x24, 0, 0, 0, 10, 160, 150, 16, Stopped\r\n"
    L"2=Count, Tahoma, 0, 0, 9, 0x24, 0, 0, 0, 170, 160, 100, 16, Nothing found\r\n";

COLORREF MainPixel(int x, int y) { return RGB(x % 256, y, 50); }

using CreateFunction = ITorvaAppModuleView*(WINAPI*)(IConfigEx*);
using TakeLogFunction = void(WINAPI*)(LPWSTR, LONG);
using ReskinFunction = void(WINAPI*)(ITorvaAppModuleView*);
using SetStateFunction = void(WINAPI*)(ITorvaAppModuleView*, LPCWSTR, LONG);

template <class Function>
Function Export(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

std::wstring Text(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

struct LibraryFixture : ModuleDialogFixture {
  HMODULE sibling = nullptr;
  ITorvaAppModuleView* view = nullptr;
  HWND window = nullptr;
  TakeLogFunction takeLog = nullptr;

  void SetUp() override {
    ModuleDialogFixture::SetUp();
    WriteSkin(std::wstring(kPlayerSkin) + kLibrarySection);
    // The sibling imports TorvaConfig.dll, which lies beside it.
    sibling =
        LoadLibraryExW((BuildBinFolder() + L"sibling_dialog.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    ASSERT_NE(sibling, nullptr) << GetLastError();
    takeLog = Export<TakeLogFunction>(sibling, "LibraryTakeLog");
    view = Export<CreateFunction>(sibling, "CreateLibraryDialog")(module.Config());
    ASSERT_NE(view, nullptr);
    window = view->GetWindowHandle();
    PumpMessages();
  }
  void TearDown() override {
    if (view != nullptr) view->Destroy();
    if (sibling != nullptr) FreeLibrary(sibling);
    // The genre box wrote its items to the history file of the program folder.
    DeleteFileW((TestProgramFolder() + L"config\\HistroyRecord.bin").c_str());
    ModuleDialogFixture::TearDown();
  }

  HWND At(int x, int y) const { return ChildWindowFromPoint(window, POINT{x, y}); }
  HWND Search() const { return At(20, 55); }
  HWND Genre() const { return At(200, 55); }
  HWND GenreTyping() const { return GetWindow(Genre(), GW_CHILD); }
  HWND Results() const { return At(20, 80); }
  // The commands the module received since the last call, one a line.
  std::wstring Log() const {
    std::wstring text(16384, L'\0');
    takeLog(&text[0], static_cast<LONG>(text.size()));
    text.resize(wcslen(text.c_str()));
    return text;
  }
  void Click(HWND control, int x, int y) const {
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    PumpMessages();
  }
  void Type(HWND control, const std::wstring& text) const {
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
    for (wchar_t c : text) SendMessageW(control, WM_CHAR, c, 1);
    PumpMessages();
  }
  void ClickListItem(int item) const {
    RECT rect = {};
    SendMessageW(Results(), LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
    Click(Results(), rect.left + 5, (rect.top + rect.bottom) / 2);
  }
  bool FrameShows(const std::function<COLORREF(int, int)>& main) const {
    CPixelCanvas canvas(300, 200);
    SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.DC()), 0);
    for (const POINT p : {POINT{150, 5}, POINT{2, 100}, POINT{297, 100}, POINT{150, 195}, POINT{297, 197}}) {
      if (canvas.Pixel(p.x, p.y) != main(p.x, p.y)) return false;
    }
    return true;
  }
};

}  // namespace

TEST_F(LibraryFixture, TheSkinsFrameIsDrawnWholeInsideTheSystemCaption) {
  RECT client = {};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 200);
  EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION, 0);
  EXPECT_TRUE(FrameShows(MainPixel));
}

// Names come as the guide's table says (buttons, edit boxes and sliders in
// capitals), with the types and values it gives for each kind.
TEST_F(LibraryFixture, CommandsArriveAsTheGuideSays) {
  Click(At(15, 30), 5, 5);
  EXPECT_EQ(Log(), L"PLAY 0 0 0\n");
  Type(Search(), L"Gr");
  EXPECT_EQ(Log(), L"SEARCH 0 \"G\" 13\nSEARCH 0 \"Gr\" 13\n") << "every change, with the marker 13";
  Click(At(20, 150), 50, 5);
  EXPECT_EQ(Log(), L"Seek 0 25 0\n") << "the position, of the range 0-100";
  const HWND volume = At(175, 85);
  const struct {
    WORD code;
    const wchar_t* line;
  } scrolls[] = {{SB_LINERIGHT, L"VOLUME 2 "}, {SB_THUMBPOSITION, L"VOLUME 3 "}, {SB_ENDSCROLL, L"VOLUME 4 "}};
  for (const auto& s : scrolls) {
    SendMessageW(volume, WM_HSCROLL, MAKEWPARAM(s.code, 0), 0);
    EXPECT_EQ(Log().rfind(s.line, 0), 0u) << s.code;
  }
  Type(GenreTyping(), L"Bebop");
  EXPECT_EQ(Log(), L"") << "typing into a combo box sends nothing";
  SetFocus(Search());
  PumpMessages();
  EXPECT_EQ(Log(), L"Genre 0 -10 \"Bebop\" 0\n") << "leaving it: a text that is no item";
  // Once its typing field had the focus, the box holds what the history file
  // holds (here nothing), not the skin's items.
  Type(GenreTyping(), L"Rock");
  SetFocus(Search());
  PumpMessages();
  EXPECT_EQ(Log(), L"Genre 0 -10 \"Rock\" 0\n") << "no item of the skin's any more";
  // Enter, through the host's loop: the text becomes an item, and is sent as
  // a text change; leaving the box then sends its index.
  Type(GenreTyping(), L"Blues");
  MSG enter = {GenreTyping(), WM_KEYDOWN, VK_RETURN, 1, 0, {}};
  EXPECT_NE(view->OnParentMessage(nullptr, WM_SKIN_PRETRANSLATE, 0, reinterpret_cast<LPARAM>(&enter)), 0);
  SetFocus(Search());
  PumpMessages();
  EXPECT_EQ(Log(), L"Genre 0 \"Blues\" 13\nGenre 0 0 \"Blues\" 0\n");
}

TEST_F(LibraryFixture, AListBoxIsWatchedInTheModulesWindowProc) {
  Type(Search(), L"Green");
  Log();
  ClickListItem(1);
  EXPECT_EQ(Log(), L"results selected 1 \"Greensleeves\"\n") << "and no command";
}

// A disabled command makes its edit box read-only; a full refresh disables it too.
TEST_F(LibraryFixture, AnEditBoxFollowsItsCommandsState) {
  const auto setState = Export<SetStateFunction>(sibling, "LibrarySetState");
  setState(view, L"search", 0);
  EXPECT_NE(GetWindowLongPtrW(Search(), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_TRUE(IsWindowEnabled(Search())) << "a named refresh leaves it enabled";
  setState(view, L"", 0);
  EXPECT_FALSE(IsWindowEnabled(Search()));
  setState(view, L"search", 1);
  EXPECT_EQ(GetWindowLongPtrW(Search(), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_FALSE(IsWindowEnabled(Search())) << "until a full refresh";
  setState(view, L"", 0);
  EXPECT_TRUE(IsWindowEnabled(Search()));
}

// The guide's skin switch: the dialog keeps its size, and what the user typed
// and chose comes back onto the new controls.
TEST_F(LibraryFixture, ASkinSwitchKeepsWhatTheUserHad) {
  Click(At(15, 30), 5, 5);
  Type(Search(), L"Green");
  ClickListItem(1);
  Type(GenreTyping(), L"Bebop");
  SetFocus(Search());
  PumpMessages();
  Log();

  const std::wstring other = TestProgramFolder() + L"Skins\\Other\\";
  ASSERT_TRUE(CopyFolder(skinFolder, other));
  const auto otherMain = [](int x, int y) { return RGB(x % 256, y, 150); };
  SaveBitmapFile(MakeBitmap(300, 200, otherMain), other + L"main.bmp");
  module.Config()->SetString(L"CurrentSkinPath", other.c_str(), 0);
  const RECT before = [this] {
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
  }();
  Export<ReskinFunction>(sibling, "LibraryReskin")(view);
  PumpMessages();

  EXPECT_TRUE(FrameShows(otherMain)) << "the other skin's pictures";
  RECT after = {};
  GetWindowRect(window, &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  EXPECT_EQ(Text(Search()), L"Green");
  EXPECT_EQ(SendMessageW(Results(), LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(Results(), LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Text(GenreTyping()), L"Bebop");
  EXPECT_EQ(Text(At(20, 165)), L"Playing");
  EXPECT_EQ(Text(At(175, 165)), L"2 found");
  // The full refresh gives the edit and the combo box their commands again,
  // and they report it.
  const std::wstring log = Log();
  EXPECT_NE(log.find(L"SEARCH 0 \"Green\" 13\n"), std::wstring::npos) << log;
  EXPECT_NE(log.find(L"Genre 0 -10 \"\" 0\n"), std::wstring::npos) << log;
  RemoveTree(other);
}
