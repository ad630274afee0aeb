// The table of keys as the reference of the skin format: every key the engine
// can read has one described row, every list's fields are the fields its
// reader takes, and the reference's example is a skin the linter accepts.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "ControlLines.h"
#include "ExtensionLines.h"
#include "NarrowText.h"
#include "SkinFormatReference.h"
#include "SkinLint.h"
#include "SkinSectionKeys.h"
#include "SkinTableLines.h"
#include "SkinValueFindings.h"

using core::SkinFieldRule;
using core::SkinLineKind;
using core::SkinSectionRule;

namespace {

// The reader of each kind of list line.
void ReadLine(SkinLineKind kind, const std::wstring& line, core::SkinValueFindings* findings) {
  // Only the findings matter here, so the parsed lines are dropped. There is no default label, so
  // a compiler that warns about unhandled enumerators points at a new kind without a reader. None
  // reads nothing and leaves the findings untouched.
  switch (kind) {
    case SkinLineKind::Button: core::ParseButtonLine(line, findings); break;
    case SkinLineKind::Label: core::ParseLabelLine(line, findings); break;
    case SkinLineKind::Slider: core::ParseSliderLine(line, findings); break;
    case SkinLineKind::Progress: core::ParseProgressLine(line, findings); break;
    case SkinLineKind::Edit: core::ParseEditLine(line, findings); break;
    case SkinLineKind::ListBox: core::ParseListBoxLine(line, findings); break;
    case SkinLineKind::Combo: core::ParseComboLine(line, findings); break;
    case SkinLineKind::TextItem: core::ParseTextItemLine(line, findings); break;
    case SkinLineKind::ButtonExtension: core::ParseButtonExtensionLine(line, findings); break;
    case SkinLineKind::ProgressExtension: core::ParseProgressExtensionLine(line, findings); break;
    case SkinLineKind::Font: core::ParseFontLine(line, findings); break;
    case SkinLineKind::ImagePart: core::ParseImagePartLine(line, findings); break;
    case SkinLineKind::Enumeration: core::SkinEnumeration::FromLine(line, findings); break;
    case SkinLineKind::None: break;
  }
}

// The example's skin.ini and its pictures, nothing else.
class ExampleSkinFolder : public core::SkinFolder {
 public:
  // Any name other than the definition file is reported as absent, so the linter sees a skin made
  // of the example alone.
  std::optional<std::wstring> ProfileFileText(const std::wstring& name) override {
    if (name != core::kSkinDefinitionFile) return std::nullopt;
    return core::SkinFormatExample();
  }
  std::optional<std::string> FileBytes(const std::wstring&) override { return std::nullopt; }
  // Widens each byte to one character, which is enough for ASCII text only.
  std::wstring FromAnsi(const std::string& text) override { return std::wstring(text.begin(), text.end()); }
  core::PictureFacts Picture(const std::wstring& path, core::PictureLoader) override {
    // The path must equal the listed one exactly, separators and letter case included; otherwise
    // the facts returned are the default ones.
    for (const core::ExamplePicture& picture : core::SkinFormatExamplePictures()) {
      if (path == picture.path) return {core::PictureFacts::State::Loaded, picture.width, picture.height, L""};
    }
    return {};
  }
};

}  // namespace

TEST(SkinFormatReference, EveryKeyTheEngineCanReadHasOneDescribedRow) {
  // Counts the rows of each key number. A key without a row is missing from the map, and rows[id]
  // below then creates it with 0, so a missing row and a doubled one both fail the comparison with
  // 1.
  std::map<int, int> rows;
  for (const SkinSectionRule& section : core::SkinSectionRules()) {
    EXPECT_FALSE(section.meaning.empty()) << Narrow(section.name);
    for (const core::SkinKeyRule& key : section.keys) {
      ++rows[static_cast<int>(key.id)];
      EXPECT_FALSE(key.meaning.empty()) << Narrow(key.name);
      EXPECT_FALSE(key.absent.empty()) << Narrow(key.name);
    }
  }
  const std::string reference = core::SkinFormatReference();
  for (int id = 0; id < core::kSkinKeyCount; ++id) {
    const auto key = static_cast<core::SkinKey>(id);
    EXPECT_EQ(rows[id], 1) << "key number " << id;
    // The look-ups below are made only for a key with exactly one row, so a mistake in the table
    // is reported once, by its number.
    if (rows[id] != 1) continue;
    EXPECT_EQ(core::SkinKeyRuleOf(key).id, key);
    // The search takes in the backticks and bars of the table cell, so a key is not found merely
    // as part of a longer name.
    EXPECT_NE(reference.find("| `" + Narrow(core::SkinKeyName(key)) + "` |"), std::string::npos)
        << Narrow(core::SkinKeyName(key));
  }
}

