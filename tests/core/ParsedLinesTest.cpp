// Every numbered line of the bundled skins, of the linter's fixture skins and
// of the fuzz inputs, read by its reader: the records and what the readers
// met on the way must stay what tests/core/golden/parsed-lines.txt holds. A
// change meant to alter them writes the file again:
// TORVA_UPDATE_GOLDEN=1 core_tests --gtest_filter=ParsedLines.*
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ControlLines.h"
#include "ExtensionLines.h"
#include "SkinSectionKeys.h"
#include "SkinTableLines.h"
#include "SkinValueFindings.h"
#include "SkinValueProblemNames.h"

namespace fs = std::filesystem;

namespace {

// The build has to define TORVA_SOURCE_DIR as a string literal. kGolden is made from kSource, so
// it must stay below it: constants of one file are initialised in the order they are written.
const std::string kSource = TORVA_SOURCE_DIR;
const std::string kGolden = kSource + "/tests/core/golden/parsed-lines.txt";

// Printable ASCII as it is, the rest as \u{XXXX}; "|" and "\" escaped, so a
// record's fields stay apart.
std::string Escaped(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) {
    const auto unit = static_cast<std::uint32_t>(c);
    if (unit == '|' || unit == '\\') {
      out += '\\';
      out += static_cast<char>(unit);
    } else if (unit >= 0x20 && unit < 0x7F) {
      out += static_cast<char>(unit);
    } else {
      char hex[16];
      std::snprintf(hex, sizeof(hex), "\\u{%X}", static_cast<unsigned>(unit));
      out += hex;
    }
  }
  return out;
}

// The fields of one record, "|"-separated.
class Record {
 public:
  Record& operator<<(const std::wstring& text) { return Add(Escaped(text)); }
  // Without this overload a wide literal would turn into a bool, a conversion the compiler prefers
  // to building a wstring, and print as T.
  Record& operator<<(const wchar_t* text) { return *this << std::wstring(text); }
  Record& operator<<(bool flag) { return Add(flag ? "T" : "F"); }
  Record& operator<<(std::int32_t number) { return Add(std::to_string(number)); }
  // The # keeps an unsigned 5 apart from a signed 5, so a field that changes its type changes the
  // golden text too.
  Record& operator<<(std::uint32_t number) { return Add("#" + std::to_string(number)); }
  Record& operator<<(const core::SkinRect& r) {
    return Add("(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ")");
  }
  // An absent value prints as "-", which sets it apart from a value that was read as 0 or F.
  template <class T>
  Record& operator<<(const std::optional<T>& value) {
    if (value) return *this << *value;
    return Add("-");
  }
  // Each element becomes a field of its own, printed by the overload for its type.
  template <class T, std::size_t N>
  Record& operator<<(const std::array<T, N>& values) {
    for (const T& value : values) *this << value;
    return *this;
  }
  std::string Text() const { return m_text; }

 private:
  Record& Add(const std::string& field) {
    m_text += (m_text.empty() ? "" : "|") + field;
    return *this;
  }
  std::string m_text;
};

// The Print overloads turn a record into text, and ReadChecked picks one by the type its reader
// returns. The order of the fields is part of the golden file: moving, adding or dropping one
// changes every line of that kind there.
std::string Print(const core::ButtonLine& b) {
  return (Record() << b.name << b.rect << b.tip << b.group << b.latched << b.regionPart << b.imageEnum << b.tipEnum
                   << b.caption << b.font << b.captionEnum)
      .Text();
}

std::string Print(const core::LabelLine& l) {
  return (Record() << l.name << l.face << l.bold << l.italic << l.sizePoints << l.format << l.colour << l.rect << l.text
                   << l.tip << l.backgroundEnum << l.marquee)
      .Text();
}

std::string Print(const core::SliderLine& s) {
  return (Record() << s.name << s.thumbParts << s.rect << s.horizontal << s.position << s.tip << s.minimum << s.maximum
                   << s.trackEnum)
      .Text();
}

