// The translation module the product installs ("mlutil.dll"), loaded from a
// scratch installation with its language files.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ILanguageTranslater.h"
#include "ModuleFactory.h"
#include "TestPaths.h"
#include "TorvaIds.h"

namespace {

// Exercises the real translation library through its public interface: strings, windows, the
// language number and help. The fixture builds a small installation in a scratch folder, loads a
// copy of the library from there and completes the four setup calls before each test. The
// translations expected below come from the 1031.ini written in SetUp, and the variables from its
// SetVarList call. For help, a recording function takes the place of the shell, so no viewer
// opens.
typedef void(__cdecl* PFN_ShellOpener)(const wchar_t* file, const wchar_t* parameters);
typedef void(__cdecl* PFN_SetShellOpener)(PFN_ShellOpener opener);

std::wstring g_openedFile;
std::wstring g_openedParameters;
// The opener is a plain function pointer without a context argument, so the result goes into
// globals. Each call overwrites the last one and must be checked before the next.
void __cdecl RecordOpen(const wchar_t* file, const wchar_t* parameters) {
  g_openedFile = file != nullptr ? file : L"";
  g_openedParameters = parameters != nullptr ? parameters : L"";
}

class TranslatorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring folder = m_scratch.Path();
    CreateDirectoryW((folder + L"Languages").c_str(), nullptr);
    WriteTextFile(folder + L"Languages\\Language.ini", L"[Language]\r\nCurrent=1031\r\n");
    WriteTextFile(folder + L"Languages\\1031.ini",
                  L"[Main]\r\nHello=Hallo <%APPNAME%>\r\nLong=" + std::wstring(300, L'L') +
                      L"\r\n1001=Abbrechen\r\nTitle=Titel von <%APPNAME%>\r\nOK=Gut\r\n"
                      L"[Messages]\r\nBye=Tschuess\r\n");
    ASSERT_TRUE(CopyFileW((BuildBinFolder() + L"mlutil.dll").c_str(), (folder + L"mlutil.dll").c_str(), FALSE));
    m_library = LoadLibraryW((folder + L"mlutil.dll").c_str());
    ASSERT_NE(m_library, nullptr);
    auto factory =
        reinterpret_cast<PFN_ModuleFactory>(reinterpret_cast<void*>(GetProcAddress(m_library, MAKEINTRESOURCEA(1))));
    ASSERT_NE(factory, nullptr);
    ASSERT_EQ(factory(IID_ILanguageTranslater, reinterpret_cast<void**>(&m_translator)), S_OK);
    ASSERT_EQ(m_translator->InitializeTranslation(m_library), S_OK);
    ASSERT_EQ(m_translator->SetVarList(L"<%APPNAME%>;<%COMPANYNAME%>", L"Torva;Soft"), S_OK);
    ASSERT_EQ(m_translator->SetInternalSections(L"Messages|"), S_OK);
    ASSERT_EQ(m_translator->FinishSetup(), S_OK);
  }
  void TearDown() override {
    if (m_translator != nullptr) m_translator->Release();
    if (m_library != nullptr) FreeLibrary(m_library);
  }

  ScratchFolder m_scratch;
  HMODULE m_library = nullptr;
  ILanguageTranslater* m_translator = nullptr;
};

}  // namespace

TEST_F(TranslatorFixture, TranslatesStringsWithVariables) {
  const struct {
    const wchar_t* source;
    const wchar_t* section;
    const wchar_t* expected;
  } cases[] = {
      {L"Hello", L"Main", L"Hallo Torva"}, {L"Untranslated <%COMPANYNAME%>", L"Main", L"Untranslated Soft"},
      {L"Bye", L"Main", L"Bye"},           {L"Bye", nullptr, L"Tschuess"},
      {L"Bye", L"", L"Tschuess"},          {L"", L"Main", L""},
  };
  for (const auto& c : cases) {
    wchar_t text[128] = {};
    wcscpy(text, c.source);
    EXPECT_EQ(m_translator->TranslateString(text, c.section), S_OK) << "source " << c.source;
    EXPECT_STREQ(text, c.expected) << "source " << c.source;
  }
  EXPECT_EQ(m_translator->TranslateString(nullptr, L"Main"), E_POINTER);
}

