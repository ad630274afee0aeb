// Reading a skin definition file ("skin.ini"): whole sections as key=value
// lines, single keys through the platform's profile rules, and the process-wide
// name of the current definition file. Nothing is cached: every read goes to
// the file, so edits show at once. Missing files, sections and keys read as
// empty; the reader reports no errors. Keys are named by the table of keys
// (core::SkinKey) or by their number in a list, never by text: whatever the
// engine reads, the reference of the skin format describes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "SkinSectionKeys.h"

namespace nsSkin {

class CSkinIniFile {
 public:
  // Section reads are cut by the platform at this many characters.
  static constexpr unsigned kSectionBufferChars = 16384;
  // Single values are cut at one character less than this.
  static constexpr unsigned kValueBufferChars = 4096;

  explicit CSkinIniFile(std::wstring path);

  const std::wstring& Path() const { return m_path; }

  // Replaces `lines` with the section's lines in file order; true when there
  // was at least one. Keys inside them are found with FindValue, which is
  // case-sensitive. A section longer than the buffer loses its tail, whole
  // lines only.
  bool ReadSection(const wchar_t* section, std::vector<std::wstring>& lines) const;

  // One key with the platform's rules: keys match without regard to case and
  // enclosing quotes and spaces are removed. The default for a missing key.
  std::wstring ReadString(const wchar_t* section, core::SkinKey key, const wchar_t* defaultText = L"") const;
  // The same for the key "number" of a numbered list.
  std::wstring ReadListEntry(const wchar_t* section, std::size_t number) const;

  // The values of the keys "1", "2", ... of a section, up to the first missing
  // or empty one.
  std::vector<std::wstring> ReadNumberedList(const wchar_t* section) const;
  // The values of a list section as its kind reads them: up to the first
  // missing or empty key, or keys 1 to N (N the section's lines) without the
  // empty ones.
  std::vector<std::wstring> ReadList(const wchar_t* section, core::SkinListReading reading) const;

  // The text after "key=" in the first line that starts with exactly that.
  static std::wstring FindValue(const std::vector<std::wstring>& lines, core::SkinKey key,
                                const wchar_t* defaultText = L"");
  // The same for the key "number" of a numbered list; empty when it is not there.
  static std::wstring FindListEntry(const std::vector<std::wstring>& lines, std::size_t number);

 private:
  std::wstring ReadKey(const wchar_t* section, const wchar_t* key, const wchar_t* defaultText) const;

  std::wstring m_path;
};

// The folder of a definition file as an absolute path ending in one backslash;
// skin files are opened as this folder + their name (SkinFilePath). Empty for
// an empty path.
std::wstring GetSkinFolder(const std::wstring& definitionFile);

// The file a skin names: folder + name as written (a separator is put between
// them when the folder ends in none). Empty, so that it opens nothing, when
// the name leaves the folder (core::PlaceOfSkinPath): a skin from anywhere
// must not show or read the user's other files. Every name a skin gives is
// joined to its folder here.
std::wstring SkinFilePath(const std::wstring& folder, const std::wstring& name);

// The full path of the current definition file, shared by every skinned
// dialog of the process; empty until the first dialog picks a skin. Used on
// the user-interface thread only. Assign to it to switch skins.
std::wstring& CurrentSkinFile();

}  // namespace nsSkin