std::string Print(const core::ProgressLine& p) {
  return (Record() << p.name << p.tip << p.rect << p.horizontal << p.regionPart << p.imageEnum << p.notifyWhileDragging
                   << p.seekable)
      .Text();
}

std::string Print(const core::EditLine& e) {
  return (Record() << e.name << e.rect << e.colour << e.text << e.readOnly << e.extra << e.digitsOnly << e.password
                   << e.style)
      .Text();
}

std::string Print(const core::ListBoxLine& l) { return (Record() << l.name << l.rect << l.colour << l.tip).Text(); }

std::string Print(const core::ComboLine& c) {
  Record record;
  // The number of items goes before the items. Its cast is needed because a size_t fits the bool
  // and both integer overloads equally well, which the compiler rejects as ambiguous.
  record << c.name << c.rect << c.tip << c.group << c.colours << c.extra << c.imageEnum << c.imageRect
         << static_cast<std::int32_t>(c.items.size());
  for (const std::wstring& item : c.items) record << item;
  return record.Text();
}

std::string Print(const core::TextItemLine& t) {
  return (Record() << t.text << t.rect << t.sizePoints << t.weight << t.format << t.colour).Text();
}

std::string Print(const core::AnchorLine& a) {
  Record record;
  record << a.name;
  for (const std::wstring& edge : a.edges) record << edge;
  return record.Text();
}

std::string Print(const core::ButtonExtensionLine& e) {
  return (Record() << e.control << e.image << e.imageFolder << e.multiState << e.fontSize << e.textFormat
                   << e.textMargins << e.textColours)
      .Text();
}

std::string Print(const core::ProgressExtensionLine& e) {
  return (Record() << e.control << e.image << e.imageFolder).Text();
}

std::string Print(const core::SkinFontLine& f) {
  Record record;
  record << f.name << f.sizePoints << f.weight << f.face << f.underline << f.italic << f.format << f.shadow
         << f.shadowColor << f.shadowX << f.shadowY << f.margins;
  for (std::uint32_t colour : f.textColors) record << colour;
  return (record << f.hoverOffsets << f.pressedOffsets).Text();
}

std::string Print(const core::ImagePartLine& p) { return (Record() << p.name << p.rect).Text(); }

std::string Print(const core::SkinEnumeration& e) {
  Record record;
  record << e.Name() << e.First() << e.Last() << e.Repeat();
  // The first texts stand for the rest: a line lists at most a few.
  for (std::int64_t v = e.First(); v <= e.Last() && v < static_cast<std::int64_t>(e.First()) + 8; ++v) {
    record << e.GetText(static_cast<std::int32_t>(v));
  }
  return record.Text();
}

// The record a reader makes of the line, what it met and how many fields it took.
template <class Line>
std::string ReadChecked(const char* kind, Line (*parse)(std::wstring, core::SkinValueFindings*),
                        const std::wstring& line) {
  // The reader fills the findings while it makes the record, so parse has to run before the
  // findings are printed. Line is deduced from the reader passed in, which also selects the
  // matching Print.
  core::SkinValueFindings findings;
  std::string out = std::string(kind) + " " + Print(parse(line, &findings));
  out += " | taken " + std::to_string(findings.FieldsTaken());
  for (const core::SkinValueFinding& f : findings.Findings()) {
    out += " | " + ProblemName(f.problem) + " " + std::to_string(f.firstField) + "-" + std::to_string(f.lastField) +
           " " + Escaped(f.text) + " given " + std::to_string(f.given);
  }
  return out;
}

