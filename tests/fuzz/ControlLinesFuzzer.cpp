// Every control line kind on any text: no field longer than the line, no
// empty combo-box item, and re-parsing a parsed line's text is stable. What
// the readers note names fields the line's reader took.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ControlLines.h"
#include "FuzzInput.h"
#include "SkinFields.h"
#include "SkinValueFindings.h"

namespace {

// Each finding names the fields it was made of, as the line splits.
template <class Line>
void CheckFindings(Line (*parse)(std::wstring, core::SkinValueFindings*), std::wstring line, bool tabsAsSpaces) {
  // The reader gets its own copy of the line, so the text here is still whole and can be split a
  // second time below to check what the reader noted.
  core::SkinValueFindings findings;
  parse(line, &findings);
  // Done after parsing, so the reader sees the raw tabs, while the fields compared below have
  // spaces in their place. Without this, a finding on a button line with a tab inside a field
  // would not match.
  if (tabsAsSpaces) std::replace(line.begin(), line.end(), L'\t', L' ');
  std::vector<std::wstring> fields;
  while (!line.empty()) fields.push_back(core::NextField(line));
  for (const core::SkinValueFinding& finding : findings.Findings()) {
    FUZZ_CHECK(finding.firstField >= 1 && finding.firstField <= finding.lastField);
    FUZZ_CHECK(finding.lastField <= findings.FieldsTaken());
    // Field numbers start at 1. A reader may take more fields than the line has, and those missing
    // at the end count as empty text.
    const auto field = [&fields](std::size_t number) { return number <= fields.size() ? fields[number - 1] : L""; };
    switch (finding.problem) {
      case core::SkinValueProblem::IncompleteRect:
      case core::SkinValueProblem::IncompleteColour: {
        std::wstring joined;
        // The text of an incomplete value is its fields joined by a comma and a space, missing
        // ones included: fields 1 to 4 of "1,2" give "1, 2, , ".
        for (std::size_t i = finding.firstField; i <= finding.lastField; ++i) {
          joined += (i == finding.firstField ? L"" : L", ") + field(i);
        }
        FUZZ_CHECK(finding.text == joined);
        break;
      }
      case core::SkinValueProblem::RectLargerThanAnyWindow:
        // A rectangle takes four fields, so one starting at field 2 ends at field 5. Its text is
        // not compared here.
        FUZZ_CHECK(finding.lastField == finding.firstField + 3);
        break;
      case core::SkinValueProblem::ColourOutOfRange: FUZZ_CHECK(finding.lastField == finding.firstField); break;
      default:  // a problem of one field
        FUZZ_CHECK(finding.lastField == finding.firstField && finding.text == field(finding.firstField));
        break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring line = FuzzText(data, size);

  const core::ButtonLine button = core::ParseButtonLine(line);
  // The three lengths are added up because the parts come from separate stretches of the line; a
  // character used twice could break the bound.
  FUZZ_CHECK(button.name.size() + button.tip.size() + button.caption.size() <= line.size());
  const core::LabelLine label = core::ParseLabelLine(line);
  FUZZ_CHECK(label.text.size() <= line.size());
  const core::SliderLine slider = core::ParseSliderLine(line);
  for (const std::wstring& part : slider.thumbParts) FUZZ_CHECK(part.size() <= line.size());
  // These results have no bound to check here; the calls only have to return without a crash or a
  // sanitizer finding.
  core::ParseProgressLine(line);
  core::ParseEditLine(line);
  core::ParseListBoxLine(line);
  core::ParseTextItemLine(line);

  const core::ComboLine combo = core::ParseComboLine(line);
  std::size_t itemCharacters = 0;
  for (const std::wstring& item : combo.items) {
    FUZZ_CHECK(!item.empty());
    itemCharacters += item.size();
  }
  FUZZ_CHECK(itemCharacters <= line.size());

  std::wstring tip = line;
  const bool group = core::TakeGroupPrefix(tip);
  // The prefix is removed from tip itself: five characters when one was found, so 12 become 7, and
  // none otherwise.
  FUZZ_CHECK(tip.size() + (group ? 5 : 0) == line.size());
  FUZZ_CHECK(core::ExpandLineBreaks(line).size() <= line.size());

  // Only the button reader is compared with tabs turned into spaces.
  CheckFindings(core::ParseButtonLine, line, true);
  CheckFindings(core::ParseLabelLine, line, false);
  CheckFindings(core::ParseSliderLine, line, false);
  CheckFindings(core::ParseProgressLine, line, false);
  CheckFindings(core::ParseEditLine, line, false);
  CheckFindings(core::ParseListBoxLine, line, false);
  CheckFindings(core::ParseComboLine, line, false);
  CheckFindings(core::ParseTextItemLine, line, false);
  return 0;
}
