// The About box: its template, shown through the configuration with the
// bundled language files, its version line and its picture. Each showing is
// modal; a thread timer inside the modal loop looks at the painted box and
// presses its OK button.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "AboutDlgIds.h"
#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "PixelCanvas.h"
#include "TestPaths.h"
#include "WindowCapture.h"

namespace {

// The version line's template text: the product name variable and a Chinese
// placeholder for the version.
const wchar_t kVersionPlaceholder[] = L"<%APPNAME%><\u4F1A\u52A8\u6001\u4FEE\u6539\u7684\u7248\u672C\u53F7>";

BOOL CALLBACK TakeVisibleDialog(HWND window, LPARAM found) {
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (wcscmp(className, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// The visible dialog of this thread, or null.
HWND ShownDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), TakeVisibleDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

// One showing watched by the thread timer of WhileShown.
struct ShowingWatch {
  const std::function<void(HWND)>* look;
  int seen;
};
ShowingWatch* g_watch = nullptr;

void CALLBACK WatchShowing(HWND, UINT, UINT_PTR, DWORD) {
  const HWND dialog = ShownDialog();
  if (g_watch == nullptr || dialog == nullptr) return;
  ++g_watch->seen;
  if (g_watch->seen == 2) {
    (*g_watch->look)(dialog);
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
  } else if (g_watch->seen > 40) {
    DestroyWindow(dialog);
  }
}

// Runs show, which shows a dialog modally. A thread timer (its messages go
// through the dialog's own loop) waits for the dialog, hands it to look once
// it has been painted, then presses its OK button; a dialog that will not go
// is destroyed, so no test waits for anyone.
INT_PTR WhileShown(const std::function<INT_PTR()>& show, const std::function<void(HWND)>& look) {
  ShowingWatch watch = {&look, 0};
  g_watch = &watch;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, WatchShowing);
  const INT_PTR result = show();
  KillTimer(nullptr, timer);
  g_watch = nullptr;
  EXPECT_GE(watch.seen, 2) << "the dialog was never seen";
  return result;
}

// The dialog's client area as it shows now, freshly painted.
std::unique_ptr<CPixelCanvas> ClientPicture(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT client = {};
  GetClientRect(dialog, &client);
  auto picture = std::make_unique<CPixelCanvas>(client.right, client.bottom);
  CClientDC screen(dialog);
  BitBlt(picture->DC(), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  return picture;
}

// A control's rectangle in its dialog's client coordinates.
RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect = {};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The notices as the template holds them, in English and with the text
// variables; the language files translate them.
const wchar_t kCopyrightNotice[] = L"Copyright (C) <%YEAR%> <%COMPANYNAME%>. All rights reserved.";
const wchar_t kWarningNotice[] =
    L"This program is protected by copyright law and international treaties. Unauthorized reproduction or "
    L"distribution of this program, or any portion of it, may result in severe civil and criminal penalties.";

std::wstring TextOf(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

std::wstring ControlText(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

// An installation whose version file names the product, its home page, its
// support address and version; its language files are the bundled ones and
// the translation module uses language (0: no translation module at all).
struct AboutInstallation {
  explicit AboutInstallation(const std::wstring& appVersion, int language = 1033)
      : installation({L"AppName={{scramble:Test Player}}", L"CompanyName={{scramble:Test Soft}}",
                      L"AppDataPath={{data}}", L"HomesiteURL=http://127.0.0.1/home", L"SupportMail=help@test.invalid",
                      L"AppVersion=" + appVersion}) {
    const std::wstring languages = TestProgramFolder() + L"Languages\\";
    for (const wchar_t* file : {L"1031.ini", L"1033.ini"}) {
      CopyFileW((BundledInstallationFolder() + L"Languages\\" + file).c_str(), (languages + file).c_str(), FALSE);
    }
    WriteTextFile(languages + L"Language.ini", L"[Language]\r\nCurrent=" + std::to_wstring(language) + L"\r\n");
    if (language == 0) DeleteFileW((TestProgramFolder() + L"mlutil.dll").c_str());
    initialized = module.Initialize();
  }

  INT_PTR Show(const std::function<void(HWND)>& look) {
    return WhileShown([this] { return module.Config()->ShowDialog(ConfigDialogAbout, 0); }, look);
  }

  ConfigInstallation installation;
  ModuleUnderTest module;
  HRESULT initialized = E_FAIL;
};

TEST(AboutBox, TemplateShownWithoutConfiguration) {
  struct Control {
    int id;
    const wchar_t* className;
    DWORD kind;   // the style's type bits
    DWORD flags;  // styles it must have
    RECT units;   // x, y, width, height in dialog units
    const wchar_t* text;
  };
  const Control expected[] = {
      {IDC_ABOUT_PICTURE, L"Static", SS_BLACKFRAME, SS_SUNKEN | WS_DISABLED, {6, 8, 307, 35}, L""},
      {IDC_ABOUT_VERSION, L"Static", SS_LEFT, 0, {18, 53, 295, 18}, kVersionPlaceholder},
      {IDC_ABOUT_WEBSITE_LABEL, L"Static", SS_RIGHT, 0, {45, 126, 58, 8}, L"Website:"},
      {IDC_ABOUT_WEBSITE, L"Static", SS_LEFT, 0, {110, 127, 203, 8}, L"<%HomesiteURL%>"},
      {IDC_ABOUT_EMAIL_LABEL, L"Static", SS_RIGHT, 0, {45, 140, 58, 8}, L"Email:"},
      {IDC_ABOUT_EMAIL, L"Static", SS_LEFT, 0, {110, 140, 203, 8}, L"<%SupportMail%>"},
      {-1, L"Static", SS_LEFT, 0, {18, 73, 295, 8}, kCopyrightNotice},
      {-1, L"Static", SS_LEFT, 0, {16, 173, 33, 8}, L"Warning:"},
      {-1, L"Static", SS_LEFT, 0, {52, 173, 261, 40}, kWarningNotice},
      {IDOK, L"Button", BS_DEFPUSHBUTTON, 0, {129, 229, 66, 15}, L"OK"},
  };
  CAboutDlg about;
  const INT_PTR result = WhileShown(
      [&about] { return about.DoModal(); },
      [&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), L"About <%APPNAME%>");
        const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
        EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
                  static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
        RECT size = {0, 0, 320, 249};
        MapDialogRect(dialog, &size);
        RECT client = {};
        GetClientRect(dialog, &client);
        EXPECT_EQ(client.right, size.right);
        EXPECT_EQ(client.bottom, size.bottom);

        LOGFONTW font = {};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof(font), &font);
        EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
        CClientDC screen(nullptr);
        EXPECT_EQ(font.lfHeight, -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72));

        // Every control, in template order, and no other.
        std::size_t row = 0;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT), ++row) {
          ASSERT_LT(row, std::size(expected)) << "a control beyond the template's";
          const Control& control = expected[row];
          SCOPED_TRACE("control " + std::to_string(control.id));
          EXPECT_EQ(GetDlgCtrlID(child), control.id);
          wchar_t className[32] = {};
          GetClassNameW(child, className, 32);
          EXPECT_EQ(_wcsicmp(className, control.className), 0) << className;
          const DWORD childStyle = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
          EXPECT_EQ(childStyle & (wcscmp(control.className, L"Button") == 0 ? BS_TYPEMASK : SS_TYPEMASK), control.kind);
          EXPECT_EQ(childStyle & (control.flags | WS_VISIBLE), control.flags | WS_VISIBLE);
          // The dialog manager maps the position and the size each on its own.
          RECT pixels = control.units;
          MapDialogRect(dialog, &pixels);
          const RECT place = {pixels.left, pixels.top, pixels.left + pixels.right, pixels.top + pixels.bottom};
          const RECT actual = ClientRectOf(dialog, child);
          EXPECT_TRUE(EqualRect(&actual, &place))
              << actual.left << "," << actual.top << "," << actual.right << "," << actual.bottom;
          EXPECT_EQ(TextOf(child), control.text);
        }
        EXPECT_EQ(row, std::size(expected));
      });
  EXPECT_EQ(result, IDOK);
}

