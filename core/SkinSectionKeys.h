// The keys the skin engine reads, by kind of section: one table for the
// engine, the tools that check skins and the reference of the skin format
// (docs/skin-format.md, generated from it). The engine reads keys only by
// their SkinKey, whose name and meaning this table holds, so a key it reads
// is always a key the reference describes. A control section's rule comes
// from the layout of its line (ControlLines.cpp), which its parser reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

class SkinValueFindings;
struct SkinFieldRead;

// Every key the engine reads by name (the numbered keys of lists aside).
enum class SkinKey {
  // [SkinInfo]
  SpecVersion,
  IsDefaultSkin,
  Name,
  PreviewBmpFileName,
  Copyright,
  LogoBmpFileName,
  AboutBmpFileName,
  CursorFileName,
  ImageList,
  // a dialog section
  Windowtype,
  Main,
  Over,
  Down,
  Disabled,
  NormalNoAdvancedPanel,
  MaskNoAdvancedPanel,
  MaskWithAdvancedPanel,
  MaskOffsetSize,
  InvalidteRect,
  ResizingMask,
  OtherColor,
  BKColor,
  TopParam,
  LeftParam,
  BottomParam,
  RightParam,
  ButtonAlpha,
  InitSize,
  TextFields,
  TextFieldColor,
  SelectionColor,
  SelectionTextColor,
  TextPadding,
  KeyboardAccess,
  TabOrder,
  FocusColor,
  // [SCROLLBAR]
  Track,
  Thumb,
  ArrowUp,
  ArrowDown,
};
inline constexpr int kSkinKeyCount = static_cast<int>(SkinKey::ArrowDown) + 1;

// How the engine reads a key.
enum class SkinKeyAccess {
  Exact,    // looked up in the whole-section lines: "key=" exactly, same case
  Profile,  // read singly through the platform: any case, quotes removed
};

// The syntax of a key's value as the engine reads it.
enum class SkinValueKind {
  Text,
  Integer,
  IntegerPair,  // two integers (an offset)
  Colour,
  Rect,           // x, y, width, height
  OneOrTwoRects,  // a rectangle, optionally followed by another
  FrameValues,    // six integers of a frame strip
  Picture,        // a picture file decoded with the system picture decoder
  BitmapFile,     // a bitmap file loaded with the image-file loader
  CursorFile,
  ControlNames,  // names of the dialog's controls, separated by commas
};

// The syntax of one field (or group of fields) of a numbered list's line.
enum class SkinFieldKind {
  Name,            // a name others refer to
  Text,            // text taken as written
  TranslatedText,  // text passed through the module's translator
  Integer,
  IntegerFlag,      // an integer: non-zero is on
  LetterFlag,       // on when the first character is "T"
  PrefixedNumber,   // hexadecimal after "0x", octal after "0", else decimal
  Orientation,      // "H" for horizontal
  Rect,             // four fields x, y, width, height
  EdgeRect,         // four fields left, top, right, bottom
  Colour,           // three fields red, green, blue
  HexColour,        // hexadecimal bytes red, green, blue
  ImagePart,        // the name of a part of the image list
  Enumeration,      // the name of an enumeration
  FontName,         // the name of a font table entry
  ExtensionImage,   // a bitmap file below the Default skin's folder
  ExtensionFolder,  // a folder below the Default skin's folder
  Edge,             // an edge of a window: "left", "top", "right" or "bottom"
};

// How the numbered keys "1", "2", ... of a list section are read.
enum class SkinListReading {
  None,
  UntilGap,    // from "1" upwards to the first missing or empty key
  OnePerLine,  // keys 1 to N, N the number of lines of the section; empty ones skipped
};

// The reader of a numbered list's lines.
enum class SkinLineKind {
  None,
  Button,
  Label,
  Slider,
  Progress,
  Edit,
  ListBox,
  Combo,
  TextItem,
  ButtonExtension,
  ProgressExtension,
  Font,
  ImagePart,
  Enumeration,
  Anchor,
};

enum class SkinSectionKind {
  SkinInfo,
  Dialog,
  Buttons,
  Labels,
  Sliders,
  ProgressBars,
  Edits,
  ListBoxes,
  ComboBoxes,
  TextItems,
  Anchors,
  ButtonsExtension,
  ProgressExtension,
  Fonts,
  ImageList,
  Enums,
  ScrollBar,
};

struct SkinKeyRule {
  SkinKey id;
  std::wstring name;
  SkinKeyAccess access;
  SkinValueKind value;
  // Read from "skin.ini" only, never from a language's skin file.
  bool skinIniOnly = false;
  // For the reference: what an absent or empty value means, the values that
  // make sense, and what the key does.
  std::wstring absent;
  std::wstring range;
  std::wstring meaning;
};

// A field of a list line, or a group of fields read as one value.
struct SkinFieldRule {
  static constexpr std::size_t kEveryFurther = 0;  // `last` of a field that repeats to the line's end
  std::size_t first = 0;                           // from 1
  std::size_t last = 0;
  SkinFieldKind kind = SkinFieldKind::Text;
  std::wstring absent;
  std::wstring range;
  std::wstring meaning;
  // For the linter: an enumeration whose texts for the values 0 to N - 1 name
  // image-list parts; DrawText flags, of which ownFormatFlags are the
  // control's own.
  int imagePartValues = 0;
  bool textFormat = false;
  std::uint32_t ownFormatFlags = 0;
};

struct SkinSectionRule {
  SkinSectionKind kind;
  // The section's own name, or for a dialog's control sections the suffix
  // after the dialog's name ("/BUTTONS"); empty for dialog sections, whose
  // names are the dialogs' own.
  std::wstring name;
  bool isSuffix = false;
  std::wstring description;  // "a button section"
  SkinListReading list = SkinListReading::None;
  SkinKeyAccess listAccess = SkinKeyAccess::Exact;
  SkinLineKind lines = SkinLineKind::None;
  bool skinIniOnly = false;  // the whole section
  std::vector<SkinKeyRule> keys;
  // For the reference: what the section is for, and the fields of its lines
  // in order (lists only).
  std::wstring meaning;
  std::vector<SkinFieldRule> fields;
  // Of a control section: what one of its lines makes ("a button"); empty
  // where a line makes no control that others find by name.
  std::wstring controlKind{};
  // Tabs in a line count as spaces.
  bool tabsAsSpaces = false;
  // Of a list whose lines a layout describes: reads a line as its parser does
  // and answers every value taken, with its rule and field. Null for the
  // others.
  using FieldReader = std::vector<SkinFieldRead> (*)(const std::wstring& line, SkinValueFindings* findings);
  FieldReader readFields = nullptr;
};

// Every kind, the dialog section's control sections in the order the dialog
// builds them.
const std::vector<SkinSectionRule>& SkinSectionRules();
const SkinSectionRule& SkinSectionRuleOf(SkinSectionKind kind);

// The key's rule, and its name as skins write it.
const SkinKeyRule& SkinKeyRuleOf(SkinKey key);
const std::wstring& SkinKeyName(SkinKey key);

// The kind of a section by its name, compared as the platform compares names:
// a fixed name, or a name ending in a control section's suffix (the dialog's
// name before it); every other name may be a dialog's.
SkinSectionKind SkinSectionKindOf(const std::wstring& sectionName);
// The dialog's name of a control section ("Player" of "Player/BUTTONS"); the
// name itself for any other section.
std::wstring DialogOfSection(const std::wstring& sectionName);

// The key of rule with that name (compared as its access compares), or null.
const SkinKeyRule* FindKeyRule(const SkinSectionRule& rule, const std::wstring& key);

}  // namespace core
