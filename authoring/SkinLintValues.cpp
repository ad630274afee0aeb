// Values, control lines and the names they refer to.
#include <algorithm>
#include <cwchar>

#include "ClosestName.h"
#include "ControlLines.h"
#include "ExtensionLines.h"
#include "FrameStrips.h"
#include "SkinFields.h"
#include "SkinLinter.h"
#include "TabOrder.h"
#include "SkinSectionLines.h"
#include "TextCase.h"
#include "TextFormat.h"

namespace core {

namespace {

// The fields of a value as the line's reader splits it.
std::vector<std::wstring> Fields(std::wstring text, bool simple) {
  std::vector<std::wstring> fields;
  while (!text.empty()) fields.push_back(simple ? NextSimpleField(text) : NextField(text));
  return fields;
}

std::size_t GivenAmong(const std::vector<std::wstring>& fields, std::size_t count) {
  std::size_t given = 0;
  for (std::size_t i = 0; i < fields.size() && i < count; ++i) given += fields[i].empty() ? 0 : 1;
  return given;
}

std::wstring Describe(const SkinValueFinding& finding) {
  const std::wstring text = Quoted(finding.text);
  switch (finding.problem) {
    case SkinValueProblem::NotANumber: return text + L" is not a number";
    case SkinValueProblem::TextAfterNumber: return text + L" has text after its number";
    case SkinValueProblem::NumberOutOfRange: return text + L" is out of range";
    case SkinValueProblem::NotADigit: return text + L" holds a character that is no digit of its base";
    case SkinValueProblem::IncompleteRect:
      return L"a rectangle needs 4 values, " + std::to_wstring(finding.given) + L" are given";
    case SkinValueProblem::IncompleteColour:
      return L"a colour needs 3 values, " + std::to_wstring(finding.given) + L" are given";
    case SkinValueProblem::ColourOutOfRange:
      return L"the colour component " + finding.text + L" is not between 0 and 255";
    case SkinValueProblem::NotAHexColour: return text + L" is not a colour of hexadecimal digits";
    case SkinValueProblem::RectLargerThanAnyWindow:
      return L"a rectangle of " + finding.text + L" pixels is larger than any window (" +
             std::to_wstring(kMaxWindowExtent) + L" pixels a side)";
  }
  return text;
}

// What a control line says of its control: its name (empty for lines that
// make none), its place and, of a slider, its thumb and orientation.
struct ControlFacts {
  std::wstring name;
  SkinRect rect;
  std::wstring thumb;
  bool vertical = false;
};

ControlFacts ControlFactsOf(const SkinSectionRule& rule, const std::wstring& line) {
  ControlFacts facts;
  if (rule.controlKind.empty() || rule.readFields == nullptr) return facts;
  const std::vector<SkinFieldRead> reads = rule.readFields(line, nullptr);
  if (reads.empty()) return facts;
  facts.name = reads.front().value.text;
  bool placed = false;
  for (const SkinFieldRead& read : reads) {
    const SkinFieldKind kind = read.rule->kind;
    if (kind == SkinFieldKind::Rect && !placed) facts.rect = read.value.rect, placed = true;
    if (rule.kind != SkinSectionKind::Sliders) continue;
    if (kind == SkinFieldKind::ImagePart && read.value.index == 0) facts.thumb = read.value.text;
    if (kind == SkinFieldKind::Orientation) {
      facts.vertical = read.value.text.empty() || FoldAscii(read.value.text[0]) != L'h';
    }
  }
  return facts;
}

}  // namespace

// ---- the shared tables and the controls, for the names lines refer to

void SkinLinter::CollectTables() {
  if (m_isSkinIni) {
    // The image list takes its parts only when its picture loads.
    m_imageParts.clear();
    m_imageListFile = m_text.ReadString(L"SKININFO", L"ImageList", L"", 4096);
    m_imageListPicture = PictureFacts{};
    m_imagePartsKnown = m_imageListFile.empty();
    if (!m_imageListFile.empty()) {
      m_imageListPicture = m_folder.Picture(m_imageListFile, PictureLoader::Decoder);
      m_imagePartsKnown = m_imageListPicture.state == PictureFacts::State::Loaded;
    }
    const ProfileSection* list = m_text.FindSection(L"IMAGELISTINFO");
    if (m_imagePartsKnown && !m_imageListFile.empty() && list != nullptr) {
      for (const std::wstring& line : ReadNumberedList(ViewOf(*list).lines)) {
        const ImagePartLine part = ParseImagePartLine(line);
        m_imageParts.emplace(part.name, part.rect);
      }
    }
  }
  m_enumerations.clear();
  m_fonts.clear();
  m_controls.clear();
  if (const ProfileSection* enums = m_text.FindSection(L"ENUMS")) {
    for (const std::wstring& line : ReadNumberedList(ViewOf(*enums).lines)) {
      m_enumerations.push_back(SkinEnumeration::FromLine(line));
    }
  }
  if (const ProfileSection* fonts = m_text.FindSection(L"FONTSINFO")) {
    for (const std::wstring& line : ReadNumberedList(ViewOf(*fonts).lines)) m_fonts.push_back(ParseFontLine(line).name);
  }
  for (const ProfileSection& section : m_text.Sections()) {
    if (m_text.FindSection(section.name) != &section) continue;
    const SectionView view = ViewOf(section);
    if (view.rule->list == SkinListReading::None) continue;
    for (const KeyValue& line : ListValues(view, nullptr)) {
      const ControlFacts facts = ControlFactsOf(*view.rule, line.value);
      if (facts.name.empty()) continue;
      m_controls[UpperAscii(view.dialog)].push_back(
          ControlName{facts.name, view.rule->kind, facts.rect, facts.thumb, facts.vertical});
    }
  }
}

const SkinEnumeration* SkinLinter::FindEnumeration(const std::wstring& name) const {
  for (const SkinEnumeration& enumeration : m_enumerations) {
    if (EqualsIgnoringCase(enumeration.Name(), name)) return &enumeration;
  }
  return nullptr;
}

// ---- values of keys

std::optional<PictureFacts> SkinLinter::LintKeyValue(const SkinKeyRule& key, const KeyValue& value) {
  const std::vector<std::wstring> fields = Fields(value.value, false);
  // Values of one field are read whole: their messages name no field.
  const std::vector<std::wstring> noFields;
  SkinValueFindings findings;
  std::wstring text = value.value;
  switch (key.value) {
    case SkinValueKind::Text:
    case SkinValueKind::ControlNames: return std::nullopt;  // the names: LintControlNames
    case SkinValueKind::Integer: {
      const std::int32_t number = ParseInteger(text, &findings);
      ReportFindings(value, findings, noFields);
      if (key.name == L"Windowtype" && findings.Findings().empty() && number != 0 && number != 1) {
        Warn(value.line, KeyPlace(key.name, 0, 0) + L": " + Quoted(value.value) +
                             L" is neither 0 (a framed window) nor 1 (a window of fixed shape)");
      }
      return std::nullopt;
    }
    case SkinValueKind::IntegerPair:
      NextInteger(text, &findings), NextInteger(text, &findings);
      ReportFindings(value, findings, fields);
      if (GivenAmong(fields, 2) == 1)
        Fail(value.line, KeyPlace(key.name, 0, 0) + L": an offset needs 2 values, 1 is given");
      return std::nullopt;
    case SkinValueKind::Colour:
      ParseColor(text, &findings);
      ReportFindings(value, findings, fields);
      return std::nullopt;
    case SkinValueKind::Rect:
      ParseRect(text, &findings);
      ReportFindings(value, findings, fields);
      return std::nullopt;
    case SkinValueKind::OneOrTwoRects:
      ParseRect(text, &findings);
      if (!text.empty()) ParseRect(text, &findings);
      ReportFindings(value, findings, fields);
      return std::nullopt;
    case SkinValueKind::FrameValues: {
      ParseFrameValues(text, &findings);
      ReportFindings(value, findings, fields);
      const std::size_t given = GivenAmong(fields, 6);
      if (given < 6) {
        Fail(value.line, KeyPlace(key.name, 0, 0) + L": a frame strip needs 6 values, " + std::to_wstring(given) +
                             (given == 1 ? L" is given" : L" are given"));
      }
      return std::nullopt;
    }
    case SkinValueKind::Picture: {
      // The About picture may be left out; the others are shown.
      const LintSeverity missing = key.name == L"AboutBmpFileName" ? LintSeverity::Warning : LintSeverity::Error;
      return CheckPicture(value, 0, value.value, PictureLoader::Decoder, missing);
    }
    case SkinValueKind::BitmapFile:
      return CheckPicture(value, 0, value.value, PictureLoader::ImageFile, LintSeverity::Error);
    case SkinValueKind::CursorFile:
      return CheckPicture(value, 0, value.value, PictureLoader::Cursor, LintSeverity::Error);
  }
  return std::nullopt;
}

void SkinLinter::ReportFindings(const KeyValue& value, const SkinValueFindings& findings,
                                const std::vector<std::wstring>& fields) {
  const bool byField = fields.size() > 1;
  for (const SkinValueFinding& finding : findings.Findings()) {
    const std::size_t first = byField ? finding.firstField : 0;
    Fail(value.line, KeyPlace(value.key, first, byField ? finding.lastField : 0) + L": " + Describe(finding));
  }
  for (std::size_t i = findings.FieldsTaken(); i < fields.size(); ++i) {
    if (fields[i].empty()) continue;
    Warn(value.line,
         KeyPlace(value.key, i + 1, i + 1) + L": " + Quoted(fields[i]) + L" and what follows is never read");
    break;
  }
}

// ---- lines of numbered lists

void SkinLinter::LintListLine(const SectionView& view, const KeyValue& line) {
  const SkinSectionRule& rule = *view.rule;
  const SkinLineKind kind = rule.lines;
  const bool simple = kind == SkinLineKind::ImagePart || kind == SkinLineKind::Enumeration;
  std::wstring text = line.value;
  if (rule.tabsAsSpaces) std::replace(text.begin(), text.end(), L'\t', L' ');
  const std::vector<std::wstring> fields = Fields(text, simple);
  SkinValueFindings findings;
  if (rule.readFields != nullptr) {
    // A line its layout describes: every value is checked as its field's rule says.
    const std::vector<SkinFieldRead> reads = rule.readFields(line.value, &findings);
    ReportFindings(line, findings, fields);
    for (const SkinFieldRead& read : reads) CheckFieldValue(line, read);
    return;
  }
  // Takes the line already parsed, so that the findings hold what its reader met.
  const auto lintExtension = [&](const auto& extension, bool progressOnly) {
    ReportFindings(line, findings, fields);
    CheckExtensionControl(view, line, extension.control, progressOnly);
    CheckExtensionImage(line, extension.image, extension.imageFolder);
  };
  switch (kind) {
    case SkinLineKind::ButtonExtension: {
      const ButtonExtensionLine extension = ParseButtonExtensionLine(line.value, &findings);
      lintExtension(extension, false);
      if (extension.textFormat) CheckTextFormat(line, 6, *extension.textFormat);
      break;
    }
    case SkinLineKind::ProgressExtension: lintExtension(ParseProgressExtensionLine(line.value, &findings), true); break;
    case SkinLineKind::Font: {
      const SkinFontLine font = ParseFontLine(line.value, &findings);
      ReportFindings(line, findings, fields);
      CheckTextFormat(line, 7, font.format);
      break;
    }
    case SkinLineKind::ImagePart: {
      const ImagePartLine part = ParseImagePartLine(line.value, &findings);
      ReportFindings(line, findings, fields);
      CheckImagePartBounds(line, part.rect);
      break;
    }
    case SkinLineKind::Enumeration: {
      const SkinEnumeration enumeration = SkinEnumeration::FromLine(line.value, &findings);
      ReportFindings(line, findings, fields);
      if (enumeration.Repeat() <= 0) {
        Warn(line.line, KeyPlace(line.key, 4, 4) + L": with a repeat count of " +
                            std::to_wstring(enumeration.Repeat()) + L" every value gives an empty text");
      } else if (enumeration.Last() < enumeration.First()) {
        Warn(line.line,
             KeyPlace(line.key, 2, 3) + L": the last value is below the first, so every value gives an empty text");
      }
      break;
    }
    default: break;
  }
}

void SkinLinter::CheckFieldValue(const KeyValue& line, const SkinFieldRead& read) {
  const SkinFieldRule& rule = *read.rule;
  switch (rule.kind) {
    case SkinFieldKind::ImagePart: CheckImagePart(line, read.field, read.value.text); break;
    case SkinFieldKind::Enumeration: CheckEnumeration(line, read.field, read.value.text, rule.imagePartValues); break;
    case SkinFieldKind::FontName: CheckFont(line, read.field, read.value.text); break;
    case SkinFieldKind::Edge:
      if (!AnchorEdgeNamed(read.value.text)) {
        const std::wstring closest = ClosestName(read.value.text, {L"left", L"top", L"right", L"bottom"});
        Warn(line.line, KeyPlace(line.key, read.field, read.field) + L": " + Quoted(read.value.text) +
                            L" is not an edge: the control follows only left, top, right or bottom" +
                            (closest.empty() ? L"" : L" (did you mean " + Quoted(closest) + L"?)"));
      }
      break;
    default: break;
  }
  if (rule.textFormat) {
    CheckTextFormat(line, read.field, static_cast<std::uint32_t>(read.value.integer), rule.ownFormatFlags);
  }
}

void SkinLinter::CheckTextFormat(const KeyValue& value, std::size_t field, std::uint32_t format,
                                 std::uint32_t ownFlags) {
  const std::uint32_t leftOut = format & ~(kDrawingTextFormats | ownFlags);
  if (leftOut == 0) return;
  wchar_t hex[16] = {};
  std::swprintf(hex, 16, L"0x%X", static_cast<unsigned>(leftOut));
  Warn(value.line,
       KeyPlace(value.key, field, field) + L": the text format flags " + hex + L" do not only draw and are left out");
}

void SkinLinter::CheckImagePart(const KeyValue& value, std::size_t field, const std::wstring& part) {
  if (part.empty() || !m_imagePartsKnown || m_imageParts.count(UpperAscii(part)) != 0) return;
  Fail(value.line, KeyPlace(value.key, field, field) + L": the image list has no part " + Quoted(part));
}

void SkinLinter::CheckEnumeration(const KeyValue& value, std::size_t field, const std::wstring& name, int imageValues) {
  if (name.empty()) return;
  const std::wstring place = KeyPlace(value.key, field, field) + L": ";
  const SkinEnumeration* enumeration = FindEnumeration(name);
  if (enumeration == nullptr) {
    Fail(value.line, place + L"there is no enumeration " + Quoted(name));
    return;
  }
  if (!m_imagePartsKnown) return;
  // The texts of the first values name image-list parts.
  for (int v = 0; v < imageValues; ++v) {
    const std::wstring part = enumeration->GetText(v);
    if (part.empty()) {
      Fail(value.line,
           place + L"enumeration " + Quoted(name) + L" names no image-list part for the value " + std::to_wstring(v));
    } else if (m_imageParts.count(UpperAscii(part)) == 0) {
      Fail(value.line, place + L"enumeration " + Quoted(name) + L" names the image-list part " + Quoted(part) +
                           L" for the value " + std::to_wstring(v) + L", and the image list has none");
    }
  }
}

void SkinLinter::CheckFont(const KeyValue& value, std::size_t field, const std::wstring& name) {
  if (name.empty() || std::find(m_fonts.begin(), m_fonts.end(), name) != m_fonts.end()) return;
  const std::wstring closest = ClosestName(name, m_fonts);
  Fail(value.line,
       KeyPlace(value.key, field, field) + L": there is no font " + Quoted(name) +
           (closest.empty() ? L"" : L" (did you mean " + Quoted(closest) + L"? font names are case-sensitive)"));
}

void SkinLinter::LintControlNames(const SectionView& view, const KeyValue& value) {
  const auto found = m_controls.find(UpperAscii(view.section->name));
  const std::vector<ControlName> none;
  const std::vector<ControlName>& controls = found != m_controls.end() ? found->second : none;
  for (const std::wstring& name : ControlNameList(value.value)) {
    const bool known = std::any_of(controls.begin(), controls.end(), [&name](const ControlName& control) {
      return EqualsIgnoringCase(control.name, name);
    });
    if (!known) {
      Warn(value.line, KeyPlace(value.key, 0, 0) + L": the dialog [" + view.section->name + L"] has no control named " +
                           Quoted(name));
    }
  }
}

void SkinLinter::CheckExtensionControl(const SectionView& view, const KeyValue& value, const std::wstring& control,
                                       bool progressOnly) {
  const std::wstring place = KeyPlace(value.key, 1, 1) + L": ";
  const auto found = m_controls.find(UpperAscii(view.dialog));
  const std::vector<ControlName> none;
  const std::vector<ControlName>& controls = found != m_controls.end() ? found->second : none;
  // The module dialog looks names up in this order of kinds.
  const SkinSectionKind order[] = {SkinSectionKind::Buttons, SkinSectionKind::Labels,
                                   SkinSectionKind::Edits,   SkinSectionKind::ProgressBars,
                                   SkinSectionKind::Sliders, SkinSectionKind::ComboBoxes};
  const ControlName* first = nullptr;
  for (SkinSectionKind kind : order) {
    for (const ControlName& candidate : controls) {
      if (first == nullptr && candidate.kind == kind && EqualsIgnoringCase(candidate.name, control)) first = &candidate;
    }
  }
  const std::wstring dialog = L"[" + view.dialog + L"]";
  if (first == nullptr) {
    Warn(value.line, place + L"the dialog " + dialog + L" has no control named " + Quoted(control));
    return;
  }
  const std::wstring isKind = place + Quoted(control) + L" is " + SkinSectionRuleOf(first->kind).controlKind;
  if (first->kind == SkinSectionKind::Edits || first->kind == SkinSectionKind::Sliders) {
    Warn(value.line, isKind + L", and extension settings apply to buttons, labels, progress bars and combo boxes only");
  } else if (progressOnly && std::none_of(controls.begin(), controls.end(), [&control](const ControlName& c) {
               return c.kind == SkinSectionKind::ProgressBars && EqualsIgnoringCase(c.name, control);
             })) {
    Warn(value.line, isKind + L", not a progress bar");
  }
}

}  // namespace core
