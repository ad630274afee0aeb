// The fields of the numbered lists in the table of sections: every list's
// fields are the fields its reader takes, each group as wide as its syntax.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ControlLines.h"
#include "ExtensionLines.h"
#include "NarrowText.h"
#include "SkinSectionKeys.h"
#include "SkinTableLines.h"
#include "SkinValueFindings.h"

using core::SkinFieldRule;
using core::SkinLineKind;
using core::SkinSectionRule;

namespace {

// The reader of each kind of list line.
void ReadLine(SkinLineKind kind, const std::wstring& line, core::SkinValueFindings* findings) {
  switch (kind) {
    case SkinLineKind::Button: core::ParseButtonLine(line, findings); break;
    case SkinLineKind::Label: core::ParseLabelLine(line, findings); break;
    case SkinLineKind::Slider: core::ParseSliderLine(line, findings); break;
    case SkinLineKind::Progress: core::ParseProgressLine(line, findings); break;
    case SkinLineKind::Edit: core::ParseEditLine(line, findings); break;
    case SkinLineKind::ListBox: core::ParseListBoxLine(line, findings); break;
    case SkinLineKind::Combo: core::ParseComboLine(line, findings); break;
    case SkinLineKind::TextItem: core::ParseTextItemLine(line, findings); break;
    case SkinLineKind::Anchor: core::ParseAnchorLine(line, findings); break;
    case SkinLineKind::ButtonExtension: core::ParseButtonExtensionLine(line, findings); break;
    case SkinLineKind::ProgressExtension: core::ParseProgressExtensionLine(line, findings); break;
    case SkinLineKind::Font: core::ParseFontLine(line, findings); break;
    case SkinLineKind::ImagePart: core::ParseImagePartLine(line, findings); break;
    case SkinLineKind::Enumeration: core::SkinEnumeration::FromLine(line, findings); break;
    case SkinLineKind::None: break;
  }
}

}  // namespace

TEST(SkinSectionFields, ListFieldsAreTheFieldsTheirReadersTake) {
  for (const SkinSectionRule& section : core::SkinSectionRules()) {
    if (section.list == core::SkinListReading::None) {
      EXPECT_TRUE(section.fields.empty()) << Narrow(section.name);
      continue;
    }
    ASSERT_FALSE(section.fields.empty()) << Narrow(section.name);
    std::size_t fixed = 0;
    bool repeats = false;
    std::size_t next = 1;
    for (const SkinFieldRule& field : section.fields) {
      EXPECT_FALSE(field.meaning.empty()) << Narrow(section.name) << " field " << field.first;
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
    if (repeats) {
      EXPECT_GT(findings.FieldsTaken(), fixed) << Narrow(section.name);
    } else {
      EXPECT_EQ(findings.FieldsTaken(), fixed) << Narrow(section.name);
    }
  }
}

TEST(SkinSectionFields, FieldSyntaxesSpanTheirFields) {
  const std::map<core::SkinFieldKind, std::size_t> widths = {
      {core::SkinFieldKind::Rect, 4}, {core::SkinFieldKind::EdgeRect, 4}, {core::SkinFieldKind::Colour, 3}};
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
        EXPECT_EQ(count % width->second, 0u) << Narrow(section.name) << " field " << field.first;
      }
    }
  }
}
