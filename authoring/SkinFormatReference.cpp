#include "SkinFormatReference.h"

#include <cstdint>
#include <vector>

#include "DisplayScale.h"
#include "PictureHeader.h"
#include "SkinLint.h"
#include "SkinSectionKeys.h"
#include "SkinSyntaxText.h"
#include "SkinValueSyntax.h"

namespace core {

namespace {

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-16 (Windows) or UTF-32 (elsewhere) text as UTF-8.
std::string Utf8(const std::wstring& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::uint32_t c = static_cast<std::uint32_t>(text[i]);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
      const std::uint32_t low = static_cast<std::uint32_t>(text[i + 1]);
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    AppendUtf8(out, c);
  }
  return out;
}

// A table cell: one line, the column bar escaped.
std::string Cell(const std::wstring& text) {
  std::string cell;
  for (char c : Utf8(text)) {
    if (c == '|') cell += '\\';
    cell += c == '\n' ? ' ' : c;
  }
  return cell.empty() ? "-" : cell;
}

std::string Code(const std::wstring& text) { return "`" + Utf8(text) + "`"; }

std::string Number(std::uint64_t value) { return std::to_string(value); }

// The heading name of a section: "[SkinInfo]", "[<dialog>]", "[<dialog>/BUTTONS]".
std::wstring SectionTitle(const SkinSectionRule& rule) {
  if (rule.kind == SkinSectionKind::Dialog) return L"[<dialog>]";
  return L"[" + std::wstring(rule.isSuffix ? L"<dialog>" : L"") + rule.name + L"]";
}

std::string Anchor(const SkinSectionRule& rule) {
  std::string anchor;
  for (char c : Utf8(SectionTitle(rule))) {
    if (c >= 'A' && c <= 'Z') anchor += static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) anchor += c;
  }
  return anchor;
}

std::string SectionLink(SkinSectionKind kind) {
  const SkinSectionRule& rule = SkinSectionRuleOf(kind);
  return "[" + Code(SectionTitle(rule)) + "](#" + Anchor(rule) + ")";
}

// The sections whose lists are read in that way, as links.
std::string SectionsReading(SkinListReading reading) {
  std::string links;
  for (const SkinSectionRule& rule : SkinSectionRules()) {
    if (rule.list != reading) continue;
    if (!links.empty()) links += ", ";
    links += SectionLink(rule.kind);
  }
  return links;
}

std::string FieldNumbers(const SkinFieldRule& field) {
  if (field.last == SkinFieldRule::kEveryFurther) return Number(field.first) + " on";
  if (field.last == field.first) return Number(field.first);
  return Number(field.first) + "-" + Number(field.last);
}

void WriteIntroduction(std::string& out) {
  out += "# The skin format\n\n";
  out +=
      "<!-- Generated from the skin engine's table of keys (core/SkinSectionKeys.cpp) by\n"
      "     skin_format_reference; do not edit. The test command fails when this file differs from what\n"
      "     the table gives: after changing the table run scripts/skin-format.sh. -->\n\n";
  out +=
      "A skin is a folder holding a definition file, `skin.ini`, and the pictures it names. Every window of a\n"
      "module takes its look from one section of that file: its pictures, its shape or frame, and its\n"
      "controls, each a line of a control section. This reference lists every section and key the engine\n"
      "reads, with the syntax of its value, what an absent value means, the values that make sense and what\n"
      "it does. `skinlint` checks a skin folder against these rules; `skinview` renders its dialogs, and\n"
      "`skinview --live` shows one in a window that follows the folder's files as they are edited.\n\n";
  out += "## Files\n\n";
  out += "| File | What it holds |\n|---|---|\n";
  out += "| " + Code(kSkinDefinitionFile) +
         " | The definition file: the sections below. Its [SkinInfo] section makes the folder a skin. |\n";
  out += "| " + Code(kLanguageSkinFileList) +
         " | Optional (the name is spelt so). Lines `language=file`, such as `1031=skin_de.ini`: while that "
         "language (a Windows language identifier) is in use, module windows read their sections from that file "
         "of the skin folder instead of skin.ini. The first line of the language wins; a file that does not exist, "
         "or a name that leaves the skin folder, leaves skin.ini in use. |\n";
  out +=
      "| a language's definition file | The dialog sections, their control sections, [SKININFO] with "
      "\"CursorFileName\", [FONTSINFO] and [ENUMS], for one language. [SkinInfo]'s other keys and "
      "[IMAGELISTINFO] are always read from skin.ini. |\n";
  out += "| pictures and cursors | Named by the keys, relative to the skin folder (see Pictures). |\n";
  out +=
      "| `multibyte.txt` | Not a file of the skin: in the library's own folder, it makes module windows take "
      "the skin folder the configuration names even when it is empty, instead of `skins\\default\\` beside "
      "the library. |\n\n";
}

