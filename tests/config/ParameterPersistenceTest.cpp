// Saving and loading the parameter maps in the registry layout hosts and other
// tools read: name chunks of 20 and one value per parameter.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "ConfigInstallation.h"
#include "ModuleUnderTest.h"
#include "NameList.h"
#include "RegistryKey.h"

namespace {

// Drives a module's parameter maps through save and load, checking both the raw registry values
// under this key and what a newly started module reads back. Most cases run in a fixture that
// initialises one module over a ConfigInstallation; a round trip finishes that module before a
// second one starts over the same installation. The last argument of SetInt, SetString, GetInt and
// GetString picks the map: 0 for current values, 1 for defaults. The final case leaves the fixture
// aside and uses a module that was never initialised.
const wchar_t kRegistryPath[] = L"Software\\Test Soft\\Test Player";

// An initialised module whose maps hold only what a test stores afterwards is
// not possible (start-up adds its defaults), so tests count from a baseline.
struct PersistenceFixture : ::testing::Test {
  // Declared before the module, so it is set up first and torn down last; the module's destructor
  // still finds its installation.
  ConfigInstallation installation;
  ModuleUnderTest module;
  // A fatal failure here makes the framework skip the test body, so no test runs on a module that
  // did not start.
  void SetUp() override { ASSERT_EQ(module.Initialize(), S_OK); }

  // Full access, because some tests plant values through this handle as well as read them.
  CRegistryKey OpenKey() {
    CRegistryKey key;
    key.Open(HKEY_CURRENT_USER, kRegistryPath, KEY_ALL_ACCESS);
    return key;
  }
  // The count value is a number of chunks, not of names. The chunks are joined with nothing
  // between them, so the last name of one stays apart from the first name of the next only because
  // each chunk ends in a semicolon.
  std::vector<std::wstring> PersistedNames(const wchar_t* countName, const wchar_t* chunkPrefix) {
    CRegistryKey key = OpenKey();
    std::wstring joined;
    const DWORD count = key.QueryDword(countName);
    for (DWORD k = 0; k < count; ++k) joined += key.QueryString((chunkPrefix + std::to_wstring(k)).c_str(), 100000);
    return core::SplitNonEmpty(joined, L';');
  }
};

}  // namespace

TEST_F(PersistenceFixture, ChunkCountFollowsTheNumberOfEntries) {
  // Fill the integer map up to exactly 40, then 41 entries.
  std::size_t entries = PersistedNames(L"ItemIntCount", L"ItemIntIndex").size();
  // The loop below can only add entries; from a baseline above 40 the exact boundary could not be
  // reached.
  ASSERT_LT(entries, 40u);
  // With a baseline of 12, for example, this adds Fill0 to Fill27.
  for (int i = 0; entries < 40; ++i, ++entries) module.Config()->SetInt((L"Fill" + std::to_wstring(i)).c_str(), i, 0);
  module.Config()->Save();
  // 40 names fill two chunks of 20 exactly, and no empty third chunk may be counted.
  EXPECT_EQ(OpenKey().QueryDword(L"ItemIntCount"), 2u);
  EXPECT_EQ(PersistedNames(L"ItemIntCount", L"ItemIntIndex").size(), 40u);

  module.Config()->SetInt(L"TheFortyFirst", 41, 0);
  module.Config()->Save();
  CRegistryKey key = OpenKey();
  // The 41st name opens a third chunk: 20 + 20 + 1.
  EXPECT_EQ(key.QueryDword(L"ItemIntCount"), 3u);
  EXPECT_EQ(core::SplitNonEmpty(key.QueryString(L"ItemIntIndex0", 2000), L';').size(), 20u);
  EXPECT_EQ(core::SplitNonEmpty(key.QueryString(L"ItemIntIndex1", 2000), L';').size(), 20u);
  EXPECT_EQ(core::SplitNonEmpty(key.QueryString(L"ItemIntIndex2", 2000), L';').size(), 1u);
  EXPECT_EQ(key.QueryDword(L"TheFortyFirst"), 41u);
}

