// Each kind of control line described once: its section (the suffix after
// the dialog's name, how its list is read, what it is for) and the layout of
// its line, which its parser reads and the linter and the format reference
// take as the section's fields.
#include "ControlLines.h"

#include "LabelMarquee.h"
#include "LineLayout.h"
#include "SkinReferenceWording.h"
#include "TextCase.h"

namespace core {

namespace {

using F = SkinFieldKind;
using V = const SkinFieldValue&;

// Wording shared by several rows.
// Names are found in any case of A-Z; module windows send them as commands
// as the engine keeps them.
constexpr wchar_t kControlName[] =
    L"The control's name: the command it sends, with a-z upper-cased, and the name commands and extension lines "
    L"find it by (A-Z in any case)";
constexpr wchar_t kControlNameAsWritten[] =
    L"The control's name: the command it sends, as written, and the name commands and extension lines find it by "
    L"(A-Z in any case)";
constexpr wchar_t kLabelName[] =
    L"The control's name: the name commands and extension lines find it by (A-Z in any case); a click on a label "
    L"sends no command";
constexpr wchar_t kPlace[] = L"The control's place in the dialog's client area";
constexpr auto& kInsideWindow = kInsideWindowRange;
constexpr auto& kByte = kEachComponentRange;
constexpr wchar_t kTip[] = L"The tooltip";
constexpr wchar_t kNoTip[] = L"no tooltip";

bool Group(const ComboLine& line) { return line.group; }

const LineLayout<ButtonLine>& ButtonLayout() {
  using Field = LineField<ButtonLine>;
  using Line = ButtonLine&;
  static const LineLayout<ButtonLine> layout(
      {Field(
           F::Name, [](Line b, V v) { b.name = v.text; }, L"", L"", kControlName),
       Field(
           F::Rect, [](Line b, V v) { b.rect = v.rect; }, L"0", kInsideWindow,
           L"The button's place; its state pictures are Main, Over, Down and Disabled cut at this rectangle"),
       Field(
           F::TranslatedText,
           [](Line b, V v) {
             b.tip = v.text;
             b.group = TakeGroupPrefix(b.tip);
           },
           kNoTip, L"",
           L"The tooltip; a leading \"group\" (any case) is removed and makes the button take one picture per "
           L"state from its image enumeration"),
       Field(
           F::LetterFlag, [](Line b, V v) { b.latched = ParseFlag(v.text); }, L"off", L"",
           L"\"T...\": the button latches and starts pressed; a latched button shows its Down picture whatever the "
           L"mouse does, also while disabled (in a module window the value 1 of its command latches it)"),
       Field(
           F::ImagePart, [](Line b, V v) { b.regionPart = v.text; }, L"rectangular", L"",
           L"The button's shape: the part's pixels that are not red (255, 0, 0, within 16 per component)"),
       Field(
           F::Enumeration, [](Line b, V v) { b.imageEnum = v.text; }, L"none", L"",
           L"Maps the value of the button's command to image-list parts shown as its pictures"),
       Field(
           F::Enumeration, [](Line b, V v) { b.tipEnum = v.text; }, L"none", L"",
           L"Maps the value of the button's command to its tooltip"),
       Field(
           F::TranslatedText, [](Line b, V v) { b.caption = v.text; }, L"no caption", L"",
           L"The caption drawn on the button"),
       Field(
           F::FontName, [](Line b, V v) { b.font = v.text; }, L"the button's own text style", L"",
           L"The [FONTSINFO] entry of the caption: font, colours, shadow, format, margins and offsets"),
       Field(
           F::Enumeration, [](Line b, V v) { b.captionEnum = v.text; }, L"none", L"",
           L"Maps the value of the button's command to its caption")},
      LineLayout<ButtonLine>::Tabs::AsSpaces);
  return layout;
}

const LineLayout<LabelLine>& LabelLayout() {
  using Field = LineField<LabelLine>;
  using Line = LabelLine&;
  static const LineLayout<LabelLine> layout(
      {Field(
           F::Name, [](Line l, V v) { l.name = v.text; }, L"", L"", kLabelName),
       Field(
           F::Text, [](Line l, V v) { l.face = v.text; }, L"the system's font", L"", L"The font's face name"),
       Field(
           F::IntegerFlag, [](Line l, V v) { l.bold = v.integer != 0; }, L"0", L"0 or 1", L"Bold"),
       Field(
           F::IntegerFlag, [](Line l, V v) { l.italic = v.integer != 0; }, L"0", L"0 or 1", L"Italic"),
       Field(
           F::Integer, [](Line l, V v) { l.sizePoints = v.integer; }, L"0", L"", L"The font's size in points"),
       Field(
           F::PrefixedNumber, [](Line l, V v) { l.format = static_cast<std::uint32_t>(v.integer); }, L"0",
           L"drawing flags", L"The text format: DrawText flags (0x24: left, vertically centred, one line)")
           .TextFormat(label_format::kKeepLeft),
       Field(
           F::Colour, [](Line l, V v) { l.colour = v.colour; }, L"0, 0, 0", kByte, L"The text colour"),
       Field(
           F::Rect, [](Line l, V v) { l.rect = v.rect; }, L"0", kInsideWindow, kPlace),
       Field(
           F::TranslatedText, [](Line l, V v) { l.text = ExpandLineBreaks(v.text); }, L"empty", L"",
           L"The text; \\n (backslash, n) breaks the line"),
       Field(
           F::TranslatedText, [](Line l, V v) { l.tip = v.text; }, kNoTip, L"",
           L"The tooltip, set when the skin is refreshed"),
       Field(
           F::Enumeration, [](Line l, V v) { l.backgroundEnum = v.text; }, L"Main at the label's rectangle", L"",
           L"The background: the enumeration's text for the value 0 names the image-list part the label is drawn "
           L"on")
           .NamingImageParts(1),
       Field(
           F::Integer, [](Line l, V v) { l.marquee = v.text.empty() || v.integer != 0; }, L"1", L"0 or 1",
           L"0: text too long for the label is cut; otherwise it scrolls sideways")});
  return layout;
}

const LineLayout<SliderLine>& SliderLayout() {
  using Field = LineField<SliderLine>;
  using Line = SliderLine&;
  static const LineLayout<SliderLine> layout(
      {Field(
           F::Name, [](Line s, V v) { s.name = v.text; }, L"", L"", kControlName),
       Field(
           F::ImagePart, [](Line s, V v) { s.thumbParts[v.index] = v.text; }, L"", L"all four",
           L"The thumb in the states normal, pressed, hover and disabled; one column and one row less than the "
           L"normal thumb are shown. Without all four the slider has no pictures")
           .Times(4),
       Field(
           F::Rect, [](Line s, V v) { s.rect = v.rect; }, L"0", kInsideWindow, kPlace),
       Field(
           F::Orientation, [](Line s, V v) { s.horizontal = !v.text.empty() && FoldAscii(v.text[0]) == L'h'; },
           L"vertical", L"\"H\" or \"h\"", L"Horizontal when it begins with \"H\" or \"h\""),
       Field(
           F::Integer, [](Line s, V v) { s.position = v.integer; }, L"0", L"", L"The position at the start"),
       Field(
           F::TranslatedText, [](Line s, V v) { s.tip = v.text; }, kNoTip, L"", kTip),
       Field(
           F::Integer, [](Line s, V v) { s.minimum = v.integer; }, L"0", L"", L"The lowest position"),
       Field(
           F::Integer, [](Line s, V v) { s.maximum = v.integer; }, L"0: the range stays 0-100", L"",
           L"The highest position"),
       Field(
           F::Enumeration, [](Line s, V v) { s.trackEnum = v.text; }, L"Main, Down and Over at the slider's rectangle",
           L"",
           L"The track: the enumeration's texts for the values 0, 1 and 2 name the parts for the track, its "
           L"filled part and the marked range")
           .NamingImageParts(3)});
  return layout;
}

const LineLayout<ProgressLine>& ProgressLayout() {
  using Field = LineField<ProgressLine>;
  using Line = ProgressLine&;
  static const LineLayout<ProgressLine> layout(
      {Field(
           F::Name, [](Line p, V v) { p.name = v.text; }, L"", L"", kControlNameAsWritten),
       Field(
           F::TranslatedText, [](Line p, V v) { p.tip = v.text; }, kNoTip, L"", kTip),
       Field(
           F::Rect, [](Line p, V v) { p.rect = v.rect; }, L"0", kInsideWindow, kPlace),
       Field(
           F::Orientation, [](Line p, V v) { p.horizontal = !v.text.empty() && v.text[0] == L'H'; }, L"vertical",
           L"\"H\"", L"Horizontal when it begins with \"H\" (upper case only)"),
       Field(
           F::ImagePart, [](Line p, V v) { p.regionPart = v.text; }, L"rectangular", L"",
           L"The bar's shape, as a button's"),
       Field(
           F::Enumeration, [](Line p, V v) { p.imageEnum = v.text; }, L"Main, Down and Over at the bar's rectangle",
           L"",
           L"The pictures: the enumeration's texts for the values 0 to 3 name the parts for the background, the "
           L"filled part, the limit bar and the thumb")
           .NamingImageParts(4),
       Field(
           F::Text, [](Line p, V v) { p.notifyWhileDragging = v.text.empty() || v.text[0] != L'0'; }, L"every step",
           L"", L"Beginning with \"0\": a drag reports only where it ends, not each step"),
       Field(
           F::Integer, [](Line p, V v) { p.seekable = v.integer == 0; }, L"0", L"",
           L"0: clicking the bar seeks; any other value: it cannot be clicked")});
  return layout;
}

const LineLayout<EditLine>& EditLayout() {
  using Field = LineField<EditLine>;
  using Line = EditLine&;
  static const LineLayout<EditLine> layout(
      {Field(
           F::Name, [](Line e, V v) { e.name = v.text; }, L"", L"", kControlName),
       Field(
           F::Rect, [](Line e, V v) { e.rect = v.rect; }, L"0", kInsideWindow, kPlace),
       Field(
           F::Colour, [](Line e, V v) { e.colour = v.colour; }, L"0, 0, 0", kByte, L"The text colour"),
       Field(
           F::Text, [](Line e, V v) { e.text = v.text; }, L"empty", L"",
           L"The text at the start; also the tooltip once the skin is refreshed"),
       Field(
           F::IntegerFlag, [](Line e, V v) { e.readOnly = v.integer != 0; }, L"0", L"0 or 1", L"Read-only"),
       Field(
           F::Integer, [](Line e, V v) { e.extra = v.text.empty() ? 1 : v.integer; }, L"1", L"",
           L"Kept on the edit box; nothing uses it"),
       Field(
           F::IntegerFlag, [](Line e, V v) { e.digitsOnly = v.integer != 0; }, L"0", L"0 or 1", L"Digits only"),
       Field(
           F::IntegerFlag, [](Line e, V v) { e.password = v.integer != 0; }, L"0", L"0 or 1", L"A password box"),
       Field(
           F::Integer, [](Line e, V v) { e.style = static_cast<std::uint32_t>(v.integer); }, L"0", L"window style bits",
           L"Further window style bits, added as they are")});
  return layout;
}

const LineLayout<ListBoxLine>& ListBoxLayout() {
  using Field = LineField<ListBoxLine>;
  using Line = ListBoxLine&;
  static const LineLayout<ListBoxLine> layout(
      {Field(
           F::Name, [](Line l, V v) { l.name = v.text; }, L"", L"",
           L"The control's name, which a module finds it by (A-Z in any case); a list box sends no command and "
           L"follows none: its module watches it"),
       Field(
           F::Rect, [](Line l, V v) { l.rect = v.rect; }, L"0", kInsideWindow, kPlace),
       Field(
           F::Colour, [](Line l, V v) { l.colour = v.colour; }, L"0, 0, 0", kByte, L"The text colour"),
       Field(
           F::TranslatedText, [](Line l, V v) { l.tip = v.text; }, kNoTip, L"",
           L"The tooltip, set when the skin is refreshed")});
  return layout;
}

const LineLayout<ComboLine>& ComboLayout() {
  using Field = LineField<ComboLine>;
  using Line = ComboLine&;
  static const LineLayout<ComboLine> layout(
      {Field(
           F::Name, [](Line c, V v) { c.name = v.text; }, L"", L"", kControlNameAsWritten),
       Field(
           F::Rect, [](Line c, V v) { c.rect = v.rect; }, L"0", kInsideWindow, kPlace),
       Field(
           F::TranslatedText,
           [](Line c, V v) {
             c.tip = v.text;
             c.group = TakeGroupPrefix(c.tip);
           },
           kNoTip, L"",
           L"The tooltip; a leading \"group\" (any case) is removed and makes the box one to type in, with the "
           L"fields 26 to 30"),
       Field(
           F::Colour, [](Line c, V v) { c.colours[v.index] = v.colour; }, L"0, 0, 0", kByte,
           L"Six colours: the caption, the list's text, the list's background, the highlighted text, the "
           L"highlight and the list's border")
           .Times(6),
       Field(
           F::IntegerFlag, [](Line c, V v) { c.extra = v.integer; }, L"0", L"0 or 1", L"A translucent list"),
       Field(
           F::Enumeration, [](Line c, V v) { c.imageEnum = v.text; },
           L"Main, Over, Down and Disabled at the box's rectangle", L"with \"group\" only",
           L"The pictures: the enumeration's texts for the values 0 to 3 name the parts for the four states")
           .When(Group)
           .NamingImageParts(4),
       Field(
           F::Rect, [](Line c, V v) { c.imageRect = v.rect; }, L"0", L"with \"group\" only",
           L"The place of the typing field inside the box")
           .When(Group),
       Field(
           F::TranslatedText, [](Line c, V v) { c.items.push_back(v.text); }, L"no items",
           L"from field 31 with \"group\"", L"The list's items, one a field, up to the first empty one")
           .Repeating()});
  return layout;
}

const LineLayout<TextItemLine>& TextItemLayout() {
  using Field = LineField<TextItemLine>;
  using Line = TextItemLine&;
  static const LineLayout<TextItemLine> layout(
      {Field(
           F::TranslatedText, [](Line t, V v) { t.text = v.text; }, L"empty", L"", L"The text"),
       Field(
           F::Rect, [](Line t, V v) { t.rect = v.rect; }, L"0", kInsideWindow,
           L"The text's place in the dialog's client area"),
       Field(
           F::Integer, [](Line t, V v) { t.sizePoints = v.integer; }, L"the dialog font's size", L"",
           L"The size in points; 0 or less keeps the dialog font's"),
       Field(
           F::Integer, [](Line t, V v) { t.weight = v.integer; }, L"0", L"0-1000",
           L"The font weight (400 normal, 700 bold)"),
       Field(
           F::Integer, [](Line t, V v) { t.format = static_cast<std::uint32_t>(v.integer); }, L"0", L"drawing flags",
           L"The text format: DrawText flags")
           .TextFormat(),
       Field(
           F::Colour, [](Line t, V v) { t.colour = v.colour; }, L"0, 0, 0", kByte, L"The text colour")});
  return layout;
}

const LineLayout<AnchorLine>& AnchorLayout() {
  using Field = LineField<AnchorLine>;
  using Line = AnchorLine&;
  static const LineLayout<AnchorLine> layout(
      {Field(
           F::Name, [](Line a, V v) { a.name = v.text; }, L"", L"a control of the dialog",
           L"The control: every control of the dialog of that name, compared in any case"),
       Field(
           F::Edge,
           [](Line a, V v) {
             a.edges.push_back(v.text);
             if (const auto edge = AnchorEdgeNamed(v.text)) a.anchors.Add(*edge);
           },
           L"the control keeps its place", L"left, top, right, bottom",
           L"The window's edges the control keeps its distance to, one a field up to the first empty one")
           .Repeating()});
  return layout;
}

// The values a line of the layout gives, for the section's rule.
template <class Line, const LineLayout<Line>& (*Layout)()>
std::vector<SkinFieldRead> ReadFieldsOf(const std::wstring& line, SkinValueFindings* findings) {
  std::vector<SkinFieldRead> reads;
  Layout().Read(line, findings, &reads);
  return reads;
}

template <class Line, const LineLayout<Line>& (*Layout)()>
SkinSectionRule ControlSection(SkinSectionKind kind, const wchar_t* suffix, const wchar_t* controlKind,
                               const wchar_t* description, SkinListReading list, SkinLineKind lines,
                               const wchar_t* meaning) {
  SkinSectionRule rule{kind,  suffix, true,    description,     list, SkinKeyAccess::Exact, lines,
                       false, {},     meaning, Layout().Rules()};
  rule.controlKind = controlKind;
  rule.tabsAsSpaces = Layout().TabsAsSpaces();
  rule.readFields = &ReadFieldsOf<Line, Layout>;
  return rule;
}

}  // namespace

bool TakeGroupPrefix(std::wstring& text) {
  static const std::wstring kPrefix = L"group";
  // "groupPlay" becomes "Play" and gives true; "gro" is too short and stays as it is.
  if (text.size() < kPrefix.size() || !EqualsIgnoringCase(text.substr(0, kPrefix.size()), kPrefix)) return false;
  text.erase(0, kPrefix.size());
  return true;
}

std::wstring ExpandLineBreaks(const std::wstring& text) {
  std::wstring expanded;
  expanded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has no partner and is copied as it stands.
    if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
      expanded += L'\n';
      ++i;
    } else {
      expanded += text[i];
    }
  }
  return expanded;
}