TEST(AboutBox, ShownThroughTheConfigurationInEachBundledLanguage) {
  struct Row {
    int language;
    const wchar_t* title;
    const wchar_t* website;
    const wchar_t* email;
    const wchar_t* warning;
    const wchar_t* rightsReserved;  // the end of the copyright notice
    const wchar_t* warningNotice;   // its beginning
  };
  const Row rows[] = {
      {1033, L"About Test Player", L"Website:", L"Email:", L"Warning:", L" Test Soft. All rights reserved.",
       L"This program is protected by copyright law"},
      {1031, L"Info zu Test Player", L"Webseite:", L"E-Mail:", L"Warnung:", L" Test Soft. Alle Rechte vorbehalten.",
       L"Dieses Programm ist durch Urheberrecht"},
  };
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  const std::wstring copyright = L"Copyright (C) " + std::to_wstring(now.wYear);
  for (const Row& row : rows) {
    SCOPED_TRACE("language " + std::to_string(row.language));
    AboutInstallation about(L"1.2.3.4", row.language);
    ASSERT_EQ(about.initialized, S_OK);
    const INT_PTR result = about.Show([&row, &copyright](HWND dialog) {
      EXPECT_EQ(TextOf(dialog), row.title);
      EXPECT_EQ(ControlText(dialog, IDC_ABOUT_VERSION), L"Test Player 1.2.3.4");
      EXPECT_EQ(ControlText(dialog, IDC_ABOUT_WEBSITE_LABEL), row.website);
      EXPECT_EQ(ControlText(dialog, IDC_ABOUT_WEBSITE), L"http://127.0.0.1/home");
      EXPECT_EQ(ControlText(dialog, IDC_ABOUT_EMAIL_LABEL), row.email);
      EXPECT_EQ(ControlText(dialog, IDC_ABOUT_EMAIL), L"help@test.invalid");
      EXPECT_EQ(ControlText(dialog, IDOK), L"OK");
      bool warningSeen = false, copyrightSeen = false, noticeSeen = false;
      for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = TextOf(child);
        warningSeen = warningSeen || text == row.warning;
        copyrightSeen = copyrightSeen || text == copyright + row.rightsReserved;
        noticeSeen = noticeSeen || text.rfind(row.warningNotice, 0) == 0;
      }
      EXPECT_TRUE(warningSeen);
      EXPECT_TRUE(copyrightSeen) << "the product's copyright notice";
      EXPECT_TRUE(noticeSeen) << "the warning notice";
    });
    EXPECT_EQ(result, IDOK);
  }
}

