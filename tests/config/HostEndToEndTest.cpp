// The sample host running a copy of an installation, as a user starts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ConfigInstallation.h"
#include "ProgramRun.h"
#include "TestPaths.h"

namespace {

bool Contains(const std::string& output, const std::string& line) { return output.find(line) != std::string::npos; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The host with the sample player, run once for every test below: the run
// takes a while and each test reads another of its results.
class HostSession : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    s_scratch = std::make_unique<ScratchFolder>();
    if (!CopyFolder(BundledInstallationFolder(), s_scratch->Path())) return;
    s_run = RunProgram(s_scratch->Path() + L"TorvaHost.exe", L"", s_scratch->Path(), 240000);
    s_commands = Lines(ReadBinaryFile(Shots() + L"commands.txt"));
  }
  static void TearDownTestSuite() { s_scratch.reset(); }
  void SetUp() override { ASSERT_TRUE(s_run.started); }

  static std::wstring Shots() { return s_scratch->Path() + L"screenshots\\"; }
  // The commands of one name in the order they came, split into words.
  static std::vector<std::vector<std::string>> CommandsNamed(const std::string& dialog, const std::string& name) {
    std::vector<std::vector<std::string>> found;
    for (const std::string& line : s_commands) {
      std::istringstream in(line);
      std::vector<std::string> words;
      for (std::string word; in >> word;) words.push_back(word);
      if (words.size() >= 3 && words[0] == dialog && words[1] == name) found.push_back(words);
    }
    return found;
  }

  static std::unique_ptr<ScratchFolder> s_scratch;
  static ProgramResult s_run;
  static std::vector<std::string> s_commands;
};

std::unique_ptr<ScratchFolder> HostSession::s_scratch;
ProgramResult HostSession::s_run;
std::vector<std::string> HostSession::s_commands;

}  // namespace

TEST_F(HostSession, BundledInstallationStartsAndAnswers) {
  EXPECT_EQ(s_run.exitCode, 0u) << s_run.output;
  EXPECT_TRUE(Contains(s_run.output, "Initialize       0x00000000 ok")) << s_run.output;
  EXPECT_TRUE(Contains(s_run.output, "string AppName = Torva Player")) << s_run.output;
  // The version file names no AppVersion: the host program's resource answers.
  EXPECT_TRUE(Contains(s_run.output, "string AppVersion = 2.0.0.17")) << s_run.output;
  EXPECT_TRUE(Contains(s_run.output, "int NotFirstTimeRun = 1")) << s_run.output;
  // The library carries the About box's template: shown, pictured, closed with OK.
  EXPECT_TRUE(Contains(s_run.output, "about box        1 ok")) << s_run.output;
}

TEST_F(HostSession, ClickOnPlayReachedPlayAsAClick) {
  const auto play = CommandsNamed("Player", "PLAY");
  ASSERT_FALSE(play.empty()) << s_run.output;
  EXPECT_EQ(play[0][2], "0") << "a click, not a press or a move";
}

// A drag reports each position as it goes (type 3), then once where it ends
// (type 4); the positions only rise on a drag to the right.
TEST_F(HostSession, SliderDragDeliversRisingPositionsThenItsEnd) {
  const auto positions = CommandsNamed("Player", "POSITION");
  std::vector<int> moving;
  size_t at = 0;
  for (; at < positions.size() && positions[at][2] == "3"; ++at) moving.push_back(std::stoi(positions[at][3]));
  ASSERT_GE(moving.size(), 2u) << s_run.output;
  ASSERT_LT(at, positions.size()) << "the drag has an end";
  EXPECT_EQ(positions[at][2], "4");
  EXPECT_TRUE(std::is_sorted(moving.begin(), moving.end()));
  EXPECT_LT(moving.front(), moving.back());
  EXPECT_EQ(std::stoi(positions[at][3]), moving.back());
}

