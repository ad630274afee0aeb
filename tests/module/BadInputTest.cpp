// Bad input through the module's public faces and its diagnostic capture
// export, against the real module under Wine: each row has a defined result,
// and none may crash or hang the host.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "RegistryKey.h"
#include "SkinFixture.h"
#include "TestPaths.h"

extern "C" HRESULT __stdcall SkinPreviewCapture(const wchar_t* skinFile, const wchar_t* section, int width, int height,
                                                const wchar_t* bitmapPath);

namespace {

// The wrong-type row opens this key under HKEY_CURRENT_USER and plants values in it, so it has to
// be the key where the module under test keeps its settings.
const wchar_t kRegistryPath[] = L"Software\\Test Soft\\Test Player";

// An initialised module on an installation of its own.
struct Started {
  // The installation is made before the module because members are built in declaration order. A
  // failed start is recorded without stopping the row. Rows that need special profile lines pass
  // them here, so they are in place before Initialize runs.
  explicit Started(std::vector<std::wstring> versionLines = ConfigInstallation::DefaultVersionInfo())
      : installation(std::move(versionLines)), module(std::make_unique<ModuleUnderTest>()) {
    // AutoUpdate has to be set before Initialize so that start-up already sees the 0. The value
    // does not carry over to another object, so every new module needs it set again, as Restart
    // and the wrong-type row do.
    config()->SetInt(L"AutoUpdate", 0, 0);
    EXPECT_EQ(module->Initialize(), S_OK);
  }
  // Fetched from the current object on each call. A pointer obtained before Restart or Renew
  // belongs to a destroyed module and must not be used again.
  IConfigEx* config() const { return module->Config(); }
  // Shuts the module down and starts a new one on the same installation.
  IConfigEx* Restart() {
    // Shutting down comes before the object is replaced, so the next module starts from what this
    // session persisted.
    module->Finish();
    Renew();
    config()->SetInt(L"AutoUpdate", 0, 0);
    EXPECT_EQ(module->Initialize(), S_OK);
    return config();
  }
  // The buffer starts as "<absent>", so a name that GetString does not find is told apart from one
  // with an empty text. Its 600 characters exceed the 511 the module keeps, so a cut text was cut
  // by the module and not by this buffer.
  std::wstring Text(const wchar_t* name) const {
    wchar_t buffer[600] = L"<absent>";
    config()->GetString(name, buffer, 600, 0);
    return buffer;
  }
  // The old object goes first: each puts back the platform services it found.
  void Renew() {
    // Assigning the new object directly would build it while the old one still lives, and the old
    // destructor would then put its services back underneath the new module.
    module.reset();
    module = std::make_unique<ModuleUnderTest>();
  }
  // A missing key and a stored 0 both read as 0, so rows store non-zero values and take 0 to mean
  // gone.
  int Profile(const wchar_t* section, const wchar_t* key) const {
    return config()->ReadIniInt(section, key, 0, 0, nullptr);
  }

  // Keep this member ahead of the module: it is then built first and destroyed last, and the
  // module has its installation for its whole life.
  ConfigInstallation installation;
  std::unique_ptr<ModuleUnderTest> module;
};

// Taking int lets a list hold values above 127, such as 0xFF, without a narrowing error. Zeros are
// kept as ordinary bytes, where a string built from a plain literal would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) bytes.push_back(static_cast<char>(v));
  return bytes;
}

// A run-length bitmap of 60 bytes that claims 5700 x 5700 pixels.
std::string RunLengthBomb() {
  // The three pieces have 18, 20 and 22 bytes, which makes the 60 that the row's title promises;
  // adding or dropping a byte in one of them breaks that.
  std::string file = Bytes({'B', 'M', 60, 0, 0, 0, 0, 0, 0, 0, 58, 0, 0, 0, 40, 0, 0, 0});
  file += Bytes({0x44, 0x16, 0, 0, 0x44, 0x16, 0, 0, 1, 0, 8, 0, 1, 0, 0, 0, 2, 0, 0, 0});
  file += Bytes({0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 1});
  return file;
}

// Captures a section of a skin written by the test; the picture is thrown away.
HRESULT Capture(const SkinFixture& skin, const wchar_t* section, int width = 0, int height = 0) {
  // Every capture of a skin goes to the same out.bmp, so a row that looks at the picture must read
  // it before capturing again.
  return SkinPreviewCapture(skin.file.c_str(), section, width, height, (skin.scratch.Path() + L"out.bmp").c_str());
}

// The section names main.bmp but does not create it, so users of this text call Solid as well. It
// ends with a line break, which lets a row append more keys to [Framed] or start another section.
const std::wstring kFramedSection = L"[Framed]\r\nWindowtype=0\r\nMain=main.bmp\r\nTopParam=60,10,20,5,40,5\r\n";

