#include "SkinSectionKeys.h"

#include "ControlLines.h"
#include "SkinReferenceWording.h"
#include "TextCase.h"

namespace core {

namespace {

using A = SkinKeyAccess;
using V = SkinValueKind;
using F = SkinFieldKind;
using L = SkinListReading;
using K = SkinSectionKind;
using Fields = std::vector<SkinFieldRule>;

// Marks a row without a last field: it covers the rest of the line, as for an enumeration's texts
// or a combo box's items.
constexpr std::size_t kRest = SkinFieldRule::kEveryFurther;

// skinIniOnly moves to the end here so that rows can leave it out when it is false. The braces
// below fill SkinKeyRule by position, so a new or moved member there has to be matched here.
// absent and range are wording for people; nothing in this function enforces them.
SkinKeyRule Key(SkinKey id, const wchar_t* name, A access, V value, const wchar_t* absent, const wchar_t* range,
                const wchar_t* meaning, bool skinIniOnly = false) {
  return SkinKeyRule{id, name, access, value, skinIniOnly, absent, range, meaning};
}

// first and last count from 1 and both belong to the row: a colour at (7, 9) takes the three
// fields 7, 8 and 9.
SkinFieldRule Field(std::size_t first, std::size_t last, F kind, const wchar_t* absent, const wchar_t* range,
                    const wchar_t* meaning) {
  return SkinFieldRule{first, last, kind, absent, range, meaning};
}

SkinFieldRule Field(std::size_t number, F kind, const wchar_t* absent, const wchar_t* range, const wchar_t* meaning) {
  return Field(number, number, kind, absent, range, meaning);
}

SkinSectionRule ExtensionSection(K kind, const wchar_t* suffix, const wchar_t* description, SkinLineKind lines,
                                 const wchar_t* meaning, Fields fields) {
  return SkinSectionRule{kind,  suffix, true, description, L::OnePerLine,    A::Profile,
                         lines, false,  {},   meaning,     std::move(fields)};
}

SkinSectionRule SharedTable(K kind, const wchar_t* name, const wchar_t* description, SkinLineKind lines,
                            bool skinIniOnly, const wchar_t* meaning, Fields fields) {
  return SkinSectionRule{kind,  name,        false, description, L::UntilGap,      A::Exact,
                         lines, skinIniOnly, {},    meaning,     std::move(fields)};
}

constexpr auto& kByte = kEachComponentRange;
constexpr auto& kInsideWindow = kInsideWindowRange;

SkinSectionRule SkinInfoSection() {
  return SkinSectionRule{
      K::SkinInfo,
      L"SkinInfo",
      false,
      L"the skin's information section",
      L::None,
      A::Profile,
      SkinLineKind::None,
      false,
      {Key(SkinKey::SpecVersion, L"SpecVersion", A::Profile, V::Text, L"the folder is not a skin", L"\"2.00\"",
           L"The version of the skin format; a folder whose skin.ini gives any other value is not a skin.", true),
       Key(SkinKey::IsDefaultSkin, L"IsDefaultSkin", A::Profile, V::Text, L"\"F\"",
           L"first character \"T\" or \"t\" for yes",
           L"Marks the skin chosen while the user has chosen none; when several skins say so, the last one found "
           L"wins.",
           true),
       Key(SkinKey::Name, L"Name", A::Profile, V::Text, L"the skin cannot be described", L"",
           L"The skin's name as the user sees it.", true),
       Key(SkinKey::PreviewBmpFileName, L"PreviewBmpFileName", A::Profile, V::Picture, L"the skin cannot be described",
           L"", L"A picture of the skin, shown while the user chooses a skin.", true),
       Key(SkinKey::Copyright, L"Copyright", A::Profile, V::Text, L"empty", L"", L"The copyright notice of the skin.",
           true),
       Key(SkinKey::LogoBmpFileName, L"LogoBmpFileName", A::Profile, V::Picture, L"the skin cannot be described",
           L"the file must exist", L"The skin's logo.", true),
       Key(SkinKey::AboutBmpFileName, L"AboutBmpFileName", A::Profile, V::Picture, L"no picture", L"",
           L"The background of the About box while the skin is in use.", true),
       Key(SkinKey::CursorFileName, L"CursorFileName", A::Profile, V::CursorFile,
           L"the system's hand cursor (else its arrow)", L"",
           L"The cursor shown over buttons and sliders; read from the definition file in use, so a language's file "
           L"gives its own (in its section \"SKININFO\")."),
       Key(SkinKey::ImageList, L"ImageList", A::Profile, V::Picture, L"the image list is empty", L"",
           L"The picture that [IMAGELISTINFO] cuts into named parts; always read from skin.ini.", true)},
      L"Describes the skin to the list of installed skins. Its keys are read singly, in any case.",
      {}};
}

SkinSectionRule DialogSection() {
  return SkinSectionRule{
      K::Dialog,
      L"",
      false,
      L"a dialog section",
      L::None,
      A::Exact,
      SkinLineKind::None,
      false,
      {Key(SkinKey::Windowtype, L"Windowtype", A::Exact, V::Integer, L"0", L"0 or 1",
           L"1: a window of fixed shape, cut out of its mask picture, showing its background unscaled; 0: a framed "
           L"window whose border is drawn from pieces of Main and that is resized by its edges."),
       Key(SkinKey::Main, L"Main", A::Exact, V::Picture, L"no picture: a framed window is filled with BKColor", L"",
           L"The normal-state picture: the background of a fixed-shape window, the source of a framed window's frame "
           L"pieces, and of every control's normal picture and background, cut at the control's rectangle."),
       Key(SkinKey::Over, L"Over", A::Exact, V::Picture, L"Main", L"as large as Main",
           L"The picture of controls under the pointer, cut at each control's rectangle."),
       Key(SkinKey::Down, L"Down", A::Exact, V::Picture, L"Main", L"as large as Main",
           L"The picture of pressed controls; also the filled part of sliders and progress bars that take their "
           L"pictures from the dialog."),
       Key(SkinKey::Disabled, L"Disabled", A::Exact, V::Picture, L"Main", L"as large as Main",
           L"The picture of disabled buttons and combo boxes; a latched button shows Down also while disabled."),
       Key(SkinKey::NormalNoAdvancedPanel, L"NormalNoAdvancedPanel", A::Exact, V::Picture, L"Main", L"as large as Main",
           L"The background of a fixed-shape window while its advanced panel is hidden (MaskNoAdvancedPanel "
           L"applied)."),
       Key(SkinKey::MaskNoAdvancedPanel, L"MaskNoAdvancedPanel", A::Profile, V::Picture,
           L"the window keeps its shape and size", L"as large as Main",
           L"The shape of a fixed-shape window: every pixel that is not pure white. The window becomes as large as "
           L"the picture plus MaskOffsetSize, its shape moved by that offset."),
       Key(SkinKey::MaskWithAdvancedPanel, L"MaskWithAdvancedPanel", A::Profile, V::Picture,
           L"the window keeps its shape and size", L"as large as Main",
           L"The shape of a fixed-shape window while its advanced panel shows; MaskOffsetSize adds to its size but "
           L"does not move it."),
       Key(SkinKey::MaskOffsetSize, L"MaskOffsetSize", A::Profile, V::IntegerPair, L"0, 0", L"",
           L"dx, dy: moves the shape of MaskNoAdvancedPanel and adds to the size of a fixed-shape window."),
       Key(SkinKey::InvalidteRect, L"InvalidteRect", A::Profile, V::OneOrTwoRects, L"none", L"",
           L"The parts of a fixed-shape window repainted after its shape is applied (the key is spelt so)."),
       Key(SkinKey::ResizingMask, L"ResizingMask", A::Profile, V::Picture, L"the window keeps a rectangular shape", L"",
           L"The shape of a framed window: every pixel that is not pure white. The window takes the shape's size; "
           L"when it is resized the shape stretches at the x of BottomParam's third value and the y of LeftParam's "
           L"third value."),
       Key(SkinKey::OtherColor, L"OtherColor", A::Exact, V::Colour, L"the area inside the frame is not filled", kByte,
           L"A framed window: the fill of the area inside the frame."),
       Key(SkinKey::BKColor, L"BKColor", A::Exact, V::Colour, L"0, 0, 0 (black)", kByte,
           L"A framed window without a Main picture: the fill of the whole window."),
       Key(SkinKey::TopParam, L"TopParam", A::Exact, V::FrameValues, L"no top strip", L"inside Main",
           L"The frame's top strip: the picture's width W, the strip's height TH, the x where pattern 1 starts (the "
           L"width of the top-left corner), pattern 1's length, the x where pattern 2 starts, pattern 2's length (0, "
           L"0 for none). Patterns are tiled as the window widens; the piece between two patterns (an ornament) "
           L"stays centred, and the rest of the strip is the top-right corner."),
       Key(SkinKey::LeftParam, L"LeftParam", A::Exact, V::FrameValues, L"no left strip", L"inside Main",
           L"The left strip: its width LW, the height LH of the side area between the top and bottom strips, the y "
           L"where pattern 1 starts, its length, the y where pattern 2 starts, its length; y values count from the "
           L"top of the picture, so they lie between TH and TH + LH."),
       Key(SkinKey::BottomParam, L"BottomParam", A::Exact, V::FrameValues, L"no bottom strip", L"inside Main",
           L"The bottom strip, at y = TH + LH: its width, its height BH, then the patterns as for TopParam."),
       Key(SkinKey::RightParam, L"RightParam", A::Exact, V::FrameValues, L"no right strip", L"inside Main",
           L"The right strip, at x = W - RW: its width RW, the height of its area, then the patterns as for "
           L"LeftParam."),
       Key(SkinKey::ButtonAlpha, L"ButtonAlpha", A::Profile, V::Integer, L"0", L"0 or 1",
           L"Non-zero: buttons cross-fade between their state pictures."),
       Key(SkinKey::InitSize, L"InitSize", A::Profile, V::Rect, L"the window keeps its template's size", kInsideWindow,
           L"x, y, width, height: a module window opens with a client area of width x height (x and y are not "
           L"applied; a system caption and frame round it make the window larger); previews show a framed dialog at "
           L"this size."),
       Key(SkinKey::TextFields, L"TextFields", A::Exact, V::Integer,
           L"0: edit boxes are the system's (white, black text), list boxes show the picture behind them", L"0 or 1",
           L"1: the skin draws the dialog's text fields, its edit boxes, list boxes and the typing fields of its "
           L"combo boxes: on the picture behind them (or TextFieldColor), their text in the colour of their line (a "
           L"combo box's in its caption colour), the selection in SelectionColor and SelectionTextColor (a combo "
           L"box's in its highlight colours), the caret in the text's colour, a disabled or read-only edit box on "
           L"the Disabled picture with its text half faded, the text TextPadding pixels inside the field and a "
           L"single line centred in its height; list boxes keep the height their line gives, showing part of a "
           L"last row."),
       Key(SkinKey::TextFieldColor, L"TextFieldColor", A::Exact, V::Colour, L"the picture behind each field", kByte,
           L"With TextFields: the fill of the text fields instead of the picture behind them."),
       Key(SkinKey::SelectionColor, L"SelectionColor", A::Exact, V::Colour, L"the system's highlight", kByte,
           L"With TextFields: the background of the selected text and list row."),
       Key(SkinKey::SelectionTextColor, L"SelectionTextColor", A::Exact, V::Colour, L"the system's highlighted text",
           kByte, L"With TextFields: the colour of the selected text and list row."),
       Key(SkinKey::TextPadding, L"TextPadding", A::Exact, V::Integer, L"3", L"0 or more",
           L"With TextFields: the pixels (at 96 DPI, scaled with the display) between a text field's edges and its "
           L"text."),
       Key(SkinKey::KeyboardAccess, L"KeyboardAccess", A::Profile, V::Integer,
           L"0, unless the module turns keyboard access on", L"0 or 1",
           L"1: the window can be used from the keyboard. Its buttons, sliders, seekable progress bars, edit boxes, "
           L"list boxes and combo boxes take tab stops; Tab and Shift+Tab move between them, arrows too between "
           L"buttons; Space and Enter press a button; arrows, Page Up, Page Down, Home and End move a slider or seek "
           L"a progress bar; Alt+Down opens a combo box's list, whose items the arrows then walk. The control with "
           L"the focus shows a focus cue once Tab or an arrow key has been pressed."),
       Key(SkinKey::TabOrder, L"TabOrder", A::Profile, V::ControlNames, L"reading order", L"controls of the dialog",
           L"With keyboard access: the controls Tab reaches first, by name, in this order; the others follow in "
           L"reading order (rows from top to bottom, each from left to right). Screen readers list the controls in "
           L"the same order."),
       Key(SkinKey::FocusColor, L"FocusColor", A::Profile, V::Colour, L"the system's dotted focus rectangle", kByte,
           L"With keyboard access: the colour of the focus cue, a frame two pixels wide inside the control (along "
           L"its shape when it has one).")},
      L"One per window: the section named like the dialog (\"Player\") gives its pictures, shape and frame; the "
      L"control sections named after it (\"Player/BUTTONS\") give its controls.",
      {}};
}

SkinSectionRule ButtonsExtensionSection() {
  return ExtensionSection(
      K::ButtonsExtension, L"/BUTTONSEX", L"a button extension section", SkinLineKind::ButtonExtension,
      L"Module windows only: text settings and a picture strip for the dialog's buttons, labels, progress bars "
      L"and combo boxes, applied after the dialog is built. The first four fields are read in lower case.",
      {Field(1, F::Name, L"", L"a control of the dialog",
             L"The control, found by name among the buttons, labels, edit boxes, progress bars, sliders and combo "
             L"boxes, in that order; edit boxes and sliders are left alone"),
       Field(2, F::ExtensionImage, L"the control keeps its pictures", L"",
             L"A picture of four state pictures side by side (normal, hover, pressed, disabled)"),
       Field(3, F::ExtensionFolder, L"the Default skin's folder itself", L"", L"The picture's folder"),
       Field(4, F::Text, L"not \"1\"", L"\"1\"",
             L"\"1\": the picture holds four pictures per command value, shown by value"),
       Field(5, F::Integer, L"the control's font size", L"", L"The font size in pixels"),
       Field(6, F::Integer, L"the control's format", L"drawing flags", L"The text format: DrawText flags"),
       Field(7, 10, F::EdgeRect, L"the control's margins", L"all four or none",
             L"The text's margins inside the control"),
       Field(11, 15, F::HexColour, L"the control's colours", L"all five or none",
             L"The text colours normal, hover, pressed, disabled and of the shadow")});
}

SkinSectionRule ProgressExtensionSection() {
  return ExtensionSection(
      K::ProgressExtension, L"/PROGRESSINFOEX", L"a progress bar extension section", SkinLineKind::ProgressExtension,
      L"Module windows only: a picture for the dialog's progress bars, applied after the dialog is built. The "
      L"fields are read in lower case.",
      {Field(1, F::Name, L"", L"a progress bar of the dialog", L"The progress bar"),
       Field(2, F::ExtensionImage, L"the bar keeps its pictures", L"",
             L"A picture of two halves: the top is the bar's background, the bottom its filled part"),
       Field(3, F::ExtensionFolder, L"the Default skin's folder itself", L"", L"The picture's folder")});
}

SkinSectionRule FontsSection() {
  return SharedTable(
      K::Fonts, L"FONTSINFO", L"the font table", SkinLineKind::Font, false,
      L"Named text styles that button lines refer to (field 12); names are compared in their exact case.",
      {Field(1, F::Name, L"", L"at most 259 characters", L"The style's name"),
       Field(2, F::Integer, L"0: the dialog's font", L"", L"The font's size in points"),
       Field(3, F::Integer, L"0", L"0-1000", L"The font weight (400 normal, 700 bold)"),
       Field(4, F::Text, L"the system's font", L"", L"The font's face name"),
       Field(5, F::IntegerFlag, L"0", L"0 or 1", L"Underlined"), Field(6, F::IntegerFlag, L"0", L"0 or 1", L"Italic"),
       Field(7, F::Integer, L"0", L"drawing flags", L"The text format: DrawText flags"),
       Field(8, F::IntegerFlag, L"0", L"0 or 1", L"A shadow under the text of enabled buttons"),
       Field(9, 11, F::Colour, L"0, 0, 0", kByte, L"The shadow's colour"),
       Field(12, F::Integer, L"0", L"", L"The shadow's offset to the right"),
       Field(13, F::Integer, L"0", L"", L"The shadow's offset downwards"),
       Field(14, 17, F::EdgeRect, L"0", L"", L"The text's margins inside the button"),
       Field(18, 20, F::Colour, L"0, 0, 0", kByte, L"The text colour of the normal state"),
       Field(21, 23, F::Colour, L"0, 0, 0", kByte, L"The text colour under the pointer"),
       Field(24, 26, F::Colour, L"0, 0, 0", kByte, L"The text colour while pressed"),
       Field(27, 29, F::Colour, L"0, 0, 0", kByte, L"The text colour while disabled"),
       Field(30, 33, F::EdgeRect, L"0", L"", L"Moves the text's edges under the pointer"),
       Field(34, 37, F::EdgeRect, L"0", L"", L"Moves the text's edges while pressed")});
}

SkinSectionRule ImageListSection() {
  return SharedTable(
      K::ImageList, L"IMAGELISTINFO", L"the image list", SkinLineKind::ImagePart, true,
      L"Named parts of the picture that \"ImageList\" names. Lines are split at every comma, without quotes or "
      L"escapes.",
      {Field(1, F::Name, L"", L"", L"The part's name, compared in any case by the lines that refer to it"),
       Field(2, F::Integer, L"0", L"inside the picture", L"The part's left edge"),
       Field(3, F::Integer, L"0", L"inside the picture", L"The part's top edge"),
       Field(4, F::Integer, L"0", L"inside the picture", L"The part's width"),
       Field(5, F::Integer, L"0", L"inside the picture", L"The part's height")});
}

// "Speed,0,2,1,Slow,Normal,Fast" answers 0 with "Slow", 1 with "Normal" and 2 with "Fast": the
// texts start at field 5. Field 4 has to be given, since its default of 0 makes the texts come out
// empty. Control lines use the same mechanism for pictures, with part names as the texts.
SkinSectionRule EnumsSection() {
  return SharedTable(
      K::Enums, L"ENUMS", L"the enumerations", SkinLineKind::Enumeration, false,
      L"Enumerations: texts chosen by a small integer, such as a command's value. Lines are split at every comma, "
      L"without quotes or escapes.",
      {Field(1, F::Name, L"", L"", L"The enumeration's name, compared in any case by the lines that refer to it"),
       Field(2, F::Integer, L"0", L"", L"The first value"),
       Field(3, F::Integer, L"0", L"at least the first value", L"The last value"),
       Field(4, F::Integer, L"0: every value gives an empty text", L"1 or more",
             L"How many consecutive values each text answers"),
       Field(5, kRest, F::Text, L"empty texts", L"at most 4096 in all",
             L"One text for each value from the first to the last")});
}

SkinSectionRule ScrollBarSection() {
  // Read by the scroll-bar library, singly, pictures through the image-file loader.
  return SkinSectionRule{
      K::ScrollBar,
      L"SCROLLBAR",
      false,
      L"the scroll-bar section",
      L::None,
      A::Profile,
      SkinLineKind::None,
      false,
      {Key(SkinKey::Track, L"Track", A::Profile, V::BitmapFile, L"not drawn", L"",
           L"The track of the window scroll bars, stretched to their length."),
       Key(SkinKey::Thumb, L"Thumb", A::Profile, V::BitmapFile, L"not drawn", L"",
           L"The scroll bars' thumb, stretched to its size."),
       Key(SkinKey::ArrowUp, L"ArrowUp", A::Profile, V::BitmapFile, L"not drawn", L"",
           L"The arrow button at the top (or left)."),
       Key(SkinKey::ArrowDown, L"ArrowDown", A::Profile, V::BitmapFile, L"not drawn", L"",
           L"The arrow button at the bottom (or right).")},
      L"The pictures of the scroll bars of the program's windows, read by the scroll-bar library; without any of "
      L"them the system draws the scroll bars. Its keys are read singly, in any case.",
      {}};
}

std::vector<SkinSectionRule> MakeRules() {
  std::vector<SkinSectionRule> rules = {SkinInfoSection(), DialogSection()};
  for (SkinSectionRule& control : ControlSectionRules()) rules.push_back(std::move(control));
  for (SkinSectionRule other : {ButtonsExtensionSection(), ProgressExtensionSection(), FontsSection(),
                                ImageListSection(), EnumsSection(), ScrollBarSection()}) {
    rules.push_back(std::move(other));
  }
  return rules;
}

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& end) {
  // The length test comes first because the subtraction is unsigned and would wrap for a text
  // shorter than the ending. Equal lengths match, so "/BUTTONS" alone passes.
  return text.size() >= end.size() && EqualsIgnoringCase(text.substr(text.size() - end.size()), end);
}

}  // namespace

