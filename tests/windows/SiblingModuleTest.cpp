// A dialog of another module of the product, built in its own DLL against the
// library's exported classes, works as the library's own module dialogs do.
#include <gtest/gtest.h>

#include "ModuleDialogFixture.h"
#include "PixelCanvas.h"
#include "TestPaths.h"

namespace {

using CreateSiblingDialogFunction = ITorvaAppModuleView*(WINAPI*)(IConfigEx*);
using SiblingPlaysFunction = LONG(WINAPI*)();

std::wstring ChildText(HWND child) {
  wchar_t text[64] = {};
  GetWindowTextW(child, text, 64);
  return text;
}

}  // namespace

TEST_F(ModuleDialogFixture, ASiblingModulesDialogDerivesFromTheExportedClasses) {
  std::wstring ini = kPlayerSkin;
  ini +=
      L"[Sibling]\r\nWindowtype=0\r\nMain=main.bmp\r\n"
      L"[Sibling/BUTTONS]\r\n1=play, 10, 10, 40, 20, Play\r\n"
      L"[Sibling/TEXTINFO]\r\n1=Status, Tahoma, 0, 0, 9, 0, 0, 0, 0, 10, 40, 100, 20, Stopped\r\n";
  WriteSkin(ini);
  // The sibling imports TorvaConfig.dll, which lies beside it.
  HMODULE sibling =
      LoadLibraryExW((BuildBinFolder() + L"sibling_dialog.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  ASSERT_NE(sibling, nullptr) << GetLastError();
  auto create = reinterpret_cast<CreateSiblingDialogFunction>(
      reinterpret_cast<void*>(GetProcAddress(sibling, "CreateSiblingDialog")));
  auto plays = reinterpret_cast<SiblingPlaysFunction>(reinterpret_cast<void*>(GetProcAddress(sibling, "SiblingPlays")));
  ASSERT_TRUE(create != nullptr && plays != nullptr);

  ITorvaAppModuleView* view = create(module.Config());
  ASSERT_NE(view, nullptr);
  const HWND window = view->GetWindowHandle();
  wchar_t name[32] = {};
  view->GetName(name, 32);
  EXPECT_STREQ(name, L"Sibling");
  // The skin built its controls: the button at (10, 10), the label at (10, 40).
  const HWND button = ChildWindowFromPoint(window, POINT{15, 15});
  const HWND label = ChildWindowFromPoint(window, POINT{15, 45});
  ASSERT_TRUE(button != window && label != window);
  EXPECT_EQ(ChildText(label), L"Stopped");

  // A click runs the sibling's handler, which changes commands and refreshes.
  SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  PumpMessages();
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(ChildText(label), L"Playing");

  EXPECT_EQ(view->Destroy(), 0);
  EXPECT_FALSE(IsWindow(window));

  // A dialog on the module dialog base itself finds its template in its
  // module, too.
  auto createPanel = reinterpret_cast<CreateSiblingDialogFunction>(
      reinterpret_cast<void*>(GetProcAddress(sibling, "CreateSiblingPanel")));
  ASSERT_NE(createPanel, nullptr);
  ITorvaAppModuleView* panel = createPanel(module.Config());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Destroy(), 0);
  FreeLibrary(sibling);
}
