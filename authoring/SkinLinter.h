// The linter behind LintSkin: one definition file at a time, the sections of
// each read as the engine reads them. Its rules are split by topic:
// SkinLinter.cpp (files, sections and keys), SkinLintLists.cpp (numbered
// lists), SkinLintValues.cpp (values, lines and the names they refer to),
// SkinLintAnchors.cpp (the controls that follow the window's edges),
// SkinLintPictures.cpp (pictures, frames and masks).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ControlAnchors.h"
#include "LineLayout.h"
#include "ProfileText.h"
#include "SkinLint.h"
#include "SkinSectionKeys.h"
#include "SkinTableLines.h"
#include "SkinValueFindings.h"
#include "SkinValueSyntax.h"

namespace core {

class SkinLinter {
 public:
  explicit SkinLinter(SkinFolder& folder) : m_folder(folder) {}
  std::vector<LintMessage> Run();

 private:
  // A section of the file being checked, as the engine reads it.
  struct SectionView {
    const ProfileSection* section = nullptr;
    const SkinSectionRule* rule = nullptr;
    std::wstring dialog;              // the dialog a control section belongs to
    std::vector<std::wstring> lines;  // what the whole-section read keeps
  };
  // A value the engine reads and the line it stands on.
  struct KeyValue {
    std::wstring key;
    std::wstring value;
    int line = 0;
  };
  struct ControlName {
    std::wstring name;
    SkinSectionKind kind;
    SkinRect rect;          // its place, as its line gives it
    std::wstring thumb;     // a slider's normal thumb: an image-list part
    bool vertical = false;  // a slider's orientation
  };

  // ---- files (SkinLinter.cpp)
  void LintDefinitionFile(const std::wstring& name, const std::wstring& text, bool isSkinIni);
  void LintLanguageList();
  void Report(int line, LintSeverity severity, const std::wstring& text);
  void Warn(int line, const std::wstring& text) { Report(line, LintSeverity::Warning, text); }
  void Fail(int line, const std::wstring& text) { Report(line, LintSeverity::Error, text); }

  // ---- sections and keys (SkinLinter.cpp)
  SectionView ViewOf(const ProfileSection& section) const;
  bool SectionIsRead(const SectionView& view);
  // A language file may repeat what only skin.ini gives; only a different
  // copy misleads its author.
  bool IsCopyOfSkinIni(const ProfileSection& section) const;
  void LintKeyedSection(const SectionView& view);
  void LintListSection(const SectionView& view);
  // The entries of the section the engine reads, in order: for keyed sections
  // by key, for lists by number.
  std::vector<const ProfileEntry*> DeliveredEntries(const SectionView& view) const;
  void ReportUnknownKey(const SectionView& view, const ProfileEntry& entry);
  std::vector<KeyValue> ListValues(const SectionView& view,
                                   std::vector<std::pair<const ProfileEntry*, std::wstring>>* unread);
  void LintSkinInfo(const SectionView& view, const std::map<std::wstring, KeyValue>& values);

  // ---- values and lines (SkinLintValues.cpp)
  void CollectTables();
  // The facts of a picture the key names.
  std::optional<PictureFacts> LintKeyValue(const SkinKeyRule& key, const KeyValue& value);
  void LintListLine(const SectionView& view, const KeyValue& line);
  // What a field's rule asks beyond its syntax: the names it refers to, the
  // flags of a text format.
  void CheckFieldValue(const KeyValue& line, const SkinFieldRead& read);
  void ReportFindings(const KeyValue& value, const SkinValueFindings& findings,
                      const std::vector<std::wstring>& fields);
  void CheckImagePart(const KeyValue& value, std::size_t field, const std::wstring& part);
  void CheckEnumeration(const KeyValue& value, std::size_t field, const std::wstring& name, int imageValues);
  void CheckFont(const KeyValue& value, std::size_t field, const std::wstring& name);
  // DrawText flags beyond drawing (and the control's own flags) are left out.
  void CheckTextFormat(const KeyValue& value, std::size_t field, std::uint32_t format, std::uint32_t ownFlags = 0);
  // Each name of a list of control names names a control of the dialog.
  void LintControlNames(const SectionView& view, const KeyValue& value);
  void CheckExtensionControl(const SectionView& view, const KeyValue& value, const std::wstring& control,
                             bool progressOnly);
  const SkinEnumeration* FindEnumeration(const std::wstring& name) const;

  // ---- anchors (SkinLintAnchors.cpp)
  // What the lines of an anchor section do to the controls they name.
  void LintAnchors(const SectionView& view, const std::vector<KeyValue>& lines);
  void CheckStretchedControl(const KeyValue& line, const ControlName& control, const ControlAnchors& anchors,
                             const std::wstring& dialog);

  // ---- pictures (SkinLintPictures.cpp)
  // Reports a picture that is missing, cannot be decoded or leaves its folder;
  // its facts, or none.
  PictureFacts CheckPicture(const KeyValue& value, std::size_t field, const std::wstring& path, PictureLoader loader,
                            LintSeverity missing);
  void CheckExtensionImage(const KeyValue& value, const std::wstring& image, const std::wstring& folder);
  // Reports high-resolution variants of a loaded picture ("name@2x.bmp") that
  // cannot be loaded or are not exactly the picture's size at their factor.
  void CheckVariants(const KeyValue& value, const std::wstring& place, const std::wstring& path, PictureLoader loader,
                     const PictureFacts& picture);
  void LintDialogPictures(const std::map<std::wstring, KeyValue>& values,
                          const std::map<std::wstring, PictureFacts>& pictures);
  void CheckImagePartBounds(const KeyValue& value, const SkinRect& part);

  // What the engine's single-key read takes, with the terminating NUL.
  static constexpr std::size_t kValueReadChars = 4096;
  static constexpr wchar_t kLongSection[] =
      L" is never read: the section is longer than the 16384 characters read at once";

  SkinFolder& m_folder;
  std::vector<LintMessage> m_messages;
  // The file being checked.
  std::wstring m_file;
  bool m_isSkinIni = true;
  ProfileText m_text;
  ProfileText m_skinIni;  // kept for the language files
  // Its shared tables (the image list always from skin.ini) and the controls
  // of its dialogs, for the names that lines refer to.
  std::map<std::wstring, SkinRect> m_imageParts;  // upper-case names
  bool m_imagePartsKnown = false;                 // false when the picture did not load
  PictureFacts m_imageListPicture;
  std::wstring m_imageListFile;
  std::vector<SkinEnumeration> m_enumerations;
  std::vector<std::wstring> m_fonts;
  std::map<std::wstring, std::vector<ControlName>> m_controls;  // by dialog, upper-case
};

// "key "3"", "key "3", field 4" or "key "3", fields 2-5": where a message points.
std::wstring KeyPlace(const std::wstring& key, std::size_t firstField, std::size_t lastField);
std::wstring Quoted(const std::wstring& text);

}  // namespace core
