#include "SkinSectionKeys.h"

#include "TextCase.h"

namespace core {

namespace {

using A = SkinKeyAccess;
using V = SkinValueKind;
using L = SkinListReading;
using K = SkinSectionKind;

SkinSectionRule ControlSection(K kind, const wchar_t* suffix, const wchar_t* description, L list, A access,
                               SkinLineKind lines) {
  return SkinSectionRule{kind, suffix, true, description, list, access, lines, false, {}};
}

SkinSectionRule SharedTable(K kind, const wchar_t* name, const wchar_t* description, SkinLineKind lines,
                            bool skinIniOnly) {
  return SkinSectionRule{kind, name, false, description, L::UntilGap, A::Exact, lines, skinIniOnly, {}};
}

std::vector<SkinSectionRule> MakeRules() {
  std::vector<SkinSectionRule> rules;
  // The catalogue reads "SkinInfo" of skin.ini; dialogs read the cursor from
  // the same section ("SKININFO": the platform ignores the case) of their
  // definition file, the image list its picture from skin.ini.
  rules.push_back(SkinSectionRule{K::SkinInfo, L"SkinInfo", false, L"the skin's information section", L::None,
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
  rules.push_back(SkinSectionRule{K::Dialog, L"", false, L"a dialog section", L::None, A::Exact, SkinLineKind::None,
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
  rules.push_back(ControlSection(K::Buttons, L"/BUTTONS", L"a button section", L::UntilGap, A::Exact,
                                 SkinLineKind::Button));
  rules.push_back(ControlSection(K::Labels, L"/TEXTINFO", L"a label section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Label));
  rules.push_back(ControlSection(K::Sliders, L"/TRACKBARINFO", L"a slider section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Slider));
  rules.push_back(ControlSection(K::ProgressBars, L"/PROGRESSINFO", L"a progress bar section", L::OnePerLine,
                                 A::Exact, SkinLineKind::Progress));
  rules.push_back(ControlSection(K::Edits, L"/EDITS", L"an edit box section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Edit));
  rules.push_back(ControlSection(K::ListBoxes, L"/LISTBOXS", L"a list box section", L::OnePerLine, A::Exact,
                                 SkinLineKind::ListBox));
  rules.push_back(ControlSection(K::ComboBoxes, L"/COMBOBOXINFO", L"a combo box section", L::OnePerLine, A::Exact,
                                 SkinLineKind::Combo));
  rules.push_back(ControlSection(K::TextItems, L"/STRINGSINFO", L"a text section", L::OnePerLine, A::Exact,
                                 SkinLineKind::TextItem));
  rules.push_back(ControlSection(K::ButtonsExtension, L"/BUTTONSEX", L"a button extension section", L::OnePerLine,
                                 A::Profile, SkinLineKind::ButtonExtension));
  rules.push_back(ControlSection(K::ProgressExtension, L"/PROGRESSINFOEX", L"a progress bar extension section",
                                 L::OnePerLine, A::Profile, SkinLineKind::ProgressExtension));
  rules.push_back(SharedTable(K::Fonts, L"FONTSINFO", L"the font table", SkinLineKind::Font, false));
  rules.push_back(SharedTable(K::ImageList, L"IMAGELISTINFO", L"the image list", SkinLineKind::ImagePart, true));
  rules.push_back(SharedTable(K::Enums, L"ENUMS", L"the enumerations", SkinLineKind::Enumeration, false));
  // Read by the scroll-bar library, singly, pictures through the image-file loader.
  rules.push_back(SkinSectionRule{K::ScrollBar, L"SCROLLBAR", false, L"the scroll-bar section", L::None, A::Profile,
                                  SkinLineKind::None, false,
                                  {{L"Track", A::Profile, V::BitmapFile},
                                   {L"Thumb", A::Profile, V::BitmapFile},
                                   {L"ArrowUp", A::Profile, V::BitmapFile},
                                   {L"ArrowDown", A::Profile, V::BitmapFile}}});
  return rules;
}

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

const std::vector<SkinSectionRule>& SkinSectionRules() {
  static const std::vector<SkinSectionRule> rules = MakeRules();
  return rules;
}

const SkinSectionRule& SkinSectionRuleOf(SkinSectionKind kind) {
  for (const SkinSectionRule& rule : SkinSectionRules()) {
    if (rule.kind == kind) return rule;
  }
  return SkinSectionRules().front();  // every kind has a rule
}

SkinSectionKind SkinSectionKindOf(const std::wstring& sectionName) {
  for (const SkinSectionRule& rule : SkinSectionRules()) {
    if (rule.name.empty()) continue;
    if (rule.isSuffix ? EndsWithIgnoringCase(sectionName, rule.name) : EqualsIgnoringCase(sectionName, rule.name)) {
      return rule.kind;
    }
  }
  return SkinSectionKind::Dialog;
}

std::wstring DialogOfSection(const std::wstring& sectionName) {
  const SkinSectionRule& rule = SkinSectionRuleOf(SkinSectionKindOf(sectionName));
  if (!rule.isSuffix) return sectionName;
  return sectionName.substr(0, sectionName.size() - rule.name.size());
}

const SkinKeyRule* FindKeyRule(const SkinSectionRule& rule, const std::wstring& key) {
  for (const SkinKeyRule& candidate : rule.keys) {
    const bool same = candidate.access == SkinKeyAccess::Exact ? candidate.name == key
                                                               : EqualsIgnoringCase(candidate.name, key);
    if (same) return &candidate;
  }
  return nullptr;
}

}  // namespace core
