#include "ExtensionLines.h"

#include <algorithm>

#include "HexColor.h"
#include "SkinFields.h"
#include "SkinPaths.h"
#include "SkinValueFindings.h"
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

// The fields of a line, split before they are read; given findings, they are
// told which one is read.
class SplitFields {
 public:
  SplitFields(std::vector<std::wstring> fields, SkinValueFindings* findings)
      : m_fields(std::move(fields)), m_findings(findings) {}

  std::size_t Count() const { return m_fields.size(); }

  // Field `number` (from 1), empty when the line is shorter.
  const std::wstring& operator[](std::size_t number) const {
    static const std::wstring none;
    if (m_findings != nullptr) m_findings->SetField(number);
    return number >= 1 && number <= m_fields.size() ? m_fields[number - 1] : none;
  }
  // The reader is done with the first `count` fields: what follows is never read.
  void TakenUpTo(std::size_t count) const {
    if (m_findings != nullptr) m_findings->SetField(std::min(m_fields.size(), count));
  }

 private:
  std::vector<std::wstring> m_fields;
  SkinValueFindings* m_findings;
};

}  // namespace

ButtonExtensionLine ParseButtonExtensionLine(std::wstring line, SkinValueFindings* findings) {
  const SplitFields field(AllFields(std::move(line), 4), findings);
  ButtonExtensionLine extension;
  extension.control = field[1];
  extension.image = field[2];
  extension.imageFolder = field[3];
  extension.multiState = field[4] == L"1";
  if (!field[5].empty()) extension.fontSize = ParseInteger(field[5], findings);
  if (!field[6].empty()) extension.textFormat = static_cast<std::uint32_t>(ParseInteger(field[6], findings));
  if (field.Count() >= 10) {
    SkinRect margins;
    margins.left = ParseInteger(field[7], findings);
    margins.top = ParseInteger(field[8], findings);
    margins.right = ParseInteger(field[9], findings);
    margins.bottom = ParseInteger(field[10], findings);
    extension.textMargins = margins;
  }
  if (field.Count() >= 15) {
    std::array<std::uint32_t, 5> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = ParseHexColor(field[11 + i], findings);
    extension.textColours = colours;
  }
  field.TakenUpTo(15);
  return extension;
}

ProgressExtensionLine ParseProgressExtensionLine(std::wstring line, SkinValueFindings* findings) {
  const SplitFields field(AllFields(std::move(line), 3), findings);
  ProgressExtensionLine extension{field[1], field[2], field[3]};
  field.TakenUpTo(3);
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
