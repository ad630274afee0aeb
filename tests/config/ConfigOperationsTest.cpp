// The IConfigEx operations: special names, buffers, profile values and the
// scrambled ones.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "ScrambleKey.h"
#include "Scrambling.h"
#include "TestPaths.h"

namespace {

// Gives each test its own installation and initialized module. The order of the members matters:
// the installation has to exist before the module is built, and it outlives the module because
// members are destroyed in reverse order. The config pointer is taken from the module and is used
// only while that lives.
struct ConfigFixture : ::testing::Test {
  ConfigInstallation installation{{L"AppName={{scramble:Test Player}}", L"CompanyName={{scramble:Test Soft}}",
                                   L"AppDataPath={{data}}", L"EncryptedKeys={{scramble:A;;B;}}", L"VersionFlags=5",
                                   L"AppVersion=9.8.7"}};
  ModuleUnderTest module;
  IConfigEx* config = module.Config();
  void SetUp() override { ASSERT_EQ(module.Initialize(), S_OK); }
  std::wstring ConfigFile() const { return installation.DataFolder() + L"\\" + installation.VersionFileName(); }
  // Writes to the file directly, past the module, so a test decides exactly what is stored.
  void WriteConfigValue(const wchar_t* section, const wchar_t* key, const std::wstring& value) {
    WritePrivateProfileStringW(section, key, value.c_str(), ConfigFile().c_str());
  }
  std::wstring ReadConfigValue(const wchar_t* section, const wchar_t* key) {
    wchar_t text[64] = {};
    GetPrivateProfileStringW(section, key, L"<none>", text, 64, ConfigFile().c_str());
    return text;
  }
};

// The file's last write time, read and set.
ULONGLONG LastWriteTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

void SetLastWriteTime(const std::wstring& path, ULONGLONG time) {
  HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  const FILETIME written = {static_cast<DWORD>(time), static_cast<DWORD>(time >> 32)};
  SetFileTime(file, nullptr, nullptr, &written);
  CloseHandle(file);
}

// Replaces a text in the file's bytes by one of its length, the last write time kept.
void ReplaceInFileKeepingItsTime(const std::wstring& path, const std::string& text, const std::string& by) {
  const ULONGLONG time = LastWriteTime(path);
  std::string bytes = ReadBinaryFile(path);
  const std::size_t at = bytes.find(text);
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(text.size(), by.size());
  bytes.replace(at, text.size(), by);
  WriteBinaryFile(path, bytes);
  SetLastWriteTime(path, time);
  ASSERT_EQ(LastWriteTime(path), time);
}

// Pads with '0' or cuts to reach the wanted length, so the cases differ only in how long the
// stored text is.
std::wstring ScrambledOfLength(std::size_t length) {
  std::wstring text = core::Scramble(L"secret", core::kScrambleMultiplier);
  text.resize(length, L'0');
  return text;
}

}  // namespace

// Checks both neighbours of the accepted length: 510 characters give "secret", while 509 and 511
// give an empty string.
TEST_F(ConfigFixture, ScrambledValuesDecodeOnlyAtExactly510Characters) {
  const struct {
    std::size_t length;
    const wchar_t* expected;
  } cases[] = {{509, L""}, {510, L"secret"}, {511, L""}};
  for (const auto& c : cases) {
    WriteConfigValue(L"Web", L"Search", ScrambledOfLength(c.length));
    // Starts non-empty, so an empty result proves that the call cleared the buffer.
    wchar_t text[32] = L"x";
    config->ReadIniString(L"Web", L"Search", text, 32, 0, nullptr);
    EXPECT_STREQ(text, c.expected) << c.length << " characters";
  }
}

TEST_F(ConfigFixture, ScrambledValueFitsASmallBuffer) {
  WriteConfigValue(L"Web", L"FAQ", core::Scramble(L"http://127.0.0.1/faq", core::kScrambleMultiplier));
  wchar_t text[8] = {};
  // Asking for "faq" where "FAQ" was written shows that the string read still decodes when the
  // case differs.
  config->ReadIniString(L"Web", L"faq", text, 8, 0, nullptr);
  EXPECT_STREQ(text, L"http://");
  wchar_t untouched[4] = L"abc";
  EXPECT_EQ(config->ReadIniString(L"Web", L"FAQ", untouched, 0, 0, nullptr), 0);
  EXPECT_STREQ(untouched, L"abc");
  EXPECT_EQ(config->ReadIniString(L"Web", L"FAQ", nullptr, 8, 0, nullptr), 0);
}