// Leads from the kind of a section to the reader of its lines. There is no default case, so a
// compiler can warn when a new kind is left out. None gives an empty text; ReadSkinFile skips such
// lines before it gets here.
std::string ReadLine(core::SkinLineKind kind, const std::wstring& line) {
  using K = core::SkinLineKind;
  switch (kind) {
    case K::Button: return ReadChecked("button", core::ParseButtonLine, line);
    case K::Label: return ReadChecked("label", core::ParseLabelLine, line);
    case K::Slider: return ReadChecked("slider", core::ParseSliderLine, line);
    case K::Progress: return ReadChecked("progress", core::ParseProgressLine, line);
    case K::Edit: return ReadChecked("edit", core::ParseEditLine, line);
    case K::ListBox: return ReadChecked("list box", core::ParseListBoxLine, line);
    case K::Combo: return ReadChecked("combo", core::ParseComboLine, line);
    case K::TextItem: return ReadChecked("text", core::ParseTextItemLine, line);
    case K::Anchor: return ReadChecked("anchor", core::ParseAnchorLine, line);
    case K::ButtonExtension: return ReadChecked("button extension", core::ParseButtonExtensionLine, line);
    case K::ProgressExtension: return ReadChecked("progress extension", core::ParseProgressExtensionLine, line);
    case K::Font: return ReadChecked("font", core::ParseFontLine, line);
    case K::ImagePart: return ReadChecked("image part", core::ParseImagePartLine, line);
    case K::Enumeration: return ReadChecked("enumeration", core::SkinEnumeration::FromLine, line);
    case K::None: break;
  }
  return std::string();
}

// A control_lines input doesn't say which control it is meant for, so ParseEverything gives it to
// each of these readers in turn. The order here is the order of the lines in the golden file.
constexpr core::SkinLineKind kControlLineKinds[] = {
    core::SkinLineKind::Button, core::SkinLineKind::Label,   core::SkinLineKind::Slider, core::SkinLineKind::Progress,
    core::SkinLineKind::Edit,   core::SkinLineKind::ListBox, core::SkinLineKind::Combo,  core::SkinLineKind::TextItem};

// Binary mode keeps line ends as they are in the file. A file that can't be opened gives an empty
// string, so a missing golden file shows up as differences against "(nothing)".
std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Fuzz inputs are UTF-16 code units, little endian.
std::wstring FuzzText(const std::string& bytes) {
  std::wstring text;
  // An odd last byte is dropped. The casts to unsigned char keep a byte such as 0xE9 from being
  // extended with its sign, which would spoil the other half of the unit: E9 00 must give 0x00E9.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text.push_back(
        static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  }
  return text;
}