void WriteReading(std::string& out) {
  out += "## Sections, keys and fields\n\n";
  out +=
      "The definition file is an INI file: `[Section]` lines, then `key=value` lines. Section names are found "
      "in any case. Keys are read in one of two ways, given for each key below:\n\n";
  out +=
      "- **exact**: the key is looked up among the section's lines in its exact case; the first line of "
      "the key wins, and its value is taken as written, quotes included.\n";
  out +=
      "- **any case**: the key is read singly through the system's profile functions: in any case, and one "
      "pair of quotes around the value is removed.\n\n";
  out += "Either way spaces around the key and the value do not count. At most " + Number(4095) +
         " characters of a single value are read, and at most 16384 characters of a whole section.\n\n";
  out +=
      "Most values are lists of fields separated by commas. A field is trimmed of white space; a comma after a "
      "backslash (`\\,`) belongs to the field and the backslash goes; double quotes around a field keep white "
      "space at its ends (they do not protect commas). A missing field reads as empty or 0. An integer is "
      "decimal digits with an optional sign, read up to the first other character (`12px` is 12); a field "
      "without digits is 0. Lines of [IMAGELISTINFO] and [ENUMS] are split more simply: at every comma, "
      "without trimming the field before it, escapes or quotes.\n\n";
  out +=
      "Rectangles are x, y, width and height in pixels of the dialog's client area (or of a picture); no "
      "window is larger than " +
      Number(static_cast<std::uint64_t>(kMaxWindowExtent)) + " pixels a side.\n\n";
  out += "### Syntaxes of values\n\n| Syntax | Form |\n|---|---|\n";
  for (SkinValueKind kind :
       {SkinValueKind::Text, SkinValueKind::Integer, SkinValueKind::IntegerPair, SkinValueKind::Colour,
        SkinValueKind::Rect, SkinValueKind::OneOrTwoRects, SkinValueKind::FrameValues, SkinValueKind::Picture,
        SkinValueKind::BitmapFile, SkinValueKind::CursorFile, SkinValueKind::ControlNames}) {
    const SkinSyntaxText text = SkinValueKindText(kind);
    out += "| " + Cell(text.name) + " | " + Cell(text.form) + " |\n";
  }
  out += "\n### Syntaxes of fields\n\n| Syntax | Form |\n|---|---|\n";
  for (SkinFieldKind kind :
       {SkinFieldKind::Name, SkinFieldKind::Text, SkinFieldKind::TranslatedText, SkinFieldKind::Integer,
        SkinFieldKind::IntegerFlag, SkinFieldKind::LetterFlag, SkinFieldKind::PrefixedNumber,
        SkinFieldKind::Orientation, SkinFieldKind::Rect, SkinFieldKind::EdgeRect, SkinFieldKind::Colour,
        SkinFieldKind::HexColour, SkinFieldKind::ImagePart, SkinFieldKind::Enumeration, SkinFieldKind::FontName,
        SkinFieldKind::ExtensionImage, SkinFieldKind::ExtensionFolder, SkinFieldKind::Edge}) {
    const SkinSyntaxText text = SkinFieldKindText(kind);
    out += "| " + Cell(text.name) + " | " + Cell(text.form) + " |\n";
  }
  out += "\n";
}

void WriteListRules(std::string& out) {
  out += "## Numbered lists\n\n";
  out +=
      "Control sections and the shared tables are lists: their keys are the numbers `1`, `2`, `3`, ... "
      "(decimal, no leading zeros), each value one line of fields. A list is read in one of two ways:\n\n";
  out +=
      "- from key 1 upwards to the first key that is missing or empty; the keys after such a gap are never "
      "read: " +
      SectionsReading(SkinListReading::UntilGap) + ".\n";
  out +=
      "- keys 1 to N, N being the number of lines of the section; missing and empty keys are skipped, and a "
      "key above N is never read (a section holding only the keys 1 and 3 reads key 1): " +
      SectionsReading(SkinListReading::OnePerLine) + ".\n\n";
  out +=
      "A control's index is its key minus 1, and its dialog finds it by that index: number the lines of a "
      "section 1, 2, 3, ... without gaps.\n\n";
}