ButtonLine ParseButtonLine(std::wstring line, SkinValueFindings* findings) {
  return ButtonLayout().Read(std::move(line), findings);
}

LabelLine ParseLabelLine(std::wstring line, SkinValueFindings* findings) {
  return LabelLayout().Read(std::move(line), findings);
}

SliderLine ParseSliderLine(std::wstring line, SkinValueFindings* findings) {
  return SliderLayout().Read(std::move(line), findings);
}

ProgressLine ParseProgressLine(std::wstring line, SkinValueFindings* findings) {
  return ProgressLayout().Read(std::move(line), findings);
}

EditLine ParseEditLine(std::wstring line, SkinValueFindings* findings) {
  return EditLayout().Read(std::move(line), findings);
}

ListBoxLine ParseListBoxLine(std::wstring line, SkinValueFindings* findings) {
  return ListBoxLayout().Read(std::move(line), findings);
}

ComboLine ParseComboLine(std::wstring line, SkinValueFindings* findings) {
  return ComboLayout().Read(std::move(line), findings);
}

TextItemLine ParseTextItemLine(std::wstring line, SkinValueFindings* findings) {
  return TextItemLayout().Read(std::move(line), findings);
}

AnchorLine ParseAnchorLine(std::wstring line, SkinValueFindings* findings) {
  return AnchorLayout().Read(std::move(line), findings);
}

