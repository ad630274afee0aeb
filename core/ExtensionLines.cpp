/*
 * Splits an extension line into fields and fills a record from them by position, and builds the
 * relative path of an extension image. AllFields uses up the line and lower-cases its leading
 * fields. Field then reads by number, first telling the current value check, if there is one,
 * which field is being read. Both parsers finish by setting that check to a field the line really
 * has.
 */
#include "ExtensionLines.h"

#include <algorithm>

#include "HexColor.h"
#include "SkinFields.h"
#include "SkinPaths.h"
#include "SkinValueChecks.h"
#include "TextCase.h"

namespace core {

namespace {

// Every field of the line, the first `lowered` of them in lower case.
std::vector<std::wstring> AllFields(std::wstring line, std::size_t lowered) {
  std::vector<std::wstring> fields;
  while (!line.empty()) fields.push_back(NextField(line));
  for (std::size_t i = 0; i < fields.size() && i < lowered; ++i) {
    for (wchar_t& c : fields[i]) c = FoldAscii(c);
  }
  return fields;
}

// Field `number` (from 1), empty when the line is shorter. The fields are
// split before they are read, so a value check is told which one is read.
const std::wstring& Field(const std::vector<std::wstring>& fields, std::size_t number) {
  // Static, because a reference to it is returned and must outlive the call.
  static const std::wstring none;
  if (SkinValueCheck* check = SkinValueCheck::Current()) check->SetField(number);
  return number >= 1 && number <= fields.size() ? fields[number - 1] : none;
}

}  // namespace

ButtonExtensionLine ParseButtonExtensionLine(std::wstring line) {
  const std::vector<std::wstring> fields = AllFields(std::move(line), 4);
  ButtonExtensionLine extension;
  extension.control = Field(fields, 1);
  extension.image = Field(fields, 2);
  extension.imageFolder = Field(fields, 3);
  extension.multiState = Field(fields, 4) == L"1";
  // An empty field leaves the optional unset, so a reader can tell "not given" from a number.
  if (!Field(fields, 5).empty()) extension.fontSize = ParseInteger(Field(fields, 5));
  if (!Field(fields, 6).empty()) extension.textFormat = static_cast<std::uint32_t>(ParseInteger(Field(fields, 6)));
  // The number of fields decides, not their content: an empty margin among ten fields still goes
  // through ParseInteger.
  if (fields.size() >= 10) {
    SkinRect margins;
    margins.left = ParseInteger(Field(fields, 7));
    margins.top = ParseInteger(Field(fields, 8));
    margins.right = ParseInteger(Field(fields, 9));
    margins.bottom = ParseInteger(Field(fields, 10));
    extension.textMargins = margins;
  }
  if (fields.size() >= 15) {
    std::array<std::uint32_t, 5> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = ParseHexColor(Field(fields, 11 + i));
    extension.textColours = colours;
  }
  // Reading a missing field has moved the check past the end: for a line of three fields it stands
  // at 6, and this sets it back to 3.
  if (SkinValueCheck* check = SkinValueCheck::Current()) check->SetField(std::min<std::size_t>(fields.size(), 15));
  return extension;
}

ProgressExtensionLine ParseProgressExtensionLine(std::wstring line) {
  const std::vector<std::wstring> fields = AllFields(std::move(line), 3);
  ProgressExtensionLine extension{Field(fields, 1), Field(fields, 2), Field(fields, 3)};
  if (SkinValueCheck* check = SkinValueCheck::Current()) check->SetField(std::min<std::size_t>(fields.size(), 3));
  return extension;
}

std::wstring ExtensionImagePath(const std::wstring& image, const std::wstring& imageFolder) {
  const std::wstring relative = imageFolder.empty() ? image : imageFolder + L"\\" + image;
  // The image is tested alone as well as joined, so a folder in front cannot make an unacceptable
  // image name pass.
  if (!IsPlainRelativePath(image) || !IsPlainRelativePath(relative)) return std::wstring();
  return relative;
}

}  // namespace core