void WriteEnumerationRules(std::string& out) {
  out += "## Enumerations\n\n";
  out += "An " + SectionLink(SkinSectionKind::Enums) +
         " line maps small integers to texts: a name, the first value, the last value, a repeat count, then the "
         "texts. Each text answers `repeat` consecutive values, so the value v gives text number "
         "(v - first) / repeat (from 0, rounded down); a value outside first to last, a repeat count below 1 "
         "or a missing text give the empty text, which the engine treats as no value. Enumerations are found by "
         "name in any case; of two lines with the same name the first wins.\n\n";
  out += "Lines refer to enumerations to choose pictures, tooltips and captions:\n\n";
  out +=
      "- a button's image, tooltip and caption enumerations map the value of the button's command to an "
      "image-list part, a tooltip and a caption (module windows set them whenever the command's value "
      "changes); a button whose tooltip begins with \"group\" takes the texts of the values v, v + 1, "
      "v + 2 and v + 3 as its pictures for the states normal, hover, pressed and disabled;\n";
  out += "- a label's background enumeration names its image-list part with the value 0;\n";
  out +=
      "- a slider's track enumeration names the track, its filled part and the marked range with the values "
      "0, 1 and 2;\n";
  out +=
      "- a progress bar's enumeration names its background, filled part, limit bar and thumb with the values "
      "0 to 3, and an editable combo box's its four state pictures.\n\n";
  out +=
      "Example: `Volume,0,2,1,Low,Mid,High` gives Low for 0 and High for 2; `State,0,3,2,A,B,C,D` gives A "
      "for 0 and 1, B for 2 and 3 (C and D are never given).\n\n";
}

void WriteDisplayScales(std::string& out) {
  std::string names;
  for (const int dpi : kVariantDpis) {
    names += (names.empty() ? "" : ", ") + Code(VariantFileName(L"main.bmp", dpi));
  }
  out += "### Display scales\n\n";
  out += "A skin is drawn for " + Number(kDefaultDpi) +
         " DPI (100 %). A window at another DPI gets every rectangle, size, offset, margin, frame value, region "
         "and font size of its skin scaled by DPI / " +
         Number(kDefaultDpi) + ", each edge rounded half away from zero, so rectangles that touch still touch.\n\n";
  out +=
      "- A picture may have variants beside it, drawn for a scale and named after its factor before the "
      "extension: for `main.bmp` they are " +
      names + ".\n";
  out +=
      "- A variant has exactly the picture's size scaled by its factor (each side rounded as a length); one of "
      "another size is never used, and `skinlint` reports it.\n";
  out +=
      "- At a scale the variant drawn for it is used as it is; else the nearest larger variant, else the "
      "nearest smaller one, resampled; without a variant the picture itself is resampled smoothly. Masks and "
      "region pictures are resampled by nearest neighbour, so shapes stay exact, and take only the variant "
      "drawn for the scale.\n\n";
}