TEST_F(TranslatorFixture, TranslationNeverWritesPast128Characters) {
  wchar_t text[2048];
  wmemset(text, L'#', 2048);
  wcscpy(text, L"Long");
  ASSERT_EQ(m_translator->TranslateString(text, L"Main"), S_OK);
  // The entry has 300 characters; 127 are kept and the terminator takes index 127. Index 128 must
  // still hold the filler.
  EXPECT_EQ(std::wstring(text), std::wstring(127, L'L'));
  EXPECT_EQ(text[128], L'#');
  // A long untranslated source is cut the same way.
  std::wstring source(500, L's');
  // The explicit zero is part of the string's length, so the result is compared through c_str(),
  // which stops at the first terminator.
  std::wstring buffer = source + L'\0';
  m_translator->TranslateString(buffer.data(), L"Main");
  EXPECT_EQ(std::wstring(buffer.c_str()), std::wstring(127, L's'));
}

TEST_F(TranslatorFixture, ReportsTheConfiguredLanguage) {
  ULONG language = 0;
  EXPECT_EQ(m_translator->GetCurrentLanguage(&language, 0), S_OK);
  EXPECT_EQ(language, 1031u);
  EXPECT_EQ(m_translator->GetCurrentLanguage(nullptr, 0), E_POINTER);
}

TEST_F(TranslatorFixture, TranslatesAWindowAndItsChildren) {
  HWND window =
      CreateWindowExW(0, L"STATIC", L"Title", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  HWND byText = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD, 0, 0, 50, 20, window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(1000)), nullptr, nullptr);
  HWND byId = CreateWindowExW(0, L"BUTTON", L"Cancel", WS_CHILD, 0, 30, 50, 20, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(1001)), nullptr, nullptr);
  HWND untouched = CreateWindowExW(0, L"STATIC", L"Other", WS_CHILD, 0, 60, 50, 20, window, nullptr, nullptr, nullptr);
  EXPECT_EQ(m_translator->TranslateWindow(window, L"Main"), S_OK);
  wchar_t text[64];
  const struct {
    HWND window;
    const wchar_t* expected;
  } cases[] = {{window, L"Titel von Torva"}, {byText, L"Gut"}, {byId, L"Abbrechen"}, {untouched, L"Other"}};
  for (const auto& c : cases) {
    GetWindowTextW(c.window, text, 64);
    EXPECT_STREQ(text, c.expected);
  }
  DestroyWindow(window);
  EXPECT_EQ(m_translator->TranslateWindow(window, L"Main"), E_INVALIDARG);
}

TEST_F(TranslatorFixture, HelpOpensTheCompiledHelpThroughTheShell) {
  auto setOpener =
      reinterpret_cast<PFN_SetShellOpener>(reinterpret_cast<void*>(GetProcAddress(m_library, "SetShellOpener")));
  ASSERT_NE(setOpener, nullptr);
  setOpener(RecordOpen);
  IHelpDisplay* help = nullptr;
  ASSERT_EQ(m_translator->QueryInterface(IID_IHelpDisplay, reinterpret_cast<void**>(&help)), S_OK);
  help->ShowHelpTopic(0, nullptr);
  EXPECT_EQ(g_openedFile, m_scratch.Path() + L"Helps\\English.chm");
  help->ShowHelpTopic(0, L"start.htm");
  EXPECT_EQ(g_openedFile, L"hh.exe");
  EXPECT_EQ(g_openedParameters, L"\"" + m_scratch.Path() + L"Helps\\English.chm::/start.htm\"");
  help->Release();
  setOpener(nullptr);
}
