// The combo boxes' history file: loading and saving through the combo box,
// code page 936 text, damaged and enormous files, files that cannot be
// written, and when a combo box writes it.
#include <gtest/gtest.h>

#include <windows.h>

#include <clocale>
#include <string>
#include <vector>

#include "BitmapComboBox.h"
#include "HistoryFile.h"
#include "TestPaths.h"

using namespace nsSkin;

namespace {

using Items = std::vector<std::wstring>;

// "Music" and "film" in simplified Chinese, as code page 936 writes them.
const wchar_t kMusic[] = L"\u97F3\u4E50";
const wchar_t kFilm[] = L"\u7535\u5F71";
const char kMusicBytes[] = "\xD2\xF4\xC0\xD6";
const char kFilmBytes[] = "\xB5\xE7\xD3\xB0";
// "Song" in Russian, upper and lower case, in code page 936.
const wchar_t kSongLower[] = L"\u043F\u0435\u0441\u043D\u044F";
const char kSongUpperBytes[] = "\xA7\xB1\xA7\xA6\xA7\xB3\xA7\xAF\xA7\xC1";
const char kSongLowerBytes[] = "\xA7\xE1\xA7\xD6\xA7\xE3\xA7\xDF\xA7\xF1";

// The folder is declared first because path is built from it; members go in reverse order, so the
// combo box goes before its folder.
struct HistoryFixture {
  ScratchFolder scratch;
  std::wstring path = scratch.Path() + L"HistroyRecord.bin";
  CBitmapComboBox combo;  // no window: loading and saving need none
};

}  // namespace

TEST(HistoryFile, LivesInTheProgramFolder) {
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring folder = program;
  folder.resize(folder.find_last_of(L'\\') + 1);
  EXPECT_EQ(HistoryFilePath(), folder + L"config\\HistroyRecord.bin");
  EXPECT_EQ(CBitmapComboBox().GetHistoryFilePath(), HistoryFilePath());
}

TEST(HistoryFile, LoadingGivesTheNewestFirst) {
  std::string twelve;
  for (int i = 1; i <= 12; ++i) twelve += std::to_string(i) + "\r\n";
  // The 200 KB run of x is a line too, but must not become an item, and neither may the 300 KB
  // line below.
  std::string enormous(200 * 1024, 'x');
  enormous += "\r\nlast\r\n";
  std::string garbage;
  // As 7919 is odd, the sequence runs through all 256 byte values before it repeats, zero bytes
  // and line ends among them.
  for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
  const struct {
    const char* what;
    std::string bytes;
    Items items;
  } cases[] = {
      {"lines c, b, a", "c\r\nb\r\na\r\n", {L"a", L"b", L"c"}},
      {"twelve lines keep the last ten", twelve, {L"12", L"11", L"10", L"9", L"8", L"7", L"6", L"5", L"4", L"3"}},
      {"equal entries ignoring case: the newest stays", "Rock\r\njazz\r\nROCK\r\n", {L"ROCK", L"jazz"}},
      {"code page 936", std::string(kFilmBytes) + "\r\n" + kMusicBytes + "\r\n", {kMusic, kFilm}},
      {"equal Cyrillic entries ignoring case",
       std::string(kSongUpperBytes) + "\r\n" + kSongLowerBytes + "\r\n",
       {kSongLower}},
      {"no line ends at all", "only", {L"only"}},
      {"an enormous file: its end is read", enormous, {L"last"}},
      {"an enormous line without a line end", std::string(300 * 1024, 'y'), {}},
      {"text ends at the end-of-file mark", std::string("a\r\nb") + '\x1A' + "c\r\n", {L"b", L"a"}},
  };
  for (const auto& c : cases) {
    HistoryFixture f;
    WriteBinaryFile(f.path, c.bytes);
    // An old item and a selection are put in first, to show that loading replaces the list and
    // clears the selection rather than adding to it.
    f.combo.AddItem(L"stale");
    f.combo.SetCurSel(0);
    EXPECT_TRUE(f.combo.LoadHistory(f.path)) << c.what;
    EXPECT_EQ(f.combo.GetItems(), c.items) << c.what;
    EXPECT_EQ(f.combo.GetCurSel(), -1) << c.what;
  }
  HistoryFixture garbled;
  WriteBinaryFile(garbled.path, garbage);
  EXPECT_TRUE(garbled.combo.LoadHistory(garbled.path)) << "binary garbage loads what it can";
  EXPECT_LE(garbled.combo.GetItems().size(), 10u);
  // Zero bytes are in the garbage, but an item must not carry one, since text calls that take a
  // terminated string stop there.
  for (const std::wstring& item : garbled.combo.GetItems()) EXPECT_EQ(item.find(L'\0'), std::wstring::npos);

  HistoryFixture missing;
  missing.combo.AddItem(L"stale");
  // A missing file is a failure that still empties the list, unlike a failed save, which keeps the
  // items.
  EXPECT_FALSE(missing.combo.LoadHistory(missing.path));
  EXPECT_TRUE(missing.combo.GetItems().empty());
}