void WritePictureRules(std::string& out) {
  out += "## Pictures\n\n";
  out +=
      "- A picture is named relative to the skin folder (the folder of skin.ini) and opened as that folder "
      "followed by the name: no drive, no leading backslash and no `..` that leaves the folder (a name with a drive "
      "or one that leaves the folder opens nothing: the picture counts as missing).\n";
  out +=
      "- Keys of the syntax *picture* are decoded by the system's picture decoder (BMP, JPEG, GIF); the "
      "scroll-bar pictures and the pictures of the extension sections are loaded as BMP files only; the "
      "cursor is a `.cur` or `.ani` file.\n";
  out += "- A picture may be at most " + Number(kMaxPictureSide) + " pixels a side and " + Number(kMaxPicturePixels) +
         " pixels in all; larger ones, and files shorter than their header says, are not loaded.\n";
  out +=
      "- Over, Down, Disabled and NormalNoAdvancedPanel have the size of Main: each control's picture in a "
      "state is cut from the state's picture at the control's rectangle, and a state picture the section "
      "does not name is Main's. The frame's pieces are cut from Main and must lie inside it.\n";
  out +=
      "- A window is not switched to a skin whose dialog section is missing or names a Main, Over, Down, "
      "Disabled or NormalNoAdvancedPanel picture that does not load: it keeps the skin it shows. Any other "
      "picture that does not load leaves what it would have replaced (nothing, in a new window).\n";
  out +=
      "- Shapes: the masks (MaskNoAdvancedPanel, MaskWithAdvancedPanel, ResizingMask) keep every pixel that "
      "is not pure white (255, 255, 255); a button's or progress bar's region part leaves out the pixels of "
      "red 255 with green and blue at most 16.\n";
  out +=
      "- The image list is one picture (\"ImageList\" of [SkinInfo] in skin.ini) cut into the named parts "
      "of [IMAGELISTINFO]; every part lies inside it.\n";
  out += "- The extension sections' pictures lie in the `Default` skin's folder of the program (`" +
         Utf8(kExtensionImageFolder) + "` seen from an installed skin), whichever skin is in use.\n";
  out +=
      "- The engine decodes a picture again when its file's size or time of writing changes, so an edited "
      "picture shows the next time the skin is applied.\n\n";
  WriteDisplayScales(out);
}

void WriteKeys(std::string& out, const SkinSectionRule& rule) {
  out += "| Key | Read | Syntax | When absent or empty | Values | Meaning |\n|---|---|---|---|---|---|\n";
  for (const SkinKeyRule& key : rule.keys) {
    const std::wstring read = key.access == SkinKeyAccess::Exact ? L"exact" : L"any case";
    out += "| " + Code(key.name) + " | " + Cell(read) + (key.skinIniOnly ? ", skin.ini only" : "") + " | " +
           Cell(SkinValueKindText(key.value).name) + " | " + Cell(key.absent) + " | " + Cell(key.range) + " | " +
           Cell(key.meaning) + " |\n";
  }
  out += "\n";
}

void WriteFields(std::string& out, const SkinSectionRule& rule) {
  out += "| Field | Syntax | When absent or empty | Values | Meaning |\n|---|---|---|---|---|\n";
  for (const SkinFieldRule& field : rule.fields) {
    out += "| " + FieldNumbers(field) + " | " + Cell(SkinFieldKindText(field.kind).name) + " | " + Cell(field.absent) +
           " | " + Cell(field.range) + " | " + Cell(field.meaning) + " |\n";
  }
  out += "\n";
}

void WriteSections(std::string& out) {
  out += "## Sections\n\n";
  for (const SkinSectionRule& rule : SkinSectionRules()) {
    out += "### " + Code(SectionTitle(rule)) + "\n\n";
    out += Utf8(rule.meaning);
    if (rule.tabsAsSpaces) out += " Tabs count as spaces.";
    if (rule.skinIniOnly) out += " Read from skin.ini only.";
    if (rule.list != SkinListReading::None) {
      out += rule.list == SkinListReading::UntilGap ? " A list read up to its first gap"
                                                    : " A list read for keys 1 to its number of lines";
      out += rule.listAccess == SkinKeyAccess::Exact ? ", exactly." : ", in any case.";
    }
    out += "\n\n";
    if (!rule.keys.empty()) WriteKeys(out, rule);
    if (!rule.fields.empty()) WriteFields(out, rule);
  }
}

void WriteExample(std::string& out) {
  out += "## Example\n\n";
  out += "A framed player window and a mini player of fixed shape. It lints clean with these pictures:";
  bool first = true;
  for (const ExamplePicture& picture : SkinFormatExamplePictures()) {
    out += first ? " " : ", ";
    first = false;
    out += Code(picture.path) + " (" + Number(picture.width) + " x " + Number(picture.height) + ")";
  }
  out += ".\n\n```ini\n" + Utf8(SkinFormatExample()) + "```\n";
}

}  // namespace

std::string SkinFormatReference() {
  std::string out;
  WriteIntroduction(out);
  WriteReading(out);
  WriteListRules(out);
  WriteEnumerationRules(out);
  WritePictureRules(out);
  WriteSections(out);
  WriteExample(out);
  return out;
}

}  // namespace core