TEST_F(PersistenceFixture, ThousandsOfValuesRoundTripExactly) {
  IConfigEx* config = module.Config();
  // Long names too: twenty of them exceed the length of a single value. Integer
  // and text names differ, since both kinds share one registry key.
  const auto intName = [](int i) { return L"Integer_parameter_with_a_rather_long_name_" + std::to_wstring(i); };
  const auto textName = [](int i) { return L"Text_parameter_with_a_rather_long_name_" + std::to_wstring(i); };
  // Odd numbers are stored negated, so 3 becomes -3 and the sign has to survive storage as a
  // DWORD. Every third text is empty.
  for (int i = 0; i < 2500; ++i) {
    // Stored as defaults and then made current: current texts would also be
    // written to the configuration file one by one.
    config->SetInt(intName(i).c_str(), i % 2 ? -i : i, 1);
    // The temporary string behind c_str() lives until the whole call has ended, so the pointer is
    // valid inside SetString.
    config->SetString(textName(i).c_str(), i % 3 ? (L"text " + std::to_wstring(i)).c_str() : L"", 1);
  }
  config->SetInt(L"Minimum", INT_MIN, 1);
  config->SetString(L"Longest", std::wstring(511, L'z').c_str(), 1);
  // With the second flag set, the defaults are copied over the current values; the checks below
  // read map 0.
  module.Object()->LoadSaveParameters(TRUE, TRUE);
  // No Save call comes before this: the shut-down itself writes the maps that the second module
  // loads.
  module.Finish();

  ModuleUnderTest reloaded;
  ASSERT_EQ(reloaded.Initialize(), S_OK);
  IConfigEx* loaded = reloaded.Config();
  for (int i = 0; i < 2500; ++i) {
    ASSERT_EQ(loaded->GetInt(intName(i).c_str(), 0, 0), i % 2 ? -i : i) << "integer " << i;
    wchar_t text[64] = L"<absent>";
    // The result 1 together with the prefilled "<absent>" tells a stored empty text from a
    // parameter that was lost.
    ASSERT_EQ(loaded->GetString(textName(i).c_str(), text, 64, 0), 1) << "string " << i;
    ASSERT_EQ(std::wstring(text), i % 3 ? L"text " + std::to_wstring(i) : L"") << "string " << i;
  }
  EXPECT_EQ(loaded->GetInt(L"Minimum", 0, 0), INT_MIN);
  // Larger than the 511 characters stored, so a shortened text could not be blamed on this buffer.
  wchar_t longest[600] = {};
  loaded->GetString(L"Longest", longest, 600, 0);
  EXPECT_EQ(std::wstring(longest), std::wstring(511, L'z'));
}

TEST_F(PersistenceFixture, NamesWithSeparatorAreNotPersistedAndDisturbNothing) {
  IConfigEx* config = module.Config();
  config->SetInt(L"Before", 1, 0);
  config->SetInt(L"semi;colon", 2, 0);
  config->SetString(L"text;name", L"x", 0);
  config->SetInt(L"After", 3, 0);
  config->Save();
  const auto names = PersistedNames(L"ItemIntCount", L"ItemIntIndex");
  // Had "semi;colon" gone into a chunk, splitting at the semicolon would have produced a name
  // "semi".
  EXPECT_EQ(std::count(names.begin(), names.end(), L"semi"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), L"Before"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), L"After"), 1);
  // A missing value queries as 0, while the parameter was set to 2: the value is left out along
  // with the name.
  EXPECT_EQ(OpenKey().QueryDword(L"semi;colon"), 0u);
  module.Finish();
  ModuleUnderTest reloaded;
  reloaded.Initialize();
  EXPECT_EQ(reloaded.Config()->GetInt(L"After", 0, 0), 3);
  EXPECT_EQ(reloaded.Config()->GetInt(L"semi;colon", 0, 0), 0);
}

