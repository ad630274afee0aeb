// The text of a profile (INI) file as the platform's profile functions see
// it: sections, keys and values, each with the line it came from. The engine
// reads skins through those functions; this model answers the same reads from
// the text, so a tool can say on which line a value the engine uses stands.
//
// Rules mirrored (measured under Wine 8.0, tested against its
// GetPrivateProfileSectionW and GetPrivateProfileStringW):
// - a line break is "\r\n", "\r" or "\n"; lines are numbered from 1;
// - white space (space, tab, ..., and Ctrl-Z) is trimmed from both ends of
//   every line;
//   blank lines and lines beginning with ";" are skipped;
// - a line beginning with "[" and holding a "]" starts a section named by the
//   text up to the last "]", trimmed; the rest of the line is ignored;
// - any other line is an entry: with an "=", the key is the text before the
//   first "=" and the value the text after it, both trimmed; without one the
//   whole line is the key (a section read lists it, a key read never finds it);
// - a line whose key is empty ("=...") right after another such line of its
//   section (comments count as lines with a key) is dropped;
// - entries before the first section belong to a section with an empty name;
// - section names and keys are compared without regard to (ASCII) case, and
//   the first section of a name and the first entry of a key win: a later
//   section of the same name is never read, nor a later entry of the same key;
// - a whole-section read lists "key=value" (or the bare key) per entry in file
//   order, untrimmed of quotes, cut to its buffer as the platform cuts it;
// - a key read trims the key asked for, removes one pair of matching single
//   or double quotes around the value, and cuts it to its buffer.
// A line is trimmed and split as counted text, NULs included; each name and
// value then ends at its first NUL (white space before it stays).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace core {

struct ProfileEntry {
  std::wstring key;
  std::wstring value;
  bool hasEquals = false;
  int line = 0;
  // What a whole-section read lists for the entry: "key=value" or the key.
  std::wstring SectionLine() const { return hasEquals ? key + L"=" + value : key; }
};

struct ProfileSection {
  std::wstring name;
  int line = 0;  // of its "[...]" line; 0 for the entries before any section
  // What a whole-section read lists, in file order.
  std::vector<ProfileEntry> entries;
  // The first line without "=" whose key is all NULs: no section read lists
  // it, but a read of the empty key finds it. Its line is 0 when there is none.
  ProfileEntry bareEmptyKey;
};

// A whole-section read: the buffer as the platform fills it and the count it
// returns (the buffer's size minus 2 when the section did not fit).
struct SectionReadResult {
  std::wstring buffer;
  std::size_t count = 0;
};

class ProfileText {
 public:
  static ProfileText Parse(const std::wstring& text);

  // In file order; the first holds the entries before any section (often none).
  const std::vector<ProfileSection>& Sections() const { return m_sections; }

  // The first section of that name, as the platform finds it; null when none.
  const ProfileSection* FindSection(const std::wstring& name) const;
  // The first entry of that key (trimmed) that a key read finds; null when none.
  const ProfileEntry* FindKey(const std::wstring& section, const std::wstring& key) const;

  // The platform's whole-section read into a buffer of `capacity` characters.
  SectionReadResult ReadSection(const std::wstring& section, std::size_t capacity) const;
  // The platform's key read into a buffer of `capacity` characters.
  std::wstring ReadString(const std::wstring& section, const std::wstring& key, const std::wstring& defaultText,
                          std::size_t capacity) const;

 private:
  std::vector<ProfileSection> m_sections;
};

// The names compare as the platform compares section names and keys.
bool ProfileNamesEqual(const std::wstring& a, const std::wstring& b);

// A value as a key read delivers it: one pair of matching quotes removed.
std::wstring WithoutEnclosingQuotes(const std::wstring& value);

// The characters of a profile file: UTF-16 (either byte order) or UTF-8 after
// their byte-order marks, otherwise the bytes in the system's ANSI code page,
// decoded by `ansi`.
std::wstring DecodeProfileBytes(const std::string& bytes, const std::function<std::wstring(const std::string&)>& ansi);

}  // namespace core