// The fixture's list is "A;;B;", so A and B are decoded and the empty parts between the separators
// must do no harm.
TEST_F(ConfigFixture, EncryptedKeysListAddsExactlyItsNamedKeys) {
  WriteConfigValue(L"Numbers", L"A", core::Scramble(L"42", core::kScrambleMultiplier));
  // The number ends at the first character that is not a digit, so the text after -17 is ignored.
  WriteConfigValue(L"Numbers", L"B", core::Scramble(L"-17 apples", core::kScrambleMultiplier));
  WriteConfigValue(L"Numbers", L"C", L"7");
  WriteConfigValue(L"Numbers", L"Big", L"99");
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"A", 0, 0, nullptr), 42);
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"B", 0, 0, nullptr), -17);
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"C", 0, 0, nullptr), 7);
  // Only the version file's list counts for integers, not the built-in keys.
  WriteConfigValue(L"Numbers", L"Flags", L"12");
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"Flags", 0, 0, nullptr), 12);
  // Names are case-sensitive in the list.
  WriteConfigValue(L"Numbers", L"a", L"3");
  // Windows matches profile keys ignoring case, so the write above replaced the scrambled A with a
  // plain 3. As "a" is not in the list, it is read without decoding.
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"a", 0, 0, nullptr), 3);
}

// Numbers beyond the int range must stop at its ends instead of wrapping: 99999999999 is far above
// 2147483647.
TEST_F(ConfigFixture, ScrambledIntegersSaturate) {
  WriteConfigValue(L"Numbers", L"A", core::Scramble(L"99999999999", core::kScrambleMultiplier));
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"A", 0, 0, nullptr), INT_MAX);
  WriteConfigValue(L"Numbers", L"A", core::Scramble(L"-99999999999", core::kScrambleMultiplier));
  EXPECT_EQ(config->ReadIniInt(L"Numbers", L"A", 0, 0, nullptr), INT_MIN);
}

TEST_F(ConfigFixture, ProfileValuesOfTheConfigurationOrAnotherFile) {
  // The largest unsigned value must be written as such and not as -1.
  config->WriteIniInt(L"Player", L"Volume", 4294967295u, 0, 0);
  EXPECT_EQ(ReadConfigValue(L"Player", L"Volume"), L"4294967295");
  EXPECT_TRUE(config->WriteIniString(L"Player", L"Name", L"  spaced", 0, 1));
  wchar_t text[16] = {};
  // The leading blanks do not survive the round trip; the result counts the 6 characters of
  // "spaced" without the terminator.
  EXPECT_EQ(config->ReadIniString(L"Player", L"Name", text, 16, 0, nullptr), 6);
  EXPECT_STREQ(text, L"spaced");

  ScratchFolder scratch;
  const std::wstring other = scratch.Path() + L"other.ini";
  WriteTextFile(other, L"[S]\r\nN=12\r\nT=hello\r\n");
  // A path as the last argument makes the read use that file; the null pointers above select the
  // module's own configuration file.
  EXPECT_EQ(config->ReadIniInt(L"S", L"N", 0, 0, other.c_str()), 12);
  EXPECT_EQ(config->ReadIniString(L"S", L"T", text, 16, 0, other.c_str()), 5);
  EXPECT_STREQ(text, L"hello");
  EXPECT_EQ(config->ReadIniInt(L"S", L"Missing", 0, 0, other.c_str()), 0);
}

// Looks at the file itself to see what was persisted: "LastFolder" becomes a section with the
// value under key "1". With 1 as the last argument nothing reaches the file.
TEST_F(ConfigFixture, SetStringWritesKeyOneOfItsSectionForCurrentValues) {
  config->SetString(L"LastFolder", L"C:\\Media", 0);
  EXPECT_EQ(ReadConfigValue(L"LastFolder", L"1"), L"C:\\Media");
  config->SetString(L"DefaultOnly", L"x", 1);
  EXPECT_EQ(ReadConfigValue(L"DefaultOnly", L"1"), L"<none>");
  config->SetString(L"tempfolder", L"C:\\T\\", 0);
  // "tempfolder" is kept out of the file, yet the read below still returns it, so the value lives
  // in memory only.
  EXPECT_EQ(ReadConfigValue(L"tempfolder", L"1"), L"<none>");
  wchar_t text[16] = {};
  config->GetString(L"tempfolder", text, 16, 0);
  EXPECT_STREQ(text, L"C:\\T\\");
}