TEST_F(PersistenceFixture, SkippedNamesKeepTheirCurrentValueAtLoad) {
  IConfigEx* config = module.Config();
  for (const wchar_t* name : {L"ShowSuperNode", L"isSuperNode", L"DisableLANTransfer", L"Ordinary"}) {
    config->SetInt(name, 1, 0);
  }
  config->Save();
  for (const wchar_t* name : {L"ShowSuperNode", L"isSuperNode", L"DisableLANTransfer", L"Ordinary"}) {
    config->SetInt(name, 5, 0);
  }
  // Loads from the registry, where all four names were set to 1 before the save, while the maps
  // now hold 5. "Ordinary" is the control: its return to 1 proves that the load really ran.
  module.Object()->LoadSaveParameters(TRUE, FALSE);
  EXPECT_EQ(config->GetInt(L"ShowSuperNode", 0, 0), 5);
  EXPECT_EQ(config->GetInt(L"isSuperNode", 0, 0), 5);
  EXPECT_EQ(config->GetInt(L"DisableLANTransfer", 0, 0), 5);
  EXPECT_EQ(config->GetInt(L"Ordinary", 0, 0), 1);
}

TEST_F(PersistenceFixture, LoadWithDefaultsCopiesDefaultsAndReadsNothing) {
  IConfigEx* config = module.Config();
  config->SetInt(L"Pair", 1, 0);
  config->SetInt(L"Pair", 2, 1);
  config->SetString(L"Text", L"now", 0);
  config->SetString(L"Text", L"default", 1);
  // Nothing here called Save for these names, so the 2 and "default" found below come from the
  // default map.
  module.Object()->LoadSaveParameters(TRUE, TRUE);
  EXPECT_EQ(config->GetInt(L"Pair", 0, 0), 2);
  wchar_t text[16] = {};
  config->GetString(L"Text", text, 16, 0);
  EXPECT_STREQ(text, L"default");
}

TEST_F(PersistenceFixture, ChunksLeftFromALargerSaveStayInPlace) {
  CRegistryKey key = OpenKey();
  // Index 99 lies beyond the chunk count, so a reader that goes by the count does not see it.
  // Saving neither removes nor rewrites it.
  key.SetString(L"ItemIntIndex99", L"Stale;");
  module.Config()->Save();
  EXPECT_EQ(OpenKey().QueryString(L"ItemIntIndex99", 100), L"Stale;");
}

TEST_F(PersistenceFixture, ValuesOfTheWrongTypeOrSizeReadAsEmptyOrZero) {
  CRegistryKey key = OpenKey();
  const DWORD number = 7;
  const BYTE binary[3] = {1, 2, 3};
  // One character more than the 1,024 that the next test shows a written text is cut to. On
  // reading, such a value counts as empty and is not shortened.
  const std::wstring tooLong(1025, L'y');
  RegSetValueExW(key.Handle(), L"StringAsDword", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
  RegSetValueExW(key.Handle(), L"DwordAsString", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"12"), 6);
  RegSetValueExW(key.Handle(), L"ShortBinary", 0, REG_BINARY, binary, 3);
  RegSetValueExW(key.Handle(), L"TooLong", 0, REG_SZ, reinterpret_cast<const BYTE*>(tooLong.c_str()),
                 static_cast<DWORD>((tooLong.size() + 1) * 2));
  // A text stored without its terminating NUL.
  RegSetValueExW(key.Handle(), L"Unterminated", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"abcd"), 8);
  auto* object = module.Object();
  const struct {
    const wchar_t* name;
    std::wstring text;
    int number;
  } cases[] = {
      {L"StringAsDword", L"", 7}, {L"DwordAsString", L"12", 0},  {L"ShortBinary", L"", 0},
      {L"TooLong", L"", 0},       {L"Unterminated", L"abcd", 0}, {L"Missing", L"", 0},
  };
  // Each value goes through both readers, whatever its type. The text "12" is not parsed as a
  // number, so ReadRegInt gives 0 for it.
  for (const auto& c : cases) {
    EXPECT_EQ(object->ReadRegString(c.name, FALSE, L"", L"", HKEY_CURRENT_USER), c.text) << "value " << c.name;
    EXPECT_EQ(object->ReadRegInt(c.name, FALSE, L"", L"", HKEY_CURRENT_USER), c.number) << "value " << c.name;
  }
}