std::vector<SkinSectionRule> ControlSectionRules() {
  using K = SkinSectionKind;
  using L = SkinListReading;
  using S = SkinLineKind;
  return {
      ControlSection<ButtonLine, ButtonLayout>(K::Buttons, L"/BUTTONS", L"a button", L"a button section", L::UntilGap,
                                               S::Button, L"The dialog's buttons, one a line."),
      ControlSection<LabelLine, LabelLayout>(
          K::Labels, L"/TEXTINFO", L"a label", L"a label section", L::OnePerLine, S::Label,
          L"The dialog's labels: texts drawn on a piece of the skin, which tell the dialog when they are clicked."),
      ControlSection<SliderLine, SliderLayout>(
          K::Sliders, L"/TRACKBARINFO", L"a slider", L"a slider section", L::OnePerLine, S::Slider,
          L"The dialog's sliders: a track, its filled part, an optional marked range and a thumb."),
      ControlSection<ProgressLine, ProgressLayout>(
          K::ProgressBars, L"/PROGRESSINFO", L"a progress bar", L"a progress bar section", L::OnePerLine, S::Progress,
          L"The dialog's progress bars, which can also be clicked and dragged to seek."),
      ControlSection<EditLine, EditLayout>(K::Edits, L"/EDITS", L"an edit box", L"an edit box section", L::OnePerLine,
                                           S::Edit, L"The dialog's edit boxes, drawn by the system."),
      ControlSection<ListBoxLine, ListBoxLayout>(
          K::ListBoxes, L"/LISTBOXS", L"a list box", L"a list box section", L::OnePerLine, S::ListBox,
          L"The dialog's list boxes, drawn on the skin with sorted items (the section's name is spelt so)."),
      ControlSection<ComboLine, ComboLayout>(
          K::ComboBoxes, L"/COMBOBOXINFO", L"a combo box", L"a combo box section", L::OnePerLine, S::Combo,
          L"The dialog's combo boxes: a button that opens a list drawn in the skin's colours; with \"group\" "
          L"before the tooltip, a box to type in that offers matching items and keeps what was typed. A box to type "
          L"in holds what the history file `config\\HistroyRecord.bin` beside the program holds, one file for every "
          L"such box of the process: it reads the file when it is made, when it is clicked and whenever its typing "
          L"field takes the focus, so the items of its line are there only until the first click or focus, and "
          L"writes its first ten items there when it goes."),
      ControlSection<TextItemLine, TextItemLayout>(K::TextItems, L"/STRINGSINFO", L"", L"a text section", L::OnePerLine,
                                                   S::TextItem,
                                                   L"Texts painted straight onto the dialog, in the dialog's font."),
      ControlSection<AnchorLine, AnchorLayout>(
          K::Anchors, L"/ANCHORS", L"", L"an anchor section", L::OnePerLine, S::Anchor,
          L"Which edges of a framed window the dialog's controls follow as it is resized, one control a line "
          L"(\"1=tracks, left, top, right, bottom\"). A control keeps its distance to each edge its line names: "
          L"naming both edges of an axis it stretches on that axis, its pictures growing or shrinking at their "
          L"middle (the middle column or row repeated or left out, the rest as drawn); naming only the right "
          L"(bottom) edge it moves with that edge; naming neither or only the left (top) edge it keeps its place "
          L"on that axis. The window's size is measured against the frame's (TopParam's width, the strips' "
          L"heights). A control without a line lays out as it always has: in a corner of the frame it follows "
          L"the corner, in the top strip the strip's ornament, anywhere else it stays; progress bars stay."),
  };
}

}  // namespace core