// A text the configuration file holds from the module's own last writes is
// not written again (a write rewrites the whole file); any change made to the
// file since, by whatever writer and however small, brings the write back.
TEST_F(ConfigFixture, TextsAreWrittenUnlessTheFileHoldsThemFromTheModulesWrites) {
  const std::wstring file = ConfigFile();
  const ULONGLONG longAgo = 130000000000000000ull;  // 2012
  config->SetString(L"LastFolder", L"C:\\Media", 0);
  SetLastWriteTime(file, longAgo);
  config->SetString(L"LastFolder", L"C:\\Media", 0);
  EXPECT_EQ(LastWriteTime(file), longAgo) << "the same text again leaves the file as it is";
  config->SetString(L"LastFolder", L"C:\\Music", 0);
  EXPECT_EQ(ReadConfigValue(L"LastFolder", L"1"), L"C:\\Music");
  EXPECT_NE(LastWriteTime(file), longAgo) << "another text is written";

  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"another writer", [&] { WriteConfigValue(L"LastFolder", L"1", L"D:\\Other"); }},
      {"the module's own profile write, the section in other capitals",
       [&] { config->WriteIniString(L"LASTFOLDER", L"1", L"D:\\Other", 0, 0); }},
      {"the section deleted", [&] { config->WriteIniString(L"LastFolder", nullptr, nullptr, 0, 0); }},
      {"a change of the same length, the file's time kept",
       [&] { ReplaceInFileKeepingItsTime(file, "C:\\Music", "D:\\Mus1c"); }},
      {"another section changed", [&] { WriteConfigValue(L"Neighbour", L"1", L"x"); }},
  };
  for (const auto& c : changes) {
    config->SetString(L"LastFolder", L"C:\\Music", 0);
    c.change();
    config->SetString(L"LastFolder", L"C:\\Music", 0);
    EXPECT_EQ(ReadConfigValue(L"LastFolder", L"1"), L"C:\\Music") << c.what;
  }
  // Names the module cannot compare as the file does are written every time.
  config->SetString(L"Ordner\u00c9", L"a", 0);
  WriteConfigValue(L"Ordner\u00e9", L"1", L"b");
  config->SetString(L"Ordner\u00c9", L"a", 0);
  EXPECT_EQ(ReadConfigValue(L"Ordner\u00c9", L"1"), L"a");
}

// The size includes the terminator: 7 holds all of "abcdef", 6 cuts it to "abcde" and 1 leaves
// room for the terminator alone. Zero and negative sizes write nothing. The result is 1 in each
// case, as it tells that the name exists and not how much was copied.
TEST_F(ConfigFixture, GetStringBuffers) {
  config->SetString(L"Word", L"abcdef", 0);
  const struct {
    int size;
    const wchar_t* expected;
  } cases[] = {{7, L"abcdef"}, {6, L"abcde"}, {1, L""}, {0, L"keep"}, {-3, L"keep"}};
  for (const auto& c : cases) {
    wchar_t buffer[8] = L"keep";
    EXPECT_EQ(config->GetString(L"Word", buffer, c.size, 0), 1) << "size " << c.size;
    EXPECT_STREQ(buffer, c.expected) << "size " << c.size;
  }
  EXPECT_EQ(config->GetString(L"Word", nullptr, 8, 0), 1);
  wchar_t buffer[8] = L"keep";
  EXPECT_EQ(config->GetString(L"Absent", buffer, 8, 0), 0);
  EXPECT_STREQ(buffer, L"keep");
  // Stored names are case-sensitive: "word" does not find "Word".
  EXPECT_EQ(config->GetString(L"word", buffer, 8, 0), 0);
}

TEST_F(ConfigFixture, ComputedNames) {
  EXPECT_EQ(config->GetInt(L"VersionFlags", 0, 0), 5);
  // The computed name is matched exactly; in another case it is an ordinary name that was never
  // stored, hence 0.
  EXPECT_EQ(config->GetInt(L"versionflags", 0, 0), 0);
  wchar_t text[MAX_PATH] = {};
  EXPECT_EQ(config->GetString(L"AppVersion", text, MAX_PATH, 0), 1);
  EXPECT_STREQ(text, L"9.8.7");
  EXPECT_EQ(config->GetString(L"ConfigFilePath", text, MAX_PATH, 0), 1);
  EXPECT_EQ(std::wstring(text), ConfigFile());
  // Reads of absent names create nothing.
  EXPECT_EQ(config->GetInt(L"NeverStored", 0, 0), 0);
  // If the integer read above had created an entry, this would return 1.
  EXPECT_EQ(config->GetString(L"NeverStored", text, MAX_PATH, 1), 0);
}

TEST(ComputedNames, BeforeInitializeAndWithoutAppVersion) {
  ConfigInstallation installation;  // its version file has an empty AppVersion
  ModuleUnderTest module;
  // Without Initialize the flags read as 0 instead of failing.
  EXPECT_EQ(module.Config()->GetInt(L"VersionFlags", 0, 0), 0);
  ASSERT_EQ(module.Initialize(), S_OK);
  // The test program has no version resource: the buffer stays as it was.
  wchar_t text[16] = L"keep";
  // The name counts as found even though there is no version to copy, so callers cannot take 1 as
  // proof that the buffer was filled.
  EXPECT_EQ(module.Config()->GetString(L"AppVersion", text, 16, 0), 1);
  EXPECT_STREQ(text, L"keep");
}

TEST(ExecutableVersion, SampleHostResourceReadsDotted) {
  const std::wstring host = BundledInstallationFolder() + L"TorvaHost.exe";
  // The four parts are joined by a comma and a blank. The second file shows the other outcome: an
  // empty string when no version is found.
  EXPECT_EQ(ExecutableFileVersion(host.c_str()), L"2, 0, 0, 17");
  EXPECT_EQ(ExecutableFileVersion((BuildBinFolder() + L"no_factory_fixture.dll").c_str()), L"");
}
