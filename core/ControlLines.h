// The lines of a dialog's control sections, parsed into plain records: one
// record per kind of skinned control, and one for the texts painted on the
// dialog. Fields are split with NextField; a line with fewer fields gives the
// missing ones their empty or zero values. Each kind's line is described once,
// with its section (ControlLines.cpp): the parser reads that layout, and the
// linter and the format reference take it as the section's fields. Given a
// findings record, a parser notes there what its readers met.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ControlAnchors.h"
#include "SkinValueSyntax.h"

namespace core {

struct SkinSectionRule;

// "/BUTTONS": tabs count as spaces.
struct ButtonLine {
  std::wstring name;
  SkinRect rect;
  std::wstring tip;  // without its "group" prefix
  bool group = false;
  bool latched = false;  // the flag field begins with "T"
  std::wstring regionPart;
  std::wstring imageEnum;
  std::wstring tipEnum;
  std::wstring caption;
  std::wstring font;
  std::wstring captionEnum;
};

// "/TEXTINFO".
struct LabelLine {
  std::wstring name;
  std::wstring face;
  bool bold = false;
  bool italic = false;
  std::int32_t sizePoints = 0;
  std::uint32_t format = 0;  // a prefixed number: "0x25" is 37
  std::uint32_t colour = 0;
  SkinRect rect;
  std::wstring text;  // "\n" written as backslash-n is a line break
  std::wstring tip;
  std::wstring backgroundEnum;
  bool marquee = true;  // an empty field means on
};

// "/TRACKBARINFO".
struct SliderLine {
  std::wstring name;
  std::array<std::wstring, 4> thumbParts;  // normal, pressed, hover, disabled
  SkinRect rect;
  bool horizontal = false;  // "H" or "h"
  std::int32_t position = 0;
  std::wstring tip;
  std::int32_t minimum = 0;
  std::int32_t maximum = 0;  // 0 leaves the range as created
  std::wstring trackEnum;
};

// "/PROGRESSINFO".
struct ProgressLine {
  std::wstring name;
  std::wstring tip;
  SkinRect rect;
  bool horizontal = false;  // "H" only
  std::wstring regionPart;
  std::wstring imageEnum;
  bool notifyWhileDragging = true;  // a field beginning with "0" turns it off
  bool seekable = true;             // the last field is 0
};

// "/EDITS".
struct EditLine {
  std::wstring name;
  SkinRect rect;
  std::uint32_t colour = 0;
  std::wstring text;  // also the tooltip when the skin is refreshed
  bool readOnly = false;
  std::int32_t extra = 1;  // 1 when the field is empty
  bool digitsOnly = false;
  bool password = false;
  std::uint32_t style = 0;  // further window style bits
};

// "/LISTBOXS".
struct ListBoxLine {
  std::wstring name;
  SkinRect rect;
  std::uint32_t colour = 0;
  std::wstring tip;  // used only when the skin is refreshed
};

// "/COMBOBOXINFO".
struct ComboLine {
  std::wstring name;
  SkinRect rect;
  std::wstring tip;  // without its "group" prefix
  bool group = false;
  std::array<std::uint32_t, 6> colours = {};
  std::int32_t extra = 0;
  std::wstring imageEnum;           // with the "group" prefix only
  SkinRect imageRect;               // with the "group" prefix only
  std::vector<std::wstring> items;  // up to the first empty field
};

// "/STRINGSINFO".
struct TextItemLine {
  std::wstring text;
  SkinRect rect;
  std::int32_t sizePoints = 0;  // 0 or less keeps the dialog font's height
  std::int32_t weight = 0;
  std::uint32_t format = 0;
  std::uint32_t colour = 0;
};

// "/ANCHORS": the window's edges a control follows.
struct AnchorLine {
  std::wstring name;
  std::vector<std::wstring> edges;  // the words as written, up to the first empty field
  ControlAnchors anchors;           // of the words that name an edge
};

ButtonLine ParseButtonLine(std::wstring line, SkinValueFindings* findings = nullptr);
LabelLine ParseLabelLine(std::wstring line, SkinValueFindings* findings = nullptr);
SliderLine ParseSliderLine(std::wstring line, SkinValueFindings* findings = nullptr);
ProgressLine ParseProgressLine(std::wstring line, SkinValueFindings* findings = nullptr);
EditLine ParseEditLine(std::wstring line, SkinValueFindings* findings = nullptr);
ListBoxLine ParseListBoxLine(std::wstring line, SkinValueFindings* findings = nullptr);
ComboLine ParseComboLine(std::wstring line, SkinValueFindings* findings = nullptr);
TextItemLine ParseTextItemLine(std::wstring line, SkinValueFindings* findings = nullptr);
AnchorLine ParseAnchorLine(std::wstring line, SkinValueFindings* findings = nullptr);

// The rules of the control sections, each with its suffix ("/BUTTONS") and the
// fields of its line, in the order the dialog builds them; the table of
// sections (SkinSectionRuleOf) holds them.
std::vector<SkinSectionRule> ControlSectionRules();

// Removes a leading "group" (any case) from text; whether there was one.
bool TakeGroupPrefix(std::wstring& text);

// The text with each backslash-n pair made a line break.
std::wstring ExpandLineBreaks(const std::wstring& text);

}  // namespace core
