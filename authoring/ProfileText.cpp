#include "ProfileText.h"

#include <algorithm>

#include "SkinFields.h"
#include "TextCase.h"

namespace core {

namespace {

bool IsLineBreak(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The platform's white space: the C library's, and Ctrl-Z, the old end of a
// text file.
bool IsProfileWhiteSpace(wchar_t c) { return IsSkinWhiteSpace(c) || c == L'\x1A'; }

std::wstring TrimProfileWhiteSpace(const std::wstring& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && IsProfileWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsProfileWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The platform keeps a name or value as counted text while it reads a line
// and as a C string afterwards: trimmed first, then cut at a NUL.
std::wstring UpToNul(const std::wstring& text) { return text.substr(0, text.find(L'\0')); }

std::wstring TrimmedEnd(std::wstring text) {
  while (!text.empty() && IsSkinWhiteSpace(text.back())) text.pop_back();
  return text;
}

// Copies `text` into buffer at `at`, at most room - 2 characters and a NUL:
// the platform's copy into what is left of a section buffer. The number of
// characters the copy took, NUL included.
std::size_t CopyCut(std::wstring& buffer, std::size_t at, const std::wstring& text, std::size_t room) {
  const std::size_t taken = std::min(text.size(), room - 2);
  std::copy_n(text.begin(), taken, buffer.begin() + static_cast<std::ptrdiff_t>(at));
  buffer[at + taken] = L'\0';
  return taken + 1;
}

// UTF-8 as UTF-16 code units; a malformed sequence gives U+FFFD.
std::wstring DecodeUtf8(const std::string& bytes) {
  std::wstring text;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const unsigned lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    unsigned long point = length == 1   ? lead
                          : length == 2 ? (lead & 0x1F)
                          : length == 3 ? (lead & 0x0F)
                                        : (lead & 0x07);
    bool sound = length != 0 && i + length <= bytes.size();
    for (std::size_t k = 1; sound && k < length; ++k) {
      const unsigned next = static_cast<unsigned char>(bytes[i + k]);
      sound = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    sound = sound && point >= smallest[length] && point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    if (!sound) {
      text.push_back(static_cast<wchar_t>(0xFFFD));
      ++i;
      continue;
    }
    if (point >= 0x10000) {
      point -= 0x10000;
      text.push_back(static_cast<wchar_t>(0xD800 + (point >> 10)));
      text.push_back(static_cast<wchar_t>(0xDC00 + (point & 0x3FF)));
    } else {
      text.push_back(static_cast<wchar_t>(point));
    }
    i += length;
  }
  return text;
}

}  // namespace

bool ProfileNamesEqual(const std::wstring& a, const std::wstring& b) { return EqualsIgnoringCase(a, b); }

std::wstring WithoutEnclosingQuotes(const std::wstring& value) {
  if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

ProfileText ProfileText::Parse(const std::wstring& text) {
  ProfileText profile;
  profile.m_sections.push_back(ProfileSection{});
  // Whether the section's last line (a comment too) had an empty key: the
  // platform drops a key-less line that follows one.
  bool lastKeyEmpty = false;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    const std::wstring line = TrimProfileWhiteSpace(text.substr(start, end - start));
    start = end;
    if (start < text.size())
      start += (text[start] == L'\r' && start + 1 < text.size() && text[start + 1] == L'\n') ? 2 : 1;
    ++number;

    if (line.empty()) continue;
    if (line[0] == L'[') {
      const std::size_t close = line.rfind(L']');
      if (close != std::wstring::npos) {
        const std::wstring name = UpToNul(TrimProfileWhiteSpace(line.substr(1, close - 1)));
        profile.m_sections.push_back(ProfileSection{name, number, {}, {}});
        lastKeyEmpty = false;
        continue;
      }
    }
    if (line[0] == L';') {
      lastKeyEmpty = false;
      continue;
    }
    const std::size_t equals = line.find(L'=');
    const std::wstring key = equals != std::wstring::npos ? TrimProfileWhiteSpace(line.substr(0, equals)) : line;
    if (key.empty() && lastKeyEmpty) continue;
    ProfileEntry entry;
    entry.line = number;
    entry.hasEquals = equals != std::wstring::npos;
    entry.key = UpToNul(key);
    if (entry.hasEquals) entry.value = UpToNul(TrimProfileWhiteSpace(line.substr(equals + 1)));
    lastKeyEmpty = entry.key.empty();
    ProfileSection& section = profile.m_sections.back();
    if (entry.key.empty() && !entry.hasEquals) {
      if (section.bareEmptyKey.line == 0) section.bareEmptyKey = entry;
      continue;
    }
    section.entries.push_back(std::move(entry));
  }
  return profile;
}

const ProfileSection* ProfileText::FindSection(const std::wstring& name) const {
  for (const ProfileSection& section : m_sections) {
    if (ProfileNamesEqual(section.name, name)) return &section;
  }
  return nullptr;
}

const ProfileEntry* ProfileText::FindKey(const std::wstring& section, const std::wstring& key) const {
  // A key read trims the names it is given; a section read does not.
  const ProfileSection* found = FindSection(TrimProfileWhiteSpace(section));
  if (found == nullptr) return nullptr;
  const std::wstring wanted = TrimProfileWhiteSpace(key);
  const ProfileEntry* bare = wanted.empty() && found->bareEmptyKey.line != 0 ? &found->bareEmptyKey : nullptr;
  for (const ProfileEntry& entry : found->entries) {
    if (bare != nullptr && bare->line < entry.line) return bare;
    if (ProfileNamesEqual(entry.key, wanted)) return &entry;
  }
  return bare;
}

SectionReadResult ProfileText::ReadSection(const std::wstring& name, std::size_t capacity) const {
  SectionReadResult result;
  const ProfileSection* section = FindSection(name);
  if (capacity == 0 || section == nullptr) return result;
  result.buffer.assign(capacity, L'\0');
  if (capacity < 2) return result;
  // The platform copies key and value separately, each cut to what is left
  // with room for two NULs, and ends the list when no more than that is left.
  std::size_t room = capacity, at = 0;
  for (const ProfileEntry& entry : section->entries) {
    if (room <= 2) break;
    std::size_t taken = CopyCut(result.buffer, at, entry.key, room);
    room -= taken, at += taken;
    if (room < 2) break;
    if (entry.hasEquals) {
      result.buffer[at - 1] = L'=';
      taken = CopyCut(result.buffer, at, entry.value, room);
      room -= taken, at += taken;
    }
  }
  result.buffer[at] = L'\0';
  if (room <= 1) {
    result.buffer[at - 1] = L'\0';
    result.count = capacity - 2;
  } else {
    result.count = capacity - room;
  }
  return result;
}

std::wstring ProfileText::ReadString(const std::wstring& section, const std::wstring& key,
                                     const std::wstring& defaultText, std::size_t capacity) const {
  if (capacity == 0) return std::wstring();
  const ProfileEntry* entry = FindKey(section, key);
  const std::wstring value = (entry != nullptr && entry->hasEquals) ? WithoutEnclosingQuotes(entry->value)
                                                                    : WithoutEnclosingQuotes(TrimmedEnd(defaultText));
  return value.substr(0, capacity - 1);
}

std::wstring DecodeProfileBytes(const std::string& bytes, const std::function<std::wstring(const std::string&)>& ansi) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    const bool little = byte(0) == 0xFF;
    std::wstring text;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const unsigned unit = little ? (byte(i) | byte(i + 1) << 8) : (byte(i) << 8 | byte(i + 1));
      text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
  }
  if (bytes.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
    return DecodeUtf8(bytes.substr(3));
  }
  return ansi(bytes);
}

}  // namespace core
