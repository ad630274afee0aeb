// Files, sections and keys.
#include "SkinLinter.h"

#include <algorithm>
#include <set>

#include "ClosestName.h"
#include "LanguageSkinFiles.h"
#include "SkinPaths.h"
#include "SkinSectionLines.h"
#include "TextCase.h"

namespace core {

namespace {

// What the engine's whole-section read takes at once.
constexpr std::size_t kSectionReadChars = 16384;

std::wstring Bracketed(const std::wstring& name) { return L"[" + name + L"]"; }

}  // namespace

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

std::wstring KeyPlace(const std::wstring& key, std::size_t firstField, std::size_t lastField) {
  std::wstring place = L"key " + Quoted(key);
  if (firstField == 0) return place;
  if (lastField <= firstField) return place + L", field " + std::to_wstring(firstField);
  return place + L", fields " + std::to_wstring(firstField) + L"-" + std::to_wstring(lastField);
}

std::vector<LintMessage> LintSkin(SkinFolder& folder) { return SkinLinter(folder).Run(); }

bool HasErrorIn(const std::vector<LintMessage>& messages, const std::wstring& file) {
  return std::any_of(messages.begin(), messages.end(), [&file](const LintMessage& message) {
    return message.severity == LintSeverity::Error && EqualsIgnoringCase(message.file, file);
  });
}

std::wstring FormatLintMessage(const LintMessage& message, const std::wstring& folderPrefix) {
  std::wstring text = folderPrefix + message.file;
  if (message.line > 0) text += L":" + std::to_wstring(message.line);
  text += message.severity == LintSeverity::Error ? L": error: " : L": warning: ";
  return text + message.text;
}

// ---- files

std::vector<LintMessage> SkinLinter::Run() {
  const std::optional<std::wstring> text = m_folder.ProfileFileText(kSkinDefinitionFile);
  if (!text) {
    m_file = kSkinDefinitionFile;
    Fail(0, L"the skin folder has no skin.ini");
    return m_messages;
  }
  LintDefinitionFile(kSkinDefinitionFile, *text, true);
  LintLanguageList();
  return m_messages;
}

void SkinLinter::Report(int line, LintSeverity severity, const std::wstring& text) {
  m_messages.push_back(LintMessage{m_file, line, severity, text});
}

void SkinLinter::LintDefinitionFile(const std::wstring& name, const std::wstring& text, bool isSkinIni) {
  m_file = name;
  m_isSkinIni = isSkinIni;
  m_text = ProfileText::Parse(text);
  if (isSkinIni) m_skinIni = m_text;
  const std::size_t first = m_messages.size();
  CollectTables();

  const std::vector<ProfileSection>& sections = m_text.Sections();
  for (const ProfileEntry& entry : sections.front().entries) {
    Warn(entry.line, Quoted(entry.key) + L" is never read: it stands before the first section");
  }
  bool hasSkinInfo = false;
  for (std::size_t i = 1; i < sections.size(); ++i) {
    const ProfileSection& section = sections[i];
    const ProfileSection* reads = m_text.FindSection(section.name);
    if (reads != &section) {
      Warn(section.line, L"section " + Bracketed(section.name) +
                             L" is never read: a section of that name begins on line " + std::to_wstring(reads->line));
      continue;
    }
    const SectionView view = ViewOf(section);
    if (!SectionIsRead(view)) continue;
    if (view.rule->kind == SkinSectionKind::SkinInfo) hasSkinInfo = true;
    if (view.rule->list == SkinListReading::None) {
      LintKeyedSection(view);
    } else {
      LintListSection(view);
    }
  }
  if (isSkinIni && !hasSkinInfo) Fail(0, L"there is no [SkinInfo] section: the skin is not listed");
  std::stable_sort(m_messages.begin() + static_cast<std::ptrdiff_t>(first), m_messages.end(),
                   [](const LintMessage& a, const LintMessage& b) { return a.line < b.line; });
}

void SkinLinter::LintLanguageList() {
  const std::optional<std::string> bytes = m_folder.FileBytes(kLanguageSkinFileList);
  if (!bytes) return;
  m_file = kLanguageSkinFileList;
  std::map<std::uint32_t, int> languages;
  std::vector<std::pair<std::wstring, std::wstring>> files;  // name, text
  for (const LanguageSkinFileLine& line : ListLanguageSkinFiles(*bytes)) {
    const std::wstring language = std::to_wstring(line.language);
    if (!line.hasDigits) Warn(line.line, L"there is no language number before \"=\": the line stands for language 0");
    const auto earlier = languages.find(line.language);
    if (earlier != languages.end()) {
      Warn(line.line, L"language " + language + L" is already given on line " + std::to_wstring(earlier->second) +
                          L": this line is never read");
      continue;
    }
    languages.emplace(line.language, line.line);
    const std::wstring name = m_folder.FromAnsi(line.file);
    if (name.empty()) {
      Warn(line.line, L"the line names no file: language " + language + L" uses skin.ini");
    } else if (PlaceOfSkinPath(name) != SkinPathPlace::Inside) {
      Fail(line.line, Quoted(name) + L" is not a file of the skin folder: language " + language + L" uses skin.ini");
    } else if (std::optional<std::wstring> text = m_folder.ProfileFileText(name)) {
      const bool known =
          EqualsIgnoringCase(name, kSkinDefinitionFile) ||
          std::any_of(files.begin(), files.end(), [&name](const auto& f) { return EqualsIgnoringCase(f.first, name); });
      if (!known) files.emplace_back(name, std::move(*text));
    } else {
      Warn(line.line, Quoted(name) + L" does not exist: language " + language + L" uses skin.ini");
    }
  }
  for (const auto& file : files) LintDefinitionFile(file.first, file.second, false);
}

// ---- sections

SkinLinter::SectionView SkinLinter::ViewOf(const ProfileSection& section) const {
  SectionView view;
  view.section = &section;
  view.rule = &SkinSectionRuleOf(SkinSectionKindOf(section.name));
  view.dialog = DialogOfSection(section.name);
  const SectionReadResult read = m_text.ReadSection(section.name, kSectionReadChars);
  view.lines = SectionReadLines(read.buffer.data(), read.count, kSectionReadChars);
  return view;
}

bool SkinLinter::SectionIsRead(const SectionView& view) {
  const ProfileSection& section = *view.section;
  const std::wstring heading = L"section " + Bracketed(section.name) + L" is never read";
  if (view.rule->kind == SkinSectionKind::Dialog) {
    const bool dialogKeys = std::any_of(section.entries.begin(), section.entries.end(), [&view](const ProfileEntry& e) {
      return FindKeyRule(*view.rule, e.key) != nullptr;
    });
    std::vector<std::wstring> suffixes, names;
    for (const SkinSectionRule& rule : SkinSectionRules()) {
      if (!rule.name.empty()) (rule.isSuffix ? suffixes : names).push_back(rule.name);
    }
    const std::size_t slash = section.name.rfind(L'/');
    if (!dialogKeys && slash != std::wstring::npos) {
      const std::wstring suffix = section.name.substr(slash);
      const std::wstring closest = ClosestName(suffix, suffixes);
      Warn(section.line, heading + L": " + Quoted(suffix) + L" is not the ending of a control section" +
                             (closest.empty() ? L"" : L" (did you mean " + Quoted(closest) + L"?)"));
      return false;
    }
    const std::wstring closest = ClosestName(section.name, names);
    if (!dialogKeys && slash == std::wstring::npos && !closest.empty()) {
      Warn(section.line, heading + L" (did you mean " + Bracketed(closest) + L"?)");
      return false;
    }
  }
  if (view.rule->skinIniOnly && !m_isSkinIni) {
    if (!IsCopyOfSkinIni(section)) Warn(section.line, heading + L" here: it is read from skin.ini only");
    return false;
  }
  return true;
}

bool SkinLinter::IsCopyOfSkinIni(const ProfileSection& section) const {
  const ProfileSection* original = m_skinIni.FindSection(section.name);
  if (original == nullptr || original->entries.size() != section.entries.size()) return false;
  for (std::size_t i = 0; i < section.entries.size(); ++i) {
    if (original->entries[i].SectionLine() != section.entries[i].SectionLine()) return false;
  }
  return true;
}

std::vector<const ProfileEntry*> SkinLinter::DeliveredEntries(const SectionView& view) const {
  // Every entry gives one line of the section read, in order, up to the cut.
  std::vector<const ProfileEntry*> delivered;
  for (std::size_t i = 0; i < view.lines.size() && i < view.section->entries.size(); ++i) {
    delivered.push_back(&view.section->entries[i]);
  }
  return delivered;
}

void SkinLinter::ReportUnknownKey(const SectionView& view, const ProfileEntry& entry) {
  std::vector<std::wstring> keys;
  for (const SkinKeyRule& key : view.rule->keys) keys.push_back(key.name);
  const std::wstring closest = ClosestName(entry.key, keys);
  const std::wstring name = Quoted(entry.key);
  if (!closest.empty() && EqualsIgnoringCase(closest, entry.key)) {
    Warn(entry.line, name + L" is never read: the key is " + Quoted(closest) + L", and " + view.rule->description +
                         L" is read in the keys' exact case");
  } else {
    Warn(entry.line, name + L" is not a key of " + view.rule->description +
                         (closest.empty() ? L"" : L" (did you mean " + Quoted(closest) + L"?)"));
  }
}

void SkinLinter::LintKeyedSection(const SectionView& view) {
  const ProfileSection& section = *view.section;
  const std::vector<const ProfileEntry*> delivered = DeliveredEntries(view);
  std::map<std::wstring, KeyValue> values;
  std::map<std::wstring, PictureFacts> pictures;
  for (const ProfileEntry& entry : section.entries) {
    if (!entry.hasEquals) {
      Warn(entry.line, Quoted(entry.key) + L" is not a key: the line has no \"=\"");
      continue;
    }
    const SkinKeyRule* key = FindKeyRule(*view.rule, entry.key);
    if (key == nullptr) {
      ReportUnknownKey(view, entry);
      continue;
    }
    // The entry the engine takes for this key, and the value it gets.
    const ProfileEntry* read = nullptr;
    std::wstring value;
    if (key->access == SkinKeyAccess::Exact) {
      const std::size_t at = FindValueLine(view.lines, key->name);
      if (at < delivered.size()) {
        read = delivered[at];
        value = view.lines[at].substr(key->name.size() + 1);
      }
    } else {
      read = m_text.FindKey(section.name, key->name);
      value = m_text.ReadString(section.name, key->name, L"", kValueReadChars);
    }
    if (read != &entry) {
      if (read != nullptr && read->line < entry.line) {
        Warn(entry.line,
             Quoted(entry.key) + L" is never read: the key is already given on line " + std::to_wstring(read->line));
      } else {
        Warn(entry.line, Quoted(entry.key) + kLongSection);
      }
      continue;
    }
    if (key->skinIniOnly && !m_isSkinIni) {
      if (m_skinIni.ReadString(section.name, key->name, L"", kValueReadChars) != value) {
        Warn(entry.line, Quoted(entry.key) + L" is never read here: it is read from skin.ini only, which differs");
      }
      continue;
    }
    if (key->access == SkinKeyAccess::Profile && WithoutEnclosingQuotes(entry.value).size() >= kValueReadChars) {
      Warn(entry.line, KeyPlace(key->name, 0, 0) + L": the value is cut after its first 4095 characters");
    }
    const KeyValue keyValue{key->name, value, entry.line};
    values[key->name] = keyValue;
    if (value.empty()) continue;
    if (std::optional<PictureFacts> facts = LintKeyValue(*key, keyValue)) pictures[key->name] = *facts;
    if (key->value == SkinValueKind::ControlNames) LintControlNames(view, keyValue);
  }
  if (view.rule->kind == SkinSectionKind::Dialog) LintDialogPictures(values, pictures);
  if (view.rule->kind == SkinSectionKind::SkinInfo && m_isSkinIni) LintSkinInfo(view, values);
}

void SkinLinter::LintSkinInfo(const SectionView& view, const std::map<std::wstring, KeyValue>& values) {
  const int heading = view.section->line;
  const auto value = [&values](const wchar_t* key) {
    const auto found = values.find(key);
    return found == values.end() ? KeyValue{} : found->second;
  };
  const KeyValue version = value(L"SpecVersion");
  if (version.line == 0) {
    Fail(heading, L"\"SpecVersion\" is missing: the skin is not listed without \"SpecVersion=2.00\"");
  } else if (version.value != L"2.00") {
    Fail(version.line,
         KeyPlace(version.key, 0, 0) + L": " + Quoted(version.value) + L" is not \"2.00\": the skin is not listed");
  }
  const KeyValue isDefault = value(L"IsDefaultSkin");
  if (!isDefault.value.empty() && FoldAscii(isDefault.value[0]) != L't' && FoldAscii(isDefault.value[0]) != L'f') {
    Warn(isDefault.line, KeyPlace(isDefault.key, 0, 0) + L": " + Quoted(isDefault.value) +
                             L" is taken as false: only values beginning with \"T\" or \"t\" are true");
  }
  for (const wchar_t* required : {L"Name", L"PreviewBmpFileName"}) {
    const KeyValue given = value(required);
    if (given.value.empty()) {
      Fail(given.line != 0 ? given.line : heading,
           Quoted(required) + L" is missing: the skin has no entry in the list of skins");
    }
  }
}

}  // namespace core