TEST(AboutBox, VersionLine) {
  struct Row {
    const char* name;
    std::wstring appVersion;
    int language;
    std::wstring line;
  };
  const std::wstring forty = L"1234567890.abcdefghij.1234567890.abcdefg";
  ASSERT_EQ(forty.size(), 40u);
  const Row rows[] = {
      // The translation names the product where the template holds a placeholder for the version.
      {"no version, English", L"", 1033, L"Test Player"},
      {"no version, German", L"", 1031, L"Test Player"},
      // The version buffer holds 31 characters and its terminator.
      {"a version of 40 characters", forty, 1033, L"Test Player " + forty.substr(0, 31)},
      {"no translation module", L"5.6", 0, L"Test Player 5.6"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AboutInstallation about(row.appVersion, row.language);
    std::wstring line, title;
    EXPECT_EQ(about.Show([&](HWND dialog) {
      line = ControlText(dialog, IDC_ABOUT_VERSION);
      title = TextOf(dialog);
    }),
              IDOK);
    EXPECT_EQ(line, row.line);
    if (row.language == 0) {
      // The start-up failed at its language step; the box still shows, untranslated.
      EXPECT_EQ(about.initialized, E_ABORT);
      EXPECT_EQ(title, L"About <%APPNAME%>");
    }
  }
}

TEST(AboutBox, PictureIsStretchedIntoItsFrame) {
  const COLORREF topLeft = RGB(220, 30, 30), topRight = RGB(30, 200, 30), bottomLeft = RGB(30, 30, 220),
                 bottomRight = RGB(230, 220, 40);
  const auto quadrants = [=](int width, int height) {
    return MakeBitmap(width, height, [=](int x, int y) {
      if (y < height / 2) return x < width / 2 ? topLeft : topRight;
      return x < width / 2 ? bottomLeft : bottomRight;
    });
  };
  enum class Picture { kSmall, kLarge, kUndecodable, kMissing };
  struct Row {
    const char* name;
    Picture picture;
    const wchar_t* skinPathSuffix;  // added to the skin folder; null: an empty "CurrentSkinPath"
    bool shown;
  };
  const Row rows[] = {
      {"a small picture is enlarged", Picture::kSmall, L"", true},
      {"a large picture is shrunk", Picture::kLarge, L"", true},
      {"a skin path ending in a backslash", Picture::kSmall, L"\\", true},
      {"a file the decoder rejects", Picture::kUndecodable, L"", false},
      {"no picture file", Picture::kMissing, L"", false},
      {"an empty skin path", Picture::kSmall, nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    AboutInstallation about(L"1.0");
    const std::wstring skin = TestProgramFolder() + L"Skins\\Default";
    const std::wstring file = skin + L"\\about.jpg";
    switch (row.picture) {
      case Picture::kSmall: ASSERT_TRUE(SaveBitmapFile(quadrants(8, 4), file)); break;
      case Picture::kLarge: ASSERT_TRUE(SaveBitmapFile(quadrants(1200, 300), file)); break;
      case Picture::kUndecodable: WriteTextFile(file, L"not a picture"); break;
      case Picture::kMissing: DeleteFileW(file.c_str()); break;
    }
    about.module.Config()->SetString(L"CurrentSkinPath",
                                     row.skinPathSuffix != nullptr ? (skin + row.skinPathSuffix).c_str() : L"", 0);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    const INT_PTR result = about.Show([&](HWND dialog) {
      const HWND frame = GetDlgItem(dialog, IDC_ABOUT_PICTURE);
      EXPECT_TRUE(IsWindowVisible(frame));
      const RECT r = ClientRectOf(dialog, frame);
      const auto picture = ClientPicture(dialog);
      const int inset = 5, middleX = (r.left + r.right) / 2, middleY = (r.top + r.bottom) / 2;
      struct Point {
        const char* where;
        int x, y;
        COLORREF colour;
      } points[] = {
          {"top left", r.left + inset, r.top + inset, row.shown ? topLeft : face},
          {"top right", r.right - 1 - inset, r.top + inset, row.shown ? topRight : face},
          {"bottom left", r.left + inset, r.bottom - 1 - inset, row.shown ? bottomLeft : face},
          {"bottom right", r.right - 1 - inset, r.bottom - 1 - inset, row.shown ? bottomRight : face},
          {"left of the frame", r.left - 2, middleY, face},
          {"right of the frame", r.right + 1, middleY, face},
          {"above the frame", middleX, r.top - 2, face},
          {"below the frame", middleX, r.bottom + 1, face},
      };
      for (const Point& point : points) {
        EXPECT_EQ(DescribeColour(picture->Pixel(point.x, point.y)), DescribeColour(point.colour)) << point.where;
      }
    });
    EXPECT_EQ(result, IDOK);
  }
}

}  // namespace