TEST_F(HostSession, EnterCommittedTheTypedPlaylistAndTheHistoryKeepsIt) {
  EXPECT_NE(std::find(s_commands.begin(), s_commands.end(), "Player Playlist 0 \"Night drive\""), s_commands.end());
  const std::vector<std::string> history = Lines(ReadBinaryFile(s_scratch->Path() + L"config\\HistroyRecord.bin"));
  EXPECT_NE(std::find(history.begin(), history.end(), "Night drive"), history.end());
  // Each name once: the player adds its playlists only when the history lacks them.
  std::vector<std::string> sorted = history;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

TEST_F(HostSession, LanguageSwitchChangedACaption) {
  EXPECT_TRUE(Contains(s_run.output, "player caption   skin \"Skin\" -> \"Stil\"")) << s_run.output;
}

// The session ends with the keys alone: Tab reaches play and Space plays it
// (a click's command, type 0), the arrows turn the volume up a step each,
// each step reported as a drag reports it (a move, type 3, then its end,
// type 4), and Alt+F4 closes the player through its close command.
TEST_F(HostSession, TheKeysAloneDroveTheEndOfTheSession) {
  EXPECT_TRUE(Contains(s_run.output, "player keyboard  play reached, volume reached")) << s_run.output;
  EXPECT_TRUE(Contains(s_run.output, "player closed    by Alt+F4")) << s_run.output;
  ASSERT_GE(s_commands.size(), 8u);
  const std::vector<std::string> last(s_commands.end() - 8, s_commands.end());
  const auto words = [](const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> split;
    for (std::string word; in >> word;) split.push_back(word);
    return split;
  };
  const std::vector<std::string> play = words(last[0]);
  ASSERT_GE(play.size(), 4u) << last[0];
  EXPECT_EQ(play[1], "PLAY");
  EXPECT_EQ(play[2], "0") << "as a click";
  const int before = std::stoi(words(last[1]).at(3));
  for (int step = 0; step < 3; ++step) {
    const std::string value = std::to_string(before + step);
    EXPECT_EQ(last[1 + 2 * step], "Player VOLUME 3 " + value);
    EXPECT_EQ(last[2 + 2 * step], "Player VOLUME 4 " + value);
  }
  EXPECT_EQ(last[7], "Player close 0");
}

// Tab reaches every control that a mouse can use (the title label is none),
// in reading order: the caption's buttons, the button row, the sliders and
// the bar below them, the playlist box and the search, the list.
TEST_F(HostSession, TabReachesEveryControlInReadingOrder) {
  EXPECT_TRUE(Contains(s_run.output,
                       "player tab order THIS.MINIMIZE CLOSE PREV PLAY STOP NEXT MUTE AB MINI LANG SKIN VOLUME "
                       "POSITION Buffer Playlist SEARCH TRACKS ABOUT"))
      << s_run.output;
}

// A screen reader, asking as assistive technology asks, hears every control
// of the player in tab order by a name of the language shown (never a sign
// or an internal name), its role and its value.
TEST_F(HostSession, ScreenReadersHearEveryControlInEitherLanguage) {
  const struct {
    const char* language;
    std::vector<std::string> heard;
  } cases[] = {
      {"en",
       {"About (button), Minimize (button), Close (button), Previous (button), Play (button)", "Language (button)",
        "Volume (slider 80)", "Buffered (progress bar 60%)", "Playlist (combo box Morning songs)", "Search (text)",
        "Tracks (list)"}},
      {"de",
       {"Info (button), Minimieren (button), Schliessen (button), Zurueck (button), Pause (button)", "Sprache (button)",
        "Lautstaerke (slider ", "Wiedergabeliste (combo box Night drive)", "Suche (text rain)", "Titel (list)"}},
  };
  for (const auto& c : cases) {
    const std::string start = std::string("player reads ") + c.language + "  ";
    const std::size_t at = s_run.output.find(start);
    ASSERT_NE(at, std::string::npos) << c.language << "\n" << s_run.output;
    const std::string line = s_run.output.substr(at, s_run.output.find_first_of("\r\n", at) - at);
    for (const std::string& heard : c.heard) EXPECT_TRUE(Contains(line, heard)) << heard << "\n" << line;
    for (const char* wrong : {"<no name>", "TRACKS", "SEARCH", "x (button)", "? (button)", "_ (button)"}) {
      EXPECT_FALSE(Contains(line, wrong)) << wrong << "\n" << line;
    }
  }
}

// Pictures of states that look different must differ.
TEST_F(HostSession, PicturesDifferBetweenStates) {
  const struct {
    const wchar_t* first;
    const wchar_t* second;
  } pairs[] = {
      {L"01-player", L"02-play-hover"},
      {L"02-play-hover", L"03-play-pressed"},
      {L"01-player", L"04-playing"},
      {L"07-slider-dragged", L"08-ab-marks"},
      {L"01-player", L"09-german"},
      {L"09-german", L"10-midnight"},
      // The focus cue on play, then on the volume.
      {L"13-resized", L"14-keyboard-play"},
      {L"14-keyboard-play", L"15-keyboard-volume"},
  };
  for (const auto& pair : pairs) {
    const std::string first = ReadBinaryFile(Shots() + pair.first + L".bmp");
    const std::string second = ReadBinaryFile(Shots() + pair.second + L".bmp");
    EXPECT_FALSE(first.empty()) << pair.first;
    EXPECT_FALSE(second.empty()) << pair.second;
    EXPECT_NE(first, second) << pair.first << " and " << pair.second;
  }
  for (const wchar_t* shot : {L"05-playlist-open", L"06-autocomplete", L"11-mini-player", L"12-about"}) {
    EXPECT_FALSE(ReadBinaryFile(Shots() + shot + L".bmp").empty()) << shot;
  }
}

// The player has the skin's own caption, no system one: the picture of the
// window is as large as the skin's "InitSize". Dragging its bottom-right
// corner makes it larger, and so is its picture.
TEST_F(HostSession, PlayerIsASkinnedFrameThatItsCornerResizes) {
  const auto size = [](const std::string& bmp) {
    long width = 0, height = 0;
    if (bmp.size() >= 26) {
      width = *reinterpret_cast<const std::int32_t*>(bmp.data() + 18);
      height = std::abs(*reinterpret_cast<const std::int32_t*>(bmp.data() + 22));
    }
    return std::to_string(width) + "x" + std::to_string(height);
  };
  EXPECT_EQ(size(ReadBinaryFile(Shots() + L"01-player.bmp")), "480x320");
  EXPECT_TRUE(Contains(s_run.output, "player resized   480x320 -> 600x420")) << s_run.output;
  EXPECT_EQ(size(ReadBinaryFile(Shots() + L"13-resized.bmp")), "600x420");
}

TEST(HostEndToEnd, LauncherFileIsFoundBesideTheHostNotBesideTheLibrary) {
  ScratchFolder scratch;
  const std::wstring app = scratch.Path() + L"app\\";
  const std::wstring lib = scratch.Path() + L"lib\\";
  ASSERT_TRUE(CopyFolder(BundledInstallationFolder(), app));
  CreateDirectoryW(lib.c_str(), nullptr);
  ASSERT_TRUE(MoveFileW((app + L"TorvaConfig.dll").c_str(), (lib + L"TorvaConfig.dll").c_str()));
  // Beside the library: a launcher file naming another version file.
  WriteTextFile(lib + L"TorvaConfig.dll.cfg", ExpandScrambled(L"[Config]\r\nVersionFileName={{scramble:Other}}\r\n"));
  WriteTextFile(lib + L"Other.dll", ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Wrong Player}}\r\n"));
  WriteTextFile(app + L"Other.dll", ExpandScrambled(L"[VersionInfo]\r\nAppName={{scramble:Wrong Player}}\r\n"));

  const ProgramResult run = RunProgram(
      app + L"TorvaHost.exe", L"--no-player --library \"" + lib + L"TorvaConfig.dll\" --get-string AppName", app);
  ASSERT_TRUE(run.started);
  EXPECT_TRUE(Contains(run.output, "string AppName = Torva Player")) << run.output;
}
