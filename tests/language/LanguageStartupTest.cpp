// Binding the translation module at start-up, through a recording translation
// module installed as "mlutil.dll" in the program folder.
#include <gtest/gtest.h>
#include <windows.h>

#include "ConfigInstallation.h"
#include "DebugOutputCapture.h"
#include "ModuleUnderTest.h"
#include "PathText.h"
#include "TestPaths.h"

namespace {

// The signature and calling convention must match the fixture library's exports, because
// GetProcAddress checks neither.
typedef const wchar_t*(__cdecl* PFN_RecordedCalls)();
typedef void(__cdecl* PFN_FailCall)(const wchar_t* name);

// Compared as a whole with the last debug message, so its spelling has to stay the same as in the
// module's output.
const wchar_t kLanguageFailure[] = L"Failed to init mulit language\n";

std::wstring CurrentDirectory() {
  // Zero-filled, so a failed call leaves an empty string rather than random characters.
  wchar_t folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, folder);
  return core::WithTrailingBackslash(folder);
}

// These values come back in the SetVarList arguments that the tests spell out, so a change here
// must be made in those expected texts too.
std::vector<std::wstring> WithIdentity(const wchar_t* appName = L"Test Player") {
  return {std::wstring(L"AppName={{scramble:") + appName + L"}}", L"CompanyName={{scramble:Test Soft}}",
          L"AppDataPath={{data}}", L"HomesiteURL=http://127.0.0.1/home", L"SupportMail=help@test.invalid"};
}

// An installation with a translation module (a copy of a fixture library) and
// "Languages\Internal.ini" in the program folder. The test holds the library
// loaded so it can steer and read it around the module's own use.
class LanguageInstallation {
 public:
  // A null library leaves the folder without "mlutil.dll". A null internalIni leaves no file at
  // all, while an empty string writes an empty one; the two lead to different failure messages.
  explicit LanguageInstallation(const wchar_t* library = L"recording_translator.dll",
                                const wchar_t* internalIni = L"[A]\r\nx=1\r\n[B]\r\n",
                                std::vector<std::wstring> versionInfo = WithIdentity())
      : m_installation(std::move(versionInfo)), m_folder(TestProgramFolder()) {
    // The program folder is shared by all the tests, so what an earlier one installed has to go
    // first, or a "missing file" case would find it.
    DeleteFileW((m_folder + L"mlutil.dll").c_str());
    DeleteFileW((m_folder + L"Languages\\Internal.ini").c_str());
    if (library != nullptr) {
      CopyFileW((BuildBinFolder() + library).c_str(), (m_folder + L"mlutil.dll").c_str(), FALSE);
      // This extra reference keeps the library and its recorded calls in memory after the module
      // under test lets go of it. Loading the same path again only raises the count and yields the
      // same handle.
      m_library = LoadLibraryW((m_folder + L"mlutil.dll").c_str());
    }
    CreateDirectoryW((m_folder + L"Languages").c_str(), nullptr);
    if (internalIni != nullptr) WriteTextFile(m_folder + L"Languages\\Internal.ini", internalIni);
  }
  ~LanguageInstallation() {
    // Windows does not delete or overwrite a loaded library, so the next installation can replace
    // the file only once every reference is gone. Tests therefore declare the module after this
    // object, which destroys the module first.
    if (m_library != nullptr) FreeLibrary(m_library);
  }
  HMODULE Library() const { return m_library; }
  // Returns a copy, which stays valid after the library is unloaded. A library without the export
  // gives an empty text.
  std::wstring Calls() const {
    auto calls =
        reinterpret_cast<PFN_RecordedCalls>(reinterpret_cast<void*>(GetProcAddress(m_library, "RecordedCalls")));
    return calls != nullptr ? calls() : L"";
  }
  void FailCall(const wchar_t* name) const {
    // The pointer is called unchecked, so the library must be loaded and must export FailCall.
    reinterpret_cast<PFN_FailCall>(reinterpret_cast<void*>(GetProcAddress(m_library, "FailCall")))(name);
  }
  const ConfigInstallation& Installation() const { return m_installation; }

 private:
  ConfigInstallation m_installation;
  std::wstring m_folder;
  HMODULE m_library = nullptr;
};

std::wstring Year() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return std::to_wstring(now.wYear);
}

}  // namespace

TEST(LanguageStartup, CallsInOrderWithTheirArguments) {
  LanguageInstallation language;
  // An empty name selects no call to fail, so start-up is expected to run through.
  language.FailCall(L"");
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  wchar_t handle[32];
  // The test's own handle can stand in the expected text because both loads of "mlutil.dll" share
  // one handle.
  swprintf(handle, 32, L"%p", static_cast<void*>(language.Library()));
  const std::wstring expected = L"InitializeTranslation " + std::wstring(handle) + L"\n" +
                                L"SetVarList <%APPNAME%>;<%COMPANYNAME%>;<%YEAR%>;<%HomesiteURL%>;<%SupportMail%> "
                                L"Test Player;Test Soft;" +
                                Year() + L";http://127.0.0.1/home;help@test.invalid\n" + L"SetInternalSections A|B|\n" +
                                L"FinishSetup\n";
  EXPECT_EQ(language.Calls(), expected);
  void* bound = nullptr;
  EXPECT_EQ(module.Module()->QueryInterface(IID_ILanguageTranslater, &bound), S_OK);
  EXPECT_NE(bound, nullptr);
}

