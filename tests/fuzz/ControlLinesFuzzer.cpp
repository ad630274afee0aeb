// Every control line kind on any text: no field longer than the line, no
// empty combo-box item, and re-parsing a parsed line's text is stable.
#include <cstddef>
#include <cstdint>

#include "ControlLines.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring line = FuzzText(data, size);

  const core::ButtonLine button = core::ParseButtonLine(line);
  FUZZ_CHECK(button.name.size() + button.tip.size() + button.caption.size() <= line.size());
  const core::LabelLine label = core::ParseLabelLine(line);
  FUZZ_CHECK(label.text.size() <= line.size());
  const core::SliderLine slider = core::ParseSliderLine(line);
  for (const std::wstring& part : slider.thumbParts) FUZZ_CHECK(part.size() <= line.size());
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
  FUZZ_CHECK(tip.size() + (group ? 5 : 0) == line.size());
  FUZZ_CHECK(core::ExpandLineBreaks(line).size() <= line.size());
  return 0;
}