// The callback ignores the coordinates it gets: the rows check results and sizes, not pixels.
void Solid(const SkinFixture& skin, const wchar_t* name) {
  skin.Picture(name, 60, 40, [](int, int) { return RGB(40, 80, 120); });
}

}  // namespace

TEST(BadInput, EachHasItsDefinedResult) {
  const struct {
    const char* what;
    std::function<void(const char*)> check;
  } cases[] = {
      // ---- profile values through the configuration face
      {"WriteIniInt with a null section writes nothing",
       [](const char* what) {
         Started s;
         s.config()->WriteIniInt(nullptr, L"Key", 5, 0, 0);
         s.config()->WriteIniInt(nullptr, L"Key", 5, 0, 1);
         EXPECT_EQ(s.Text(L"AppName"), L"Test Player") << what;
       }},
      {"WriteIniInt with a null key leaves the section",
       [](const char* what) {
         Started s;
         s.config()->WriteIniInt(L"S", L"a", 1, 0, 0);
         s.config()->WriteIniInt(L"S", nullptr, 5, 0, 0);
         EXPECT_EQ(s.Profile(L"S", L"a"), 1) << what;
       }},
      {"WriteIniString with a null section is refused",
       [](const char* what) {
         Started s;
         EXPECT_FALSE(s.config()->WriteIniString(nullptr, L"k", L"v", 0, 0)) << what;
         EXPECT_FALSE(s.config()->WriteIniString(nullptr, nullptr, nullptr, 0, 1)) << what;
       }},
      {"WriteIniString with a null key deletes the section, a null value the key",
       [](const char* what) {
         Started s;
         IConfigEx* config = s.config();
         config->WriteIniInt(L"S", L"a", 1, 0, 0);
         config->WriteIniInt(L"S", L"b", 2, 0, 0);
         EXPECT_TRUE(config->WriteIniString(L"S", L"a", nullptr, 0, 0)) << what;
         EXPECT_EQ(s.Profile(L"S", L"a"), 0) << what;
         EXPECT_EQ(s.Profile(L"S", L"b"), 2) << what;
         EXPECT_TRUE(config->WriteIniString(L"S", nullptr, nullptr, 0, 0)) << what;
         EXPECT_EQ(s.Profile(L"S", L"b"), 0) << what;
       }},
      {"ReadIniInt with a null section or key reads 0",
       [](const char* what) {
         Started s;
         s.config()->WriteIniInt(L"S", L"a", 1, 0, 0);
         EXPECT_EQ(s.Profile(nullptr, L"a"), 0) << what;
         EXPECT_EQ(s.Profile(L"S", nullptr), 0) << what;
       }},
      {"ReadIniString with a null section lists the sections",
       [](const char* what) {
         Started s;
         wchar_t buffer[64] = {};
         EXPECT_GT(s.config()->ReadIniString(nullptr, nullptr, buffer, 64, 0, nullptr), 0) << what;
         EXPECT_STREQ(buffer, L"VersionInfo") << what;
       }},
      {"buffers of size 0 or less are left alone",
       [](const char* what) {
         Started s;
         for (int size : {0, -1, INT_MIN}) {
           wchar_t buffer[4] = L"abc";
           EXPECT_EQ(s.config()->ReadIniString(L"VersionInfo", L"AppName", buffer, size, 0, nullptr), 0) << what;
           EXPECT_EQ(s.config()->GetString(L"AppName", buffer, size, 0), 1) << what;
           EXPECT_STREQ(buffer, L"abc") << what << " size " << size;
         }
       }},
      {"invalid scrambled values read as empty",
       [](const char* what) {
         std::vector<std::wstring> lines = ConfigInstallation::DefaultVersionInfo();
         lines.push_back(L"EncryptedKeys={{scramble:NotHex;TooShort;TooLong}}");
         lines.push_back(L"NotHex=" + std::wstring(510, L'z'));
         lines.push_back(L"TooShort=" + std::wstring(509, L'4'));
         lines.push_back(L"TooLong=" + std::wstring(511, L'4'));
         Started s(lines);
         for (const wchar_t* key : {L"NotHex", L"TooShort", L"TooLong"}) {
           wchar_t buffer[64] = L"x";
           s.config()->ReadIniString(L"VersionInfo", key, buffer, 64, 0, nullptr);
           EXPECT_STREQ(buffer, L"") << what;
           EXPECT_EQ(s.config()->ReadIniInt(L"VersionInfo", key, 0, 0, nullptr), 0) << what;
         }
       }},
      // ---- parameters
      {"a text of 100,000 characters is cut to 511",
       [](const char* what) {
         Started s;
         s.config()->SetString(L"Long", std::wstring(100000, L'q').c_str(), 0);
         EXPECT_EQ(s.Text(L"Long"), std::wstring(511, L'q')) << what;
         IConfigEx* config = s.Restart();
         (void)config;
         EXPECT_EQ(s.Text(L"Long"), std::wstring(511, L'q')) << what;
       }},
      {"a name of 100,000 characters works for the session and is not persisted",
       [](const char* what) {
         Started s;
         const std::wstring name(100000, L'n');
         s.config()->SetInt(name.c_str(), 5, 0);
         s.config()->SetInt(L"Kept", 6, 0);
         EXPECT_EQ(s.config()->GetInt(name.c_str(), 0, 0), 5) << what;
         IConfigEx* config = s.Restart();
         EXPECT_EQ(config->GetInt(name.c_str(), 0, 0), 0) << what;
         EXPECT_EQ(config->GetInt(L"Kept", 0, 0), 6) << what;
       }},
      {"a name with ';' works for the session and is not persisted",
       [](const char* what) {
         Started s;
         s.config()->SetInt(L"semi;colon", 5, 0);
         s.config()->SetInt(L"Kept", 6, 0);
         IConfigEx* config = s.Restart();
         EXPECT_EQ(config->GetInt(L"semi;colon", 0, 0), 0) << what;
         EXPECT_EQ(config->GetInt(L"Kept", 0, 0), 6) << what;
       }},
      {"persisted values of every wrong type read as 0 or empty",
       [](const char* what) {
         Started s;
         s.config()->SetInt(L"Number", 3, 0);
         s.config()->SetString(L"Words", L"three", 0);
         s.module->Finish();
         const BYTE blob[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
         const struct {
           DWORD type;
           DWORD size;
         } wrong[] = {{REG_BINARY, 10}, {REG_QWORD, 8}, {REG_MULTI_SZ, 10}, {REG_NONE, 0}, {REG_DWORD, 3}};
         for (const auto& w : wrong) {
           {
             CRegistryKey key;
             ASSERT_EQ(key.Open(HKEY_CURRENT_USER, kRegistryPath, KEY_ALL_ACCESS), ERROR_SUCCESS) << what;
             RegSetValueExW(key.Handle(), L"Number", 0, w.type, blob, w.size);
             RegSetValueExW(key.Handle(), L"Words", 0, w.type, blob, w.size);
           }
           s.Renew();
           s.config()->SetInt(L"AutoUpdate", 0, 0);
           ASSERT_EQ(s.module->Initialize(), S_OK) << what;
           EXPECT_EQ(s.config()->GetInt(L"Number", 0, 0), 0) << what << " type " << w.type;
           EXPECT_EQ(s.Text(L"Words"), L"") << what << " type " << w.type;
           EXPECT_EQ(s.config()->GetInt(L"AmplifyTimes", 0, 0), 100) << what;
           s.module->Finish();
         }
         s.Renew();
       }},
      // ---- lifecycle
      {"repeated Initialize and Uninitialize keep the settings",
       [](const char* what) {
         Started s;
         s.config()->SetInt(L"Kept", 6, 0);
         void* translator = nullptr;
         s.module->Module()->QueryInterface(IID_ILanguageTranslater, &translator);
         for (int i = 0; i < 3; ++i) {
           EXPECT_EQ(s.module->Module()->Uninitialize(), S_OK) << what;
           // The translation module is bound once per object: a second
           // start-up fails at that step and changes nothing else.
           EXPECT_EQ(s.module->Initialize(), E_ABORT) << what;
         }
         void* still = nullptr;
         s.module->Module()->QueryInterface(IID_ILanguageTranslater, &still);
         EXPECT_EQ(still, translator) << what;
         EXPECT_EQ(s.config()->GetInt(L"Kept", 0, 0), 6) << what;
         EXPECT_EQ(s.Text(L"AppName"), L"Test Player") << what;
         EXPECT_EQ(s.Restart()->GetInt(L"Kept", 0, 0), 6) << what;
       }},
      {"calls after Uninitialize still answer",
       [](const char* what) {
         Started s;
         EXPECT_EQ(s.module->Module()->Uninitialize(), S_OK) << what;
         IConfigEx* config = s.config();
         config->SetInt(L"Late", 8, 0);
         EXPECT_EQ(config->GetInt(L"Late", 0, 0), 8) << what;
         EXPECT_EQ(config->Save(), 1) << what;
         EXPECT_EQ(s.Text(L"AppName"), L"Test Player") << what;
         config->WriteIniInt(L"S", L"a", 4, 0, 0);
         EXPECT_EQ(s.Profile(L"S", L"a"), 4) << what;
         EXPECT_EQ(s.module->Module()->Uninitialize(), S_OK) << what;
       }},
      // ---- the capture export and skin files
      {"capture sizes beyond a picture's are refused, the rest taken whatever the screen",
       [](const char* what) {
         SkinFixture skin(kFramedSection);
         Solid(skin, L"main.bmp");
         for (const SIZE size : {SIZE{100000, 100000}, SIZE{INT_MAX, 10}, SIZE{10, INT_MAX}, SIZE{-5, 10},
                                 SIZE{16385, 10}, SIZE{16384, 16384}}) {
           EXPECT_EQ(Capture(skin, L"Framed", size.cx, size.cy), E_INVALIDARG) << what << " " << size.cx;
         }
         // A preview is an off-screen picture: a 4K screen's size, or any side
         // up to 16384, on a screen of 1280 x 1024.
         for (const SIZE size : {SIZE{200, 100}, SIZE{3840, 2160}, SIZE{16384, 100}, SIZE{100, 16384}}) {
           EXPECT_EQ(Capture(skin, L"Framed", size.cx, size.cy), S_OK) << what << " " << size.cx;
           BITMAPINFOHEADER header = {};
           HANDLE file = CreateFileW((skin.scratch.Path() + L"out.bmp").c_str(), GENERIC_READ, 0, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
           DWORD read = 0;
           SetFilePointer(file, sizeof(BITMAPFILEHEADER), nullptr, FILE_BEGIN);
           ReadFile(file, &header, sizeof(header), &read, nullptr);
           CloseHandle(file);
           EXPECT_EQ(header.biWidth, size.cx) << what;
           EXPECT_EQ(header.biHeight, size.cy) << what;
         }
       }},
      {"garbage and truncated pictures are left out",
       [](const char* what) {
         SkinFixture skin(
             L"[Framed]\r\nWindowtype=0\r\nMain=garbage.bmp\r\nOver=cut.bmp\r\n"
             L"Down=empty.bmp\r\nTopParam=60,10,20,5,40,5\r\n"
             L"[Shaped]\r\nWindowtype=1\r\nMain=garbage.bmp\r\nMaskNoAdvancedPanel=cut.bmp\r\n");
         WriteBinaryFile(skin.folder + L"\\garbage.bmp", "BM\x01\x02garbage garbage garbage garbage");
         Solid(skin, L"whole.bmp");
         std::string whole;
         {
           HANDLE file =
               CreateFileW((skin.folder + L"\\whole.bmp").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
           whole.resize(GetFileSize(file, nullptr));
           DWORD read = 0;
           ReadFile(file, whole.data(), static_cast<DWORD>(whole.size()), &read, nullptr);
           CloseHandle(file);
         }
         WriteBinaryFile(skin.folder + L"\\cut.bmp", whole.substr(0, whole.size() / 2));
         WriteBinaryFile(skin.folder + L"\\empty.bmp", "");
         EXPECT_EQ(Capture(skin, L"Framed", 120, 80), S_OK) << what;
         EXPECT_EQ(Capture(skin, L"Shaped"), S_OK) << what;
       }},
      {"a picture claiming 5700 x 5700 in 60 bytes is refused",
       [](const char* what) {
         SkinFixture skin(
             L"[Framed]\r\nWindowtype=0\r\nMain=bomb.bmp\r\nOver=bomb.bmp\r\nDown=bomb.bmp\r\n"
             L"Disabled=bomb.bmp\r\nNormalNoAdvancedPanel=bomb.bmp\r\nResizingMask=bomb.bmp\r\n"
             L"[Shaped]\r\nWindowtype=1\r\nMain=bomb.bmp\r\nMaskNoAdvancedPanel=bomb.bmp\r\n");
         WriteBinaryFile(skin.folder + L"\\bomb.bmp", RunLengthBomb());
         EXPECT_EQ(Capture(skin, L"Framed", 120, 80), S_OK) << what;
         EXPECT_EQ(Capture(skin, L"Shaped"), S_OK) << what;
       }},
      {"a skin file with lines of 1 MB",
       [](const char* what) {
         const std::wstring huge(1 << 20, L'7');
         SkinFixture skin(kFramedSection + L"Over=" + huge + L"\r\nOtherColor=" + huge + L"\r\n" + huge + L"=" + huge +
                          L"\r\n[Framed/STRINGSINFO]\r\n1=" + huge + L"\r\n");
         Solid(skin, L"main.bmp");
         EXPECT_EQ(Capture(skin, L"Framed", 120, 80), S_OK) << what;
       }},
      {"a skin file with 100,000 sections",
       [](const char* what) {
         std::wstring ini = kFramedSection;
         for (int i = 0; i < 100000; ++i) ini += L"[S" + std::to_wstring(i) + L"]\r\nk=v\r\n";
         SkinFixture skin(ini);
         Solid(skin, L"main.bmp");
         EXPECT_EQ(Capture(skin, L"Framed", 120, 80), S_OK) << what;
         EXPECT_EQ(Capture(skin, L"S99999"), S_OK) << what;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.check(c.what);
  }
}
