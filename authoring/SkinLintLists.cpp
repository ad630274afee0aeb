// Numbered lists: which of their keys the engine reads, and why the others are not.
#include <algorithm>
#include <set>

#include "SkinLinter.h"
#include "SkinSectionLines.h"

namespace core {

namespace {

// Accepts just the spellings std::to_wstring produces for 1 and up, since the list readers build
// their keys that way: "1" and "10" pass, while "0", "01" and the empty key do not.
bool IsListNumber(const std::wstring& key) {
  if (key.empty() || key[0] == L'0') return false;
  return std::all_of(key.begin(), key.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Also accepts leading zeros, which lets ListValues tell a key such as "01" or "0" from a word
// once IsListNumber has refused it.
bool IsNumeric(const std::wstring& key) {
  return !key.empty() && std::all_of(key.begin(), key.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// Control sections whose controls a refresh finds again by key number.
bool RefreshedByNumber(SkinSectionKind kind) {
  switch (kind) {
    case SkinSectionKind::Labels:
    case SkinSectionKind::Sliders:
    case SkinSectionKind::ProgressBars:
    case SkinSectionKind::Edits:
    case SkinSectionKind::ListBoxes:
    case SkinSectionKind::ComboBoxes: return true;
    default: return false;
  }
}

}  // namespace

// ---- numbered lists

std::vector<SkinLinter::KeyValue> SkinLinter::ListValues(
    const SectionView& view, std::vector<std::pair<const ProfileEntry*, std::wstring>>* unread) {
  const ProfileSection& section = *view.section;
  // Runs parallel to view.lines: an index found in the lines also selects the entry here, which
  // supplies the line number for messages.
  const std::vector<const ProfileEntry*> delivered = DeliveredEntries(view);
  std::vector<KeyValue> values;
  // Holds entries by address, not by key, so the second of two equal keys still counts as unread.
  std::set<const ProfileEntry*> read;
  std::wstring listEnd;  // why a list read to the first gap ends
  std::vector<std::wstring> missing;
  const auto take = [&](const ProfileEntry* entry, const std::wstring& key, const std::wstring& value) {
    read.insert(entry);
    values.push_back(KeyValue{key, value, entry->line});
  };
  if (view.rule->list == SkinListReading::UntilGap) {
    // Needs no upper limit: a section has finitely many lines, so some number is missing in the
    // end. Both exits set listEnd, which the messages for the remaining keys rely on.
    for (std::size_t number = 1;; ++number) {
      const std::wstring key = std::to_wstring(number);
      const std::size_t at = FindValueLine(view.lines, key);
      if (at >= delivered.size()) {
        listEnd = L"the list ends at the missing key " + Quoted(key);
        break;
      }
      // Skips the key and its "=": for key "10" the value starts at the fourth character.
      const std::wstring value = view.lines[at].substr(key.size() + 1);
      if (value.empty()) {
        listEnd =
            L"the list ends at the empty key " + Quoted(key) + L" on line " + std::to_wstring(delivered[at]->line);
        // Marked as read although it gives no value, because it gets its own message here and
        // would otherwise get a second one in the loop below.
        read.insert(delivered[at]);
        if (unread != nullptr) unread->emplace_back(delivered[at], Quoted(key) + L" is empty: the list ends here");
        break;
      }
      take(delivered[at], key, value);
    }
  } else {
    // The number of lines limits the keys tried, and gaps do not end the list: a section of three
    // lines with keys 1, 2 and 5 yields 1 and 2, notes 3 as missing and never tries 5.
    const std::size_t count = view.lines.size();
    for (std::size_t number = 1; number <= count; ++number) {
      const std::wstring key = std::to_wstring(number);
      const ProfileEntry* entry = nullptr;
      std::wstring value;
      if (view.rule->listAccess == SkinKeyAccess::Exact) {
        const std::size_t at = FindValueLine(view.lines, key);
        if (at < delivered.size()) entry = delivered[at], value = view.lines[at].substr(key.size() + 1);
      } else {
        entry = m_text.FindKey(section.name, key);
        value = m_text.ReadString(section.name, key, L"", kValueReadChars);
      }
      if (entry == nullptr) {
        missing.push_back(key);
      } else if (!value.empty()) {
        take(entry, key, value);
      } else {
        read.insert(entry);
        if (unread != nullptr) unread->emplace_back(entry, Quoted(key) + L" is empty: nothing is made of it");
      }
    }
    // The numbers were tried in ascending order, so the front is the lowest gap. Gaps after the
    // last value are harmless and stay silent. Keys are compared as numbers because as text "10"
    // would sort before "9".
    if (unread != nullptr && !missing.empty() && RefreshedByNumber(view.rule->kind) &&
        std::any_of(values.begin(), values.end(),
                    [&missing](const KeyValue& v) { return std::stoul(v.key) > std::stoul(missing.front()); })) {
      Warn(section.line, L"key " + Quoted(missing.front()) +
                             L" is missing: the controls after it are refreshed from the wrong lines");
    }
  }
  // Callers that pass no list want only the values and get no warnings.
  if (unread == nullptr) return values;

  for (std::size_t i = 0; i < section.entries.size(); ++i) {
    const ProfileEntry& entry = section.entries[i];
    if (read.count(&entry) != 0) continue;
    const std::wstring name = Quoted(entry.key);
    std::wstring why;
    // Searches only the entries before this one; a result equal to the position of entry i means
    // that no earlier one has the key.
    const auto earlier = std::find_if(section.entries.begin(), section.entries.begin() + static_cast<std::ptrdiff_t>(i),
                                      [&entry](const ProfileEntry& e) { return e.hasEquals && e.key == entry.key; });
    // The order of these tests decides which reason is given. An entry beyond the delivered ones
    // is unread whatever its key looks like, so that comes first; the repeated key must precede
    // the general case for list numbers, whose explanation would not fit it.
    if (i >= delivered.size()) {
      why = name + kLongSection;
    } else if (!entry.hasEquals) {
      why = name + L" is not a key: the line has no \"=\"";
    } else if (IsListNumber(entry.key) && earlier != section.entries.begin() + static_cast<std::ptrdiff_t>(i)) {
      why = name + L" is never read: the key is already given on line " + std::to_wstring(earlier->line);
    } else if (IsListNumber(entry.key)) {
      why = view.rule->list == SkinListReading::UntilGap
                ? name + L" is never read: " + listEnd
                : name + L" is never read: only keys 1 to " + std::to_wstring(view.lines.size()) +
                      L" are read, one for each line of the section";
    } else if (IsNumeric(entry.key)) {
      why = name + L" is never read: list keys are numbers without leading zeros";
    } else {
      why = name + L" is not a key of " + view.rule->description + L": its keys are the numbers 1, 2, 3, ...";
    }
    unread->emplace_back(&entry, why);
  }
  return values;
}

// Empty and unread keys are only reported here; the line checks see just the values ListValues
// returned. Anchors need a further pass over all values together, since repeated control names
// show only across lines.
void SkinLinter::LintListSection(const SectionView& view) {
  std::vector<std::pair<const ProfileEntry*, std::wstring>> unread;
  const std::vector<KeyValue> values = ListValues(view, &unread);
  for (const auto& entry : unread) Warn(entry.first->line, entry.second);
  for (const KeyValue& value : values) LintListLine(view, value);
  if (view.rule->kind == SkinSectionKind::Anchors) LintAnchors(view, values);
}

}  // namespace core