const std::vector<SkinSectionRule>& SkinSectionRules() {
  // Built on the first call and kept until the program ends; C++ makes this initialisation happen
  // once even with several threads. Code that stores pointers to rows, such as SectionView,
  // depends on the vector staying unchanged.
  static const std::vector<SkinSectionRule> rules = MakeRules();
  return rules;
}

const SkinSectionRule& SkinSectionRuleOf(SkinSectionKind kind) {
  for (const SkinSectionRule& rule : SkinSectionRules()) {
    if (rule.kind == kind) return rule;
  }
  return SkinSectionRules().front();  // every kind has a rule
}

const SkinKeyRule& SkinKeyRuleOf(SkinKey key) {
  // Indexed by the number behind the key's id, so each id has to lie below kSkinKeyCount. Slots
  // start as null and are filled from the rows; if two rows shared an id, the later one would win.
  // The pointers lead into the static table and so stay valid.
  static const std::vector<const SkinKeyRule*> byKey = [] {
    std::vector<const SkinKeyRule*> rules(kSkinKeyCount, nullptr);
    for (const SkinSectionRule& section : SkinSectionRules()) {
      for (const SkinKeyRule& rule : section.keys) rules[static_cast<std::size_t>(rule.id)] = &rule;
    }
    return rules;
  }();
  // Every key has a row: the table's tests see to it.
  return *byKey[static_cast<std::size_t>(key)];
}