TEST_F(PersistenceFixture, RegistryOperationsResolveSubKeysAndTheVersionFile) {
  auto* object = module.Object();
  EXPECT_EQ(object->WriteRegInt(L"Depth", 3, FALSE, L"Sub", L"", HKEY_CURRENT_USER), ERROR_SUCCESS);
  // Reads by full path what was written with only a sub key, which proves that the sub key is
  // appended to the module's own path.
  EXPECT_EQ(object->ReadRegInt(L"Depth", FALSE, L"", L"Software\\Test Soft\\Test Player\\Sub", HKEY_CURRENT_USER), 3);
  EXPECT_EQ(object->WriteRegString(L"Long", std::wstring(2000, L'q').c_str(), FALSE, L"", L"", HKEY_CURRENT_USER),
            ERROR_SUCCESS);
  // The write of 2,000 characters reports success but keeps only the first 1,024.
  EXPECT_EQ(object->ReadRegString(L"Long", FALSE, L"", L"", HKEY_CURRENT_USER), std::wstring(1024, L'q'));
  // The to-file flag goes to the version file, section = the resolved path.
  EXPECT_EQ(object->WriteRegInt(L"Counter", -1, TRUE, L"", L"Section", HKEY_CURRENT_USER), 0);
  // The file holds the number as unsigned 32-bit decimal: -1 becomes 4294967295, and ReadRegInt
  // turns it back into -1.
  EXPECT_EQ(object->ReadRegString(L"Counter", TRUE, L"", L"Section", HKEY_CURRENT_USER), L"4294967295");
  EXPECT_EQ(object->ReadRegInt(L"Counter", TRUE, L"", L"Section", HKEY_CURRENT_USER), -1);

  const BYTE data[4] = {9, 8, 7, 6};
  object->WriteRegBinary(L"Blob", data, 4, L"", L"");
  BYTE read[8] = {};
  // Goes in as the capacity of the buffer, 8, and comes back as the number of bytes read, 4.
  DWORD size = sizeof(read);
  EXPECT_EQ(object->ReadRegBinary(L"Blob", read, &size, L"", L""), 1);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(read[3], 6);
  EXPECT_EQ(object->ReadRegBinary(L"Blob", read, &size, L"NoSuchKey", L""), 0);
  // Without a size pointer the capacity is unknown, and the read reports 0.
  EXPECT_EQ(object->ReadRegBinary(L"Blob", read, nullptr, L"", L""), 0);
}

// The module is never initialised, so it has no registry path of its own, and even an explicitly
// given path must be refused. The writes return 0, the same number as ERROR_SUCCESS, so the
// results alone prove nothing; only the missing key at the end does.
TEST(RegistryOperations, WithoutRegistryPathWritesNothing) {
  RegistrySandbox registry;
  ModuleUnderTest module;
  auto* object = module.Object();
  EXPECT_EQ(object->WriteRegInt(L"X", 1, FALSE, L"", L"Software\\Explicit", HKEY_CURRENT_USER), 0);
  EXPECT_EQ(object->WriteRegString(L"X", L"v", FALSE, L"", L"Software\\Explicit", HKEY_CURRENT_USER), 0);
  object->WriteRegBinary(L"X", reinterpret_cast<const BYTE*>("ab"), 2, L"", L"Software\\Explicit");
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Explicit", 0, KEY_READ, &key), ERROR_SUCCESS);
}
