#include "SkinSectionKeys.h"

#include "TextCase.h"

namespace core {

namespace {

using A = SkinKeyAccess;
using V = SkinValueKind;
using L = SkinListReading;
using K = SkinSectionKind;

SkinSectionSpec ControlSection(K kind, const wchar_t* suffix, const wchar_t* description, L list, A access,
                               SkinLineKind lines) {
  return SkinSectionSpec{kind, suffix, true, description, list, access, lines, false, {}};
}

SkinSectionSpec SharedTable(K kind, const wchar_t* name, const wchar_t* description, SkinLineKind lines,
                            bool skinIniOnly) {
  return SkinSectionSpec{kind, name, false, description, L::UntilGap, A::Exact, lines, skinIniOnly, {}};
}

std::vector<SkinSectionSpec> MakeSpecs() {
  std::vector<SkinSectionSpec> specs;
  // The catalogue reads "SkinInfo" of skin.ini; dialogs read the cursor from
  // the same section ("SKININFO": the platform ignores the case) of their
  // definition file, the image list its picture from skin.ini.
  specs.push_back(SkinSectionSpec{K::SkinInfo, L"SkinInfo", false, L"the skin's information section", L::None,
                                  A::Profile, SkinLineKind::None, false,
                                  {{L"SpecVersion", A::Profile, V::Text, true},
                                   {L"IsDefaultSkin", A::Profile, V::Text, true},
                                   {L"Name", A::Profile, V::Text, true},
                                   {L"PreviewBmpFileName", A::Profile, V::Picture, true},
                                   {L"Copyright", A::Profile, V::Text, true},
                                   {L"LogoBmpFileName", A::Profile, V::Picture, true},
                                   {L"AboutBmpFileName", A::Profile, V::Picture, true},
                                   {L"CursorFileName", A::Profile, V::CursorFile},
                                   {L"ImageList", A::Profile, V::Picture, true}}});
  specs.push_back(SkinSectionSpec{K::Dialog, L"", false, L"a dialog section", L::None, A::Exact, SkinLineKind::None,
                                  false,
                                  {{L"Windowtype", A::Exact, V::Integer},
                                   {L"Main", A::Exact, V::Picture},
                                   {L"Over", A::Exact, V::Picture},
                                   {L"Down", A::Exact, V::Picture},
                                   {L"Disabled", A::Exact, V::Picture},
                                   {L"NormalNoAdvancedPanel", A::Exact, V::Picture},
                                   {L"MaskNoAdvancedPanel", A::Profile, V::Picture},
                                   {L"MaskWithAdvancedPanel", A::Profile, V::Picture},
                                   {L"MaskOffsetSize", A::Profile, V::IntegerPair},
                                   {L"InvalidteRect", A::Profile, V::OneOrTwoRects},
                                   {L"ResizingMask", A::Profile, V::Picture},
                                   {L"OtherColor", A::Exact, V::Colour},
                                   {L"BKColor", A::Exact, V::Colour},
                                   {L"TopParam", A::Exact, V::FrameValues},
                                   {L"LeftParam", A::Exact, V::FrameValues},
                                   {L"BottomParam", A::Exact, V::FrameValues},
                                   {L"RightParam", A::Exact, V::FrameValues},
                                   {L"ButtonAlpha", A::Profile, V::Integer},
                                   {L"InitSize", A::Profile, V::Rect}}});
  specs.push_back(ControlSection(K::Buttons, L"/BUTTONS", L"a button section", L::UntilGap, A::Exact,
                                 SkinLineKind::Button));
  specs.push_back(ControlSection(K::Labels, L"/TEXTINFO", L"a label section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Label));
  specs.push_back(ControlSection(K::Sliders, L"/TRACKBARINFO", L"a slider section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Slider));
  specs.push_back(ControlSection(K::ProgressBars, L"/PROGRESSINFO", L"a progress bar section", L::OnePerLine,
                                 A::Exact, SkinLineKind::Progress));
  specs.push_back(ControlSection(K::Edits, L"/EDITS", L"an edit box section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Edit));
  specs.push_back(ControlSection(K::ListBoxes, L"/LISTBOXS", L"a list box section", L::OnePerLine, A::Exact,
                                 SkinLineKind::ListBox));
  specs.push_back(ControlSection(K::ComboBoxes, L"/COMBOBOXINFO", L"a combo box section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Combo));
  specs.push_back(ControlSection(K::TextItems, L"/STRINGSINFO", L"a text section", L::OnePerLine, A::Exact,
                                 SkinLineKind::TextItem));
  specs.push_back(ControlSection(K::ButtonsExtension, L"/BUTTONSEX", L"a button extension section", L::OnePerLine,
                                 A::Profile, SkinLineKind::ButtonExtension));
  specs.push_back(ControlSection(K::ProgressExtension, L"/PROGRESSINFOEX", L"a progress bar extension section",
                                 L::OnePerLine, A::Profile, SkinLineKind::ProgressExtension));
  specs.push_back(SharedTable(K::Fonts, L"FONTSINFO", L"the font table", SkinLineKind::Font, false));
  specs.push_back(SharedTable(K::ImageList, L"IMAGELISTINFO", L"the image list", SkinLineKind::ImagePart, true));
  specs.push_back(SharedTable(K::Enums, L"ENUMS", L"the enumerations", SkinLineKind::Enumeration, false));
  // Read by the scroll-bar library, singly, pictures through the image-file loader.
  specs.push_back(SkinSectionSpec{K::ScrollBar, L"SCROLLBAR", false, L"the scroll-bar section", L::None, A::Profile,
                                  SkinLineKind::None, false,
                                  {{L"Track", A::Profile, V::BitmapFile},
                                   {L"Thumb", A::Profile, V::BitmapFile},
                                   {L"ArrowUp", A::Profile, V::BitmapFile},
                                   {L"ArrowDown", A::Profile, V::BitmapFile}}});
  return specs;
}

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

const std::vector<SkinSectionSpec>& SkinSectionSpecs() {
  static const std::vector<SkinSectionSpec> specs = MakeSpecs();
  return specs;
}

const SkinSectionSpec& SkinSectionSpecOf(SkinSectionKind kind) {
  for (const SkinSectionSpec& spec : SkinSectionSpecs()) {
    if (spec.kind == kind) return spec;
  }
  return SkinSectionSpecs().front();  // every kind has a spec
}

SkinSectionKind SkinSectionKindOf(const std::wstring& sectionName) {
  for (const SkinSectionSpec& spec : SkinSectionSpecs()) {
    if (spec.name.empty()) continue;
    if (spec.isSuffix ? EndsWithIgnoringCase(sectionName, spec.name) : EqualsIgnoringCase(sectionName, spec.name)) {
      return spec.kind;
    }
  }
  return SkinSectionKind::Dialog;
}

std::wstring DialogOfSection(const std::wstring& sectionName) {
  const SkinSectionSpec& spec = SkinSectionSpecOf(SkinSectionKindOf(sectionName));
  if (!spec.isSuffix) return sectionName;
  return sectionName.substr(0, sectionName.size() - spec.name.size());
}

const SkinKeySpec* FindKeySpec(const SkinSectionSpec& spec, const std::wstring& key) {
  for (const SkinKeySpec& candidate : spec.keys) {
    const bool same = candidate.access == SkinKeyAccess::Exact ? candidate.name == key
                                                               : EqualsIgnoringCase(candidate.name, key);
    if (same) return &candidate;
  }
  return nullptr;
}

}  // namespace core