const std::wstring& SkinKeyName(SkinKey key) { return SkinKeyRuleOf(key).name; }

// "player/buttons" ends in a known suffix and is a button section; "ENUMS" has to match in full,
// so "Player/ENUMS" does not count as the enumerations. What matches no row is a dialog, misspelt
// names included, and callers have to tell those apart themselves.
SkinSectionKind SkinSectionKindOf(const std::wstring& sectionName) {
  for (const SkinSectionRule& rule : SkinSectionRules()) {
    if (rule.name.empty()) continue;
    if (rule.isSuffix ? EndsWithIgnoringCase(sectionName, rule.name) : EqualsIgnoringCase(sectionName, rule.name)) {
      return rule.kind;
    }
  }
  return SkinSectionKind::Dialog;
}

// For "Player/BUTTONS" the 8 characters of the suffix are taken off 14, leaving "Player" in the
// case it was written in. The subtraction cannot wrap, because the kind was found by matching that
// very suffix. A dialog or shared section gives back its own name.
std::wstring DialogOfSection(const std::wstring& sectionName) {
  const SkinSectionRule& rule = SkinSectionRuleOf(SkinSectionKindOf(sectionName));
  if (!rule.isSuffix) return sectionName;
  return sectionName.substr(0, sectionName.size() - rule.name.size());
}

const SkinKeyRule* FindKeyRule(const SkinSectionRule& rule, const std::wstring& key) {
  for (const SkinKeyRule& candidate : rule.keys) {
    const bool same =
        candidate.access == SkinKeyAccess::Exact ? candidate.name == key : EqualsIgnoringCase(candidate.name, key);
    if (same) return &candidate;
  }
  return nullptr;
}

}  // namespace core