std::wstring Trimmed(const std::wstring& text) {
  const auto space = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v' || c == L'\f'; };
  // The second loop stops at begin, so a text of blanks alone gives an empty one and the length
  // can't go below zero.
  std::size_t begin = 0, end = text.size();
  while (begin < end && space(text[begin])) ++begin;
  while (end > begin && space(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The numbered lines of a skin file's list sections, each read by its section's reader.
void ReadSkinFile(const std::string& name, const std::wstring& text, std::string& out) {
  // The kind holds from one section header to the next. Lines before the first header, and those
  // in sections without numbered lines, are passed over because it is None there.
  core::SkinLineKind kind = core::SkinLineKind::None;
  std::size_t number = 0;
  std::size_t at = 0;
  // The <= lets an empty last line through as well. For "a\n" the starts are 0 and 2; the second
  // finds nothing, moves to 3 and ends the loop.
  while (at <= text.size()) {
    std::size_t end = text.find_first_of(L"\r\n", at);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = Trimmed(text.substr(at, end - at));
    ++number;
    // A \r\n pair is one line end and takes two characters, a lone \r or \n takes one. Otherwise
    // the numbers printed would run ahead of the lines in the file.
    at = end + (end + 1 < text.size() && text[end] == L'\r' && text[end + 1] == L'\n' ? 2 : 1);
    if (!line.empty() && line[0] == L'[' && line.find(L']') != std::wstring::npos) {
      // The name runs up to the last bracket, so text after it is ignored: "[Name] x" gives Name,
      // at 1 with a length of 5 - 1 = 4.
      const std::wstring section = Trimmed(line.substr(1, line.rfind(L']') - 1));
      kind = core::SkinSectionRuleOf(core::SkinSectionKindOf(section)).lines;
      continue;
    }
    const std::size_t equals = line.find(L'=');
    if (kind == core::SkinLineKind::None || equals == std::wstring::npos || equals == 0) continue;
    const std::wstring key = Trimmed(line.substr(0, equals));
    // Only keys made of digits are numbered lines. The key can't be empty, which all_of would
    // accept: the line is trimmed and its = isn't the first character.
    if (!std::all_of(key.begin(), key.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) continue;
    out += name + ":" + std::to_string(number) + " " + ReadLine(kind, Trimmed(line.substr(equals + 1))) + "\n";
  }
}

std::vector<fs::path> FilesIn(const std::string& folder, const std::string& extension) {
  std::vector<fs::path> files;
  // Goes into subfolders too, and throws if the folder doesn't exist, which fails the test.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource + "/" + folder)) {
    if (!entry.is_regular_file()) continue;
    if (extension.empty() || entry.path().extension() == extension) files.push_back(entry.path());
  }
  // The order in which a directory is listed isn't specified; without the sort the golden lines
  // could change places from one machine to another.
  std::sort(files.begin(), files.end());
  return files;
}

// Relative and with forward slashes, so the golden file doesn't depend on where the sources lie or
// on the platform.
std::string Relative(const fs::path& path) { return path.lexically_relative(kSource).generic_string(); }

std::string ParseEverything() {
  std::string out;
  for (const char* folder : {"assets/Skins", "tests/tools/lint"}) {
    for (const fs::path& file : FilesIn(folder, ".ini")) {
      const std::string bytes = Bytes(file);
      // Each byte becomes one character, without any decoding; the fuzz inputs below are put
      // together from two bytes per character instead.
      ReadSkinFile(Relative(file), std::wstring(bytes.begin(), bytes.end()), out);
    }
  }
  for (const fs::path& file : FilesIn("tests/fuzz/skin_lint", "")) {
    ReadSkinFile(Relative(file), FuzzText(Bytes(file)), out);
  }
  for (const fs::path& file : FilesIn("tests/fuzz/control_lines", "")) {
    const std::wstring line = FuzzText(Bytes(file));
    for (core::SkinLineKind kind : kControlLineKinds) out += Relative(file) + " " + ReadLine(kind, line) + "\n";
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A newline at the end of the text adds no empty line, so the line count equals the number of
  // records.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

TEST(ParsedLines, EveryKnownLineReadsAsBefore) {
  const std::string parsed = ParseEverything();
  // This comes before the update as well, so a run that found no lines can't replace the golden
  // file with an empty one.
  ASSERT_FALSE(parsed.empty()) << "no lines found below " << kSource;
  if (std::getenv("TORVA_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(kGolden, std::ios::binary | std::ios::trunc) << parsed;
    // The test counts as skipped, not passed, because a run that writes the file has compared
    // nothing.
    GTEST_SKIP() << "wrote " << kGolden;
  }
  const std::vector<std::string> expected = Lines(Bytes(kGolden));
  const std::vector<std::string> actual = Lines(parsed);
  int shown = 0;
  // Lines are compared by position, so one inserted line makes those after it differ as well; ten
  // reports are enough to find the start. The longer list sets the end, and the shorter one counts
  // as "(nothing)".
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()) && shown < 10; ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(nothing)";
    const std::string got = i < actual.size() ? actual[i] : "(nothing)";
    if (want != got) {
      ADD_FAILURE() << "line " << i + 1 << " of " << kGolden << "\n  expected: " << want << "\n  read:     " << got;
      ++shown;
    }
  }
  // Still tells of a different number of lines when the ten reports above were used up before the
  // end.
  EXPECT_EQ(expected.size(), actual.size());
}