TEST(SkinFormatReference, ListFieldsAreTheFieldsTheirReadersTake) {
  for (const SkinSectionRule& section : core::SkinSectionRules()) {
    if (section.list == core::SkinListReading::None) {
      EXPECT_TRUE(section.fields.empty()) << Narrow(section.name);
      continue;
    }
    ASSERT_FALSE(section.fields.empty()) << Narrow(section.name);
    // fixed ends as the number of the last numbered field, and next is the number the following
    // one must start with. Groups 1, 2 to 5 and 6 to 8 would move next through 2, 6 and 9 and
    // leave fixed at 8.
    std::size_t fixed = 0;
    bool repeats = false;
    std::size_t next = 1;
    for (const SkinFieldRule& field : section.fields) {
      EXPECT_FALSE(field.meaning.empty()) << Narrow(section.name) << " field " << field.first;
      // An open-ended entry has no last number, so it leaves fixed and next alone and only changes
      // the comparison at the end.
      if (field.last == SkinFieldRule::kEveryFurther) {
        repeats = true;
        continue;
      }
      // In order, without gaps, each group as wide as its syntax.
      EXPECT_EQ(field.first, next) << Narrow(section.name);
      EXPECT_LE(field.first, field.last) << Narrow(section.name) << " field " << field.first;
      next = field.last + 1;
      fixed = field.last;
    }
    // Every field given, three more after the described ones; a combo box's
    // "group" tooltip takes the fields that follow its colours.
    std::wstring line;
    for (std::size_t i = 1; i <= fixed + 3; ++i) {
      if (i > 1) line += L",";
      line += section.lines == SkinLineKind::Combo && i == 6 ? L"group1" : L"1";
    }
    core::SkinValueFindings findings;
    ReadLine(section.lines, line, &findings);
    // With fixed at 8 the line has 11 fields: the reader of a closed list must stop at 8, and one
    // with a repeating field must go beyond it. A reader that takes one field more than the table
    // describes fails here.
    if (repeats) {
      EXPECT_GT(findings.FieldsTaken(), fixed) << Narrow(section.name);
    } else {
      EXPECT_EQ(findings.FieldsTaken(), fixed) << Narrow(section.name);
    }
  }
}

TEST(SkinFormatReference, FieldSyntaxesSpanTheirFields) {
  const std::map<core::SkinFieldKind, std::size_t> widths = {{core::SkinFieldKind::Rect, 4},
                                                             {core::SkinFieldKind::EdgeRect, 4},
                                                             {core::SkinFieldKind::Colour, 3}};
  for (const SkinSectionRule& section : core::SkinSectionRules()) {
    for (const SkinFieldRule& field : section.fields) {
      if (field.last == SkinFieldRule::kEveryFurther) continue;
      const std::size_t count = field.last - field.first + 1;
      const auto width = widths.find(field.kind);
      if (width == widths.end()) {
        // Other syntaxes are one field each; a run of them is several of one kind (the four thumbs).
        EXPECT_TRUE(count == 1 || field.kind == core::SkinFieldKind::ImagePart ||
                    field.kind == core::SkinFieldKind::HexColour)
            << Narrow(section.name) << " field " << field.first;
      } else {
        // A run may hold several values of one kind: fields 6 to 11 are 6 fields, which make two
        // colours, while 5 fields would leave a remainder of 2 and fail.
        EXPECT_EQ(count % width->second, 0u) << Narrow(section.name) << " field " << field.first;
      }
    }
  }
}

TEST(SkinFormatReference, TheExampleLintsClean) {
  ExampleSkinFolder folder;
  std::string messages;
  // The messages are joined before the comparison, so a failure prints all of them at once.
  for (const core::LintMessage& message : core::LintSkin(folder)) {
    messages += Narrow(core::FormatLintMessage(message, L"")) + "\n";
  }
  EXPECT_EQ(messages, "");
}
