#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileText.h"

using core::ProfileText;

namespace {

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (wchar_t c : text) narrow += c == L'\0' ? '|' : static_cast<char>(c);
  return narrow;
}

// "name:line{key=value@line,...}" for every section, to compare whole parses.
std::string Outline(const ProfileText& profile) {
  std::string outline;
  for (const core::ProfileSection& section : profile.Sections()) {
    outline += "[" + Narrow(section.name) + "]" + std::to_string(section.line) + "{";
    for (const core::ProfileEntry& entry : section.entries) {
      outline += Narrow(entry.SectionLine()) + "@" + std::to_string(entry.line) + ";";
    }
    outline += "}";
  }
  return outline;
}

// A literal with the NULs inside it.
template <std::size_t N>
std::wstring WithNuls(const wchar_t (&text)[N]) {
  return std::wstring(text, N - 1);
}

std::wstring Latin1(const std::string& bytes) {
  std::wstring text;
  for (char c : bytes) text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

TEST(ProfileText, SplitsLinesIntoSectionsAndEntries) {
  const struct {
    const char* what;
    std::wstring text;
    std::string outline;
  } cases[] = {
      {"keys and values trimmed", L"[A]\r\n  Main = a.bmp  \r\n\tOver=\tb\t\r\n", "[]0{}[A]1{Main=a.bmp@2;Over=b@3;}"},
      {"comments and blank lines skipped", L"[A]\n; note\n  ;indented\n\n   \nk=1\n", "[]0{}[A]1{k=1@6;}"},
      {"a hash is no comment", L"[A]\n#k=1\n", "[]0{}[A]1{#k=1@2;}"},
      {"a line without = is a bare key", L"[A]\nbare words\n", "[]0{}[A]1{bare words@2;}"},
      {"the first = splits", L"[A]\nmulti=a=b\n=value\nEmpty=\n", "[]0{}[A]1{multi=a=b@2;=value@3;Empty=@4;}"},
      {"section names trimmed, up to the last ]", L"[ B ]\n[C] rest\n[E]]\n", "[]0{}[B]1{}[C]2{}[E]]3{}"},
      {"a [ without ] is a key", L"[C]\n[D\nk=d\n", "[]0{}[C]1{[D@2;k=d@3;}"},
      {"an indented section", L"  [F]\nk=f\n", "[]0{}[F]1{k=f@2;}"},
      {"entries before any section", L"top=1\n[A]\n", "[]0{top=1@1;}[A]2{}"},
      {"quotes are kept in entries", L"[A]\nq=\"x y\"\n", "[]0{}[A]1{q=\"x y\"@2;}"},
      {"CR, LF and CRLF all end lines", L"[S]\rk1=1\rk2=2\n[T]\r\n\r\nk3=3", "[]0{}[S]1{k1=1@2;k2=2@3;}[T]4{k3=3@6;}"},
      {"a NUL ends a value", WithNuls(L"[S]\nk=a\0b\nk2=c\n"), "[]0{}[S]1{k=a@2;k2=c@3;}"},
      {"white space before a NUL stays", WithNuls(L"[S]\nk=ab \t\0z\nk2= c \0 \n"), "[]0{}[S]1{k=ab \t@2;k2=c @3;}"},
      {"a NUL ends a key", WithNuls(L"[S]\nk \0=1\n"), "[]0{}[S]1{k =1@2;}"},
      {"a section name ends at a NUL", WithNuls(L"[S\0x]\nk=1\n"), "[]0{}[S]1{k=1@2;}"},
      {"Ctrl-Z is white space", L"[S]\nk=a\x1A\n\x1Am=1\n", "[]0{}[S]1{k=a@2;m=1@3;}"},
      {"a key-less line after another is dropped", L"[A]\n=a\n = b\nk=1\n=c\n=d\n", "[]0{}[A]1{=a@2;k=1@4;=c@5;}"},
      {"a comment or a section in between keeps it", L"[A]\n=a\n;c\n=b\n[B]\n=c\n", "[]0{}[A]1{=a@2;=b@4;}[B]5{=c@6;}"},
      {"a blank line in between does not", L"[A]\n=a\n\n=b\n", "[]0{}[A]1{=a@2;}"},
      {"a key of NULs without = is listed by no read", WithNuls(L"[A]\n\0a\n=b\nk=1\n"), "[]0{}[A]1{k=1@4;}"},
      {"duplicate sections are both kept", L"[A]\nk=1\n[a]\nk=2\n", "[]0{}[A]1{k=1@2;}[a]3{k=2@4;}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Outline(ProfileText::Parse(c.text)), c.outline) << c.what;
}

TEST(ProfileText, FindsTheFirstSectionAndKeyAsThePlatformDoes) {
  const ProfileText profile =
      ProfileText::Parse(WithNuls(L"top=0\n[A]\nMain=a\nmain=b\nbare\nbare=1\n[ B ]\nk=b\n[a]\nDown=c\n"
                                  L"[E]\n=e\nk=1\n=f\n[F]\n\0\nk=1\n=g\n"));
  const struct {
    const char* what;
    std::wstring section, key;
    int line;  // of the entry found; 0 for none
  } cases[] = {
      {"first of two keys", L"A", L"Main", 3},
      {"keys without regard to case", L"A", L"MAIN", 3},
      {"the key asked for is trimmed", L"A", L"  Main ", 3},
      {"the section asked for is trimmed", L" a ", L"main", 3},
      {"a bare key hides a later one", L"A", L"bare", 5},
      {"a later section of the same name is never read", L"A", L"Down", 0},
      {"trimmed section names", L"B", L"k", 8},
      {"entries before any section", L"", L"top", 1},
      {"missing section", L"Z", L"k", 0},
      {"the first empty key", L"E", L"", 12},
      {"a key of NULs hides a later empty key", L"F", L"", 16},
  };
  for (const auto& c : cases) {
    const core::ProfileEntry* entry = profile.FindKey(c.section, c.key);
    EXPECT_EQ(entry != nullptr ? entry->line : 0, c.line) << c.what;
  }
  EXPECT_EQ(profile.FindSection(L" A "), nullptr) << "a section read takes the name as it is";
  ASSERT_NE(profile.FindSection(L"a"), nullptr);
  EXPECT_EQ(profile.FindSection(L"a")->line, 2);
}

TEST(ProfileText, ReadsKeysAsThePlatformDoes) {
  const ProfileText profile = ProfileText::Parse(
      L"[S]\nq=\"quoted\"\nsq='single'\nhalf=\"open\nlone=\"\npair=\"\"\nmixed='\"\nspaced= ' x ' \nbare\n");
  const struct {
    const char* what;
    std::wstring key, defaultText, value;
    std::size_t capacity;
  } cases[] = {
      {"double quotes removed", L"q", L"", L"quoted", 64},
      {"single quotes removed", L"sq", L"", L"single", 64},
      {"an unmatched quote stays", L"half", L"", L"\"open", 64},
      {"a lone quote stays", L"lone", L"", L"\"", 64},
      {"an empty pair of quotes", L"pair", L"", L"", 64},
      {"quotes of two kinds stay", L"mixed", L"", L"'\"", 64},
      {"spaces inside quotes stay", L"spaced", L"", L" x ", 64},
      {"a bare key gives the default", L"bare", L"d", L"d", 64},
      {"a missing key gives the default", L"none", L"d", L"d", 64},
      {"the default loses trailing spaces and its quotes", L"none", L"\"  sp  \"  ", L"  sp  ", 64},
      {"cut to the buffer", L"q", L"", L"quo", 4},
      {"the default is cut too", L"none", L"abcdef", L"abc", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(profile.ReadString(L"S", c.key, c.defaultText, c.capacity), c.value) << c.what;
}

// Measured with a section of the lines aa=1, bb=22, cc=333 (18 characters
// with their NULs): the platform copies as much as fits and answers the
// buffer's size minus 2 once anything was cut.
TEST(ProfileText, CutsASectionReadAsThePlatformDoes) {
  const ProfileText profile = ProfileText::Parse(L"[S]\naa=1\nbb=22\ncc=333\n");
  const struct {
    std::size_t capacity;
    std::wstring buffer;  // up to the list's end
    std::size_t count;
  } cases[] = {
      {3, std::wstring(L"a\0\0", 3), 1},
      {5, std::wstring(L"aa=\0\0", 5), 3},
      {6, std::wstring(L"aa=1\0\0", 6), 4},
      {7, std::wstring(L"aa=1\0\0", 6), 5},
      {8, std::wstring(L"aa=1\0b\0\0", 8), 6},
      {12, std::wstring(L"aa=1\0bb=22\0\0", 12), 10},
      {13, std::wstring(L"aa=1\0bb=22\0\0", 12), 11},
      {19, std::wstring(L"aa=1\0bb=22\0cc=333\0\0", 19), 17},
      {20, std::wstring(L"aa=1\0bb=22\0cc=333\0\0", 19), 18},
      {64, std::wstring(L"aa=1\0bb=22\0cc=333\0\0", 19), 18},
  };
  for (const auto& c : cases) {
    const core::SectionReadResult read = profile.ReadSection(L"S", c.capacity);
    EXPECT_EQ(read.count, c.count) << "capacity " << c.capacity;
    EXPECT_EQ(Narrow(read.buffer.substr(0, c.buffer.size())), Narrow(c.buffer)) << "capacity " << c.capacity;
  }
  EXPECT_EQ(profile.ReadSection(L"missing", 64).count, 0u);
}

TEST(DecodeProfileBytes, FollowsTheByteOrderMark) {
  const struct {
    const char* what;
    std::string bytes;
    std::wstring text;
  } cases[] = {
      {"no mark: the ANSI code page", "k=\xC3\xA4", L"k=\u00C3\u00A4"},
      {"UTF-8 mark", "\xEF\xBB\xBFk=\xC3\xA4", L"k=\u00E4"},
      {"UTF-8 mark, malformed sequence", "\xEF\xBB\xBF\xC3(", L"\uFFFD("},
      {"UTF-16 little-endian mark", std::string("\xFF\xFEk\0=\0\xE4\0", 8), L"k=\u00E4"},
      {"UTF-16 big-endian mark", std::string("\xFE\xFF\0k\0=\0\xE4", 8), L"k=\u00E4"},
      {"empty", "", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(core::DecodeProfileBytes(c.bytes, Latin1), c.text) << c.what;
}