TEST(HistoryFile, SavingWritesTheNewestLastAndReadsBackTheSame) {
  const struct {
    const char* what;
    Items items;
    std::string bytes;
  } cases[] = {
      {"a, b, c", {L"a", L"b", L"c"}, "c\r\nb\r\na\r\n"},
      {"Chinese entries round-trip exactly", {kMusic, kFilm}, std::string(kFilmBytes) + "\r\n" + kMusicBytes + "\r\n"},
      {"no entries", {}, ""},
  };
  for (const auto& c : cases) {
    HistoryFixture f;
    // AddItem appends, so the list runs a, b, c and the file gets c first; loading turns that
    // round again and gives the same list.
    for (const std::wstring& item : c.items) f.combo.AddItem(item);
    ASSERT_TRUE(f.combo.SaveHistory(f.path)) << c.what;
    EXPECT_EQ(ReadBinaryFile(f.path), c.bytes) << c.what;
    CBitmapComboBox reader;
    EXPECT_TRUE(reader.LoadHistory(f.path)) << c.what;
    EXPECT_EQ(reader.GetItems(), c.items) << c.what;
    EXPECT_FALSE(FileExists(f.path + L".new")) << c.what;
  }
  HistoryFixture many;
  // The first ten items, 0 to 9, count as the newest and stay; 10 and 11 are dropped from the list
  // itself, not only from the file.
  for (int i = 0; i < 12; ++i) many.combo.AddItem(std::to_wstring(i));
  ASSERT_TRUE(many.combo.SaveHistory(many.path));
  EXPECT_EQ(many.combo.GetItems().size(), 10u) << "the items beyond ten go";
  EXPECT_EQ(ReadBinaryFile(many.path), "9\r\n8\r\n7\r\n6\r\n5\r\n4\r\n3\r\n2\r\n1\r\n0\r\n");
}

// The code page is the file's business: the C runtime's locale, which the
// host's code shares, stays as it was.
TEST(HistoryFile, TheProcessLocaleIsLeftAlone) {
  HistoryFixture f;
  WriteBinaryFile(f.path, std::string(kMusicBytes) + "\r\n");
  // setlocale with a null locale only asks. The answer is copied because the runtime may overwrite
  // its buffer on a later call.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  ASSERT_TRUE(f.combo.LoadHistory(f.path));
  ASSERT_TRUE(f.combo.SaveHistory(f.path));
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(HistoryFile, AFileThatCannotBeWrittenFailsQuietlyAndKeepsTheItems) {
  HistoryFixture f;
  f.combo.AddItem(L"keep me");
  EXPECT_FALSE(f.combo.SaveHistory(f.scratch.Path() + L"no such folder\\HistroyRecord.bin"));
  EXPECT_EQ(f.combo.GetItems(), (Items{L"keep me"}));

  WriteBinaryFile(f.path, "old\r\n");
  ASSERT_TRUE(SetFileAttributesW(f.path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(f.combo.SaveHistory(f.path));
  EXPECT_EQ(ReadBinaryFile(f.path), "old\r\n") << "the previous file stays whole";
  EXPECT_EQ(f.combo.GetItems(), (Items{L"keep me"}));
  EXPECT_FALSE(FileExists(f.path + L".new"));
  // DeleteFile refuses a read-only file, so the attribute must go before the folder can be
  // removed.
  SetFileAttributesW(f.path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// An editable combo box writes its items when it goes; a plain one never
// touches the file, whose entries it does not hold.
TEST(HistoryFile, OnlyAnEditableComboBoxWritesItWhenItGoes) {
  // The combo box is created as a child of this plain system window, which has no WS_VISIBLE and
  // so does not appear.
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  for (const bool editable : {true, false}) {
    ScratchFolder scratch;
    const std::wstring path = scratch.Path() + L"HistroyRecord.bin";
    WriteBinaryFile(path, "typed\r\n");
    {
      // The inner block ends the combo box's life before the file is read back, since the write
      // under test happens then.
      CBitmapComboBox combo;
      combo.SetHistoryFilePath(path);
      const DWORD style = BS_OWNERDRAW | (editable ? CBitmapComboBox::kEditableStyle : 0);
      ASSERT_TRUE(combo.CreateCombo(style, RECT{0, 0, 100, 20}, parent, 0));
      combo.AddItem(L"added");
    }
    // The line "typed" was loaded before "added" was appended, and saving writes the list
    // backwards, so "added" comes first. Without the loading, the editable case would lose the old
    // line.
    EXPECT_EQ(ReadBinaryFile(path), editable ? "added\r\ntyped\r\n" : "typed\r\n") << editable;
  }
  DestroyWindow(parent);
}
