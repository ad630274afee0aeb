// The keys the skin engine reads, by kind of section: one table for the tools
// that check skins. The bundled skins use these keys and must lint clean, so a
// key the engine reads and this table lacks shows up as an unknown key there.
#pragma once

#include <string>
#include <vector>

namespace core {

// How the engine reads a key.
enum class SkinKeyAccess {
  Exact,    // looked up in the whole-section lines: "key=" exactly, same case
  Profile,  // read singly through the platform: any case, quotes removed
};

// The syntax of a value as the engine reads it.
enum class SkinValueKind {
  Text,
  Integer,
  IntegerPair,    // two integers (an offset)
  Colour,
  Rect,           // x, y, width, height
  OneOrTwoRects,  // a rectangle, optionally followed by another
  FrameValues,    // six integers of a frame strip
  Picture,        // a picture file decoded with the system picture decoder
  BitmapFile,     // a bitmap file loaded with the image-file loader
  CursorFile,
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
  ButtonsExtension,
  ProgressExtension,
  Fonts,
  ImageList,
  Enums,
  ScrollBar,
};

struct SkinKeyRule {
  std::wstring name;
  SkinKeyAccess access;
  SkinValueKind value;
  // Read from "skin.ini" only, never from a language's skin file.
  bool skinIniOnly = false;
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
};

// Every kind, the dialog section's control sections in the order the dialog
// builds them.
const std::vector<SkinSectionRule>& SkinSectionRules();
const SkinSectionRule& SkinSectionRuleOf(SkinSectionKind kind);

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