// The values are joined with semicolons and nothing is escaped, so "A;B" makes six pieces stand
// against five variable names. The test pins this down.
TEST(LanguageStartup, ProductNameWithSeparatorIsPassedUnescaped) {
  LanguageInstallation language(L"recording_translator.dll", L"[A]\r\n", WithIdentity(L"A;B"));
  language.FailCall(L"");
  ModuleUnderTest module;
  ASSERT_EQ(module.Initialize(), S_OK);
  EXPECT_NE(language.Calls().find(
                L"SetVarList <%APPNAME%>;<%COMPANYNAME%>;<%YEAR%>;<%HomesiteURL%>;<%SupportMail%> A;B;Test Soft;"),
            std::wstring::npos)
      << "calls: " << language.Calls().size();
}

TEST(LanguageStartup, EachFailureWritesItsMessage) {
  const std::wstring varListMessage =
      L"SetVarList Failed. aVarNameList: <%APPNAME%>;<%COMPANYNAME%>;<%YEAR%>;<%HomesiteURL%>;<%SupportMail%>, "
      L"aVarValueList: Test Player;Test Soft;" +
      Year() + L";http://127.0.0.1/home;help@test.invalid\n";
  // A null failingCall means FailCall is not used at all, as for the fixture without a factory; an
  // empty one means no call is told to fail. The 127 in that fixture's message is the Windows
  // error for a procedure that was not found.
  const struct Case {
    const char* what;
    const wchar_t* library;
    const wchar_t* internalIni;
    const wchar_t* failingCall;
    std::wstring message;  // empty: no message of its own
  } cases[] = {
      {"no translation module", nullptr, L"[A]\r\n", L"", L"Multi.dll Not Exists.\n"},
      {"no factory", L"no_factory_fixture.dll", L"[A]\r\n", nullptr, L"Load Multi.dll Failed: 127.\n"},
      {"initialisation refused", L"recording_translator.dll", L"[A]\r\n", L"InitializeTranslation",
       L"Initialize MultiLang Failed.\n"},
      {"variables refused", L"recording_translator.dll", L"[A]\r\n", L"SetVarList", varListMessage},
      {"no Internal.ini", L"recording_translator.dll", nullptr, L"", L"Open Internal.ini Failed.\n"},
      {"empty Internal.ini", L"recording_translator.dll", L"", L"", L"GetPrivateProfileSectionNames Failed.\n"},
      {"sections refused", L"recording_translator.dll", L"[A]\r\n", L"SetInternalSections", L""},
      {"setup refused", L"recording_translator.dll", L"[A]\r\n", L"FinishSetup", L""},
  };
  for (const Case& c : cases) {
    // Locals go in reverse order at the end of each round: capture, module, then installation. The
    // library is thus free before the next round replaces it.
    LanguageInstallation language(c.library, c.internalIni);
    if (c.failingCall != nullptr && language.Library() != nullptr) language.FailCall(c.failingCall);
    ModuleUnderTest module;
    DebugOutputCapture debug;
    EXPECT_EQ(module.Initialize(), E_ABORT) << c.what;
    ASSERT_FALSE(debug.Messages().empty()) << c.what;
    // The general message comes last, after any specific one.
    EXPECT_EQ(debug.Messages().back(), kLanguageFailure) << c.what;
    if (!c.message.empty()) {
      EXPECT_TRUE(debug.Contains(c.message)) << c.what;
    } else {
      // Without a message of its own, the step leaves just the general one, so the count must be
      // exactly one.
      EXPECT_EQ(debug.Messages().size(), 1u) << c.what;
    }
  }
}

TEST(LanguageStartup, SetVarListFailureAlsoNamesTheVersionFile) {
  LanguageInstallation language;
  language.FailCall(L"SetVarList");
  ModuleUnderTest module;
  DebugOutputCapture debug;
  module.Initialize();
  const auto& messages = debug.Messages();
  // At least three: the SetVarList failure, the version file's path and the general message at the
  // end. The path is therefore looked up second from the end.
  ASSERT_GE(messages.size(), 3u);
  EXPECT_EQ(messages[messages.size() - 2],
            language.Installation().DataFolder() + L"\\" + language.Installation().VersionFileName());
}

TEST(LanguageStartup, ProgramFolderBecomesTheCurrentDirectory) {
  ScratchFolder elsewhere;
  // One start that succeeds and one that fails at its last step; the folder must change in both.
  for (const wchar_t* failing : {L"", L"FinishSetup"}) {
    LanguageInstallation language;
    language.FailCall(failing);
    SetCurrentDirectoryW(elsewhere.Path().c_str());
    ModuleUnderTest module;
    module.Initialize();
    EXPECT_EQ(CurrentDirectory(), TestProgramFolder()) << "failing call '" << failing << "'";
    // Leaves the scratch folder, since Windows cannot remove a directory that is a process's
    // current one. EXPECT_EQ does not stop the test, so this runs even after a mismatch.
    SetCurrentDirectoryW(TestProgramFolder().c_str());
  }
}

TEST(LanguageStartup, LoadedTranslationModuleStaysReachableAfterALaterFailure) {
  LanguageInstallation language;
  // InitializeTranslation is the first recorded call, so the interface is already bound when
  // start-up aborts, and it must still be handed out.
  language.FailCall(L"InitializeTranslation");
  ModuleUnderTest module;
  EXPECT_EQ(module.Initialize(), E_ABORT);
  void* bound = nullptr;
  EXPECT_EQ(module.Module()->QueryInterface(IID_ILanguageTranslater, &bound), S_OK);
  EXPECT_NE(bound, nullptr);
  // Destroying the module object releases the interface.
  module.Finish();
  // Readable after Finish only because the test still holds its own reference to the library.
  EXPECT_NE(language.Calls().find(L"Release\n"), std::wstring::npos);
}
